#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// A Linux tool the tests read their output back with (poppler-utils,
// zbar-tools), run to its end. The Windows program's tests under Wine run
// it on the Linux side, each absolute path among the arguments given as the
// Linux side names it. A tool that cannot be run fails the test.
struct ToolRun {
    bool ran = false;
    int exitCode = -1;
    QByteArray output;
};
ToolRun runLinuxTool(const QString& program, const QStringList& arguments);
