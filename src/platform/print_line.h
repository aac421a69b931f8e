#pragma once

#include <QString>

#include <optional>

// One line of a label job as the label code describes it: the text, its font
// and where it starts. Each line starts under the one before, at the left
// margin unless it has an offset of its own.
namespace platform {

// The two Code 39 fonts a label names; a line in either is drawn as a bar code
// of the text between its "*" start and stop characters.
inline const QString kCode39FontD = QStringLiteral("Bar Code 39 d");
inline const QString kCode39FontF = QStringLiteral("Bar Code 39 f");
inline const QString kCourier = QStringLiteral("Courier");

struct PrintLine {
    QString text;
    QString font = kCourier;
    double points = 10;
    bool bold = false;
    bool underline = false;
    std::optional<int> offsetTwips; // from the left edge of the printable area

    bool isBarCodeFont() const { return font == kCode39FontD || font == kCode39FontF; }
    bool operator==(const PrintLine&) const = default;
};

inline PrintLine makeLine(const QString& text, double points, const QString& font = kCourier, bool bold = false,
    std::optional<int> offsetTwips = std::nullopt)
{
    return PrintLine { text, font, points, bold, false, offsetTwips };
}

} // namespace platform
