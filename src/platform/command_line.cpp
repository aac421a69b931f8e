/*
 * Returns the process's own arguments unless a test has stored a list in the function-local
 * static.
 */
#include "platform/command_line.h"

#include <QCoreApplication>

namespace platform {
namespace {

std::optional<QStringList>& fixedArguments()
{
    static std::optional<QStringList> arguments;
    return arguments;
}

} // namespace

QStringList commandLineArguments()
{
    // A stored list that is empty still replaces the real arguments.
    if (fixedArguments())
        return *fixedArguments();
    return QCoreApplication::arguments().mid(1);
}

void setCommandLineForTest(std::optional<QStringList> arguments)
{
    fixedArguments() = std::move(arguments);
}

} // namespace platform
