#pragma once

#include <QStringList>

#include <optional>

namespace platform {

// The arguments the program was started with, without its own name; tests
// set them.
QStringList commandLineArguments();
void setCommandLineForTest(std::optional<QStringList> arguments); // nullopt: the real ones

} // namespace platform
