#pragma once

#include <QString>

namespace platform {

enum class KnownFolder {
    MyDocuments, // the user's documents folder; on Windows the registry value "Personal", empty without one
    AllUsersData, // application data shared by every user (ALLUSERSPROFILE)
    ProgramFiles, // where programs are installed (ProgramFiles(x86), ProgramFiles)
    Program, // the folder the running program's executable is in
};

// The folder without a trailing separator, in the OS's own spelling.
QString knownFolder(KnownFolder which);

// Tests point a folder at a temporary one; an empty path restores the real one.
void setKnownFolderOverride(KnownFolder which, const QString& path);

} // namespace platform
