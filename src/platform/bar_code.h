#pragma once

#include <QList>
#include <QRectF>
#include <QString>

#include <optional>

namespace platform {

// The bars of a Code 39 symbol of `content` (start and stop characters are
// added), in modules: x and width count narrow bars, every bar is one module
// high. nullopt when Code 39 cannot encode the text.
struct Code39Bars {
    QList<QRectF> bars;
    double widthModules = 0;
};
std::optional<Code39Bars> code39Bars(const QString& content);

} // namespace platform
