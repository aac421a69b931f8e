#pragma once

#include <QString>
#include <QStringList>

// The program names its files in several letter cases and expects the file
// system not to care. On a case-sensitive file system these give one file
// whatever the spelling.
namespace platform {

// The path of the entry of `folder` whose name equals `fileName` ignoring
// case; when there is none, the path with the spelling given, for creating it.
QString resolveInFolder(const QString& folder, const QString& fileName);

// `path` with its last component resolved as above.
QString resolvePath(const QString& path);

bool fileExistsAnyCase(const QString& path);

// The names of the entries of `folder` equal to `fileName` ignoring case, in
// byte order; several only where the file system tells the cases apart.
QStringList entriesAnyCase(const QString& folder, const QString& fileName);

// The separator the program writes into folder names it shows and stores.
QString folderSeparator();

// Whether `folder` names one place whatever folder the program was started
// in: from a drive's root or a share on Windows, from the root elsewhere.
bool isFullPath(const QString& folder);

// Whether the two paths name one existing file, whatever the links or
// relative parts that lead to it, and on Windows the letter case. False when
// either is missing.
bool isSameFile(const QString& first, const QString& second);

} // namespace platform
