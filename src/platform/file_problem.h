#pragma once

#include <QString>

// What went wrong with a file, read from the reason a file operation gave:
// the system's own words (as Qt gives them) or the failing-file seam's, which
// speak as the system does. The texts the operator reads are made from it
// elsewhere, in the operator's language.
namespace platform {

enum class FileProblem {
    Other, // a reason not told apart here: its own words stand
    DiskFull, // no space left on the disk (or the user's share of it)
    NoPermission, // the system refused the access
    InUse, // another program holds the file
    NetworkUnreachable, // the network or the computer sharing the folder cannot be reached
};

// `reason` is the system's words, alone or after the file's name and ": ",
// as the writers give them.
FileProblem fileProblemOf(const QString& reason);

// The system's words for `problem` on this system, as a failing step gives
// them (Other: empty). The failing-file seam speaks with them.
QString systemWordsFor(FileProblem problem);

} // namespace platform
