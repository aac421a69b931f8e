#pragma once

#include <QString>

// Starting another program's batch file, so that nothing in its path can
// change what runs: the path is handed over as data, never pasted into a
// command line.
namespace platform {

// Starts the batch file at `path` as a process of its own in its own window,
// with its folder as the current directory, and does not wait for it. On
// Windows the command interpreter runs it; elsewhere the file itself runs
// when it is executable. False when nothing was started.
bool startBatchFileDetached(const QString& path);

} // namespace platform
