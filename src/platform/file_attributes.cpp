/*
 * Reads and changes a file's hidden and read-only marks, holding no state between calls. Each
 * function returns false for a path that does not exist, so false from isReadOnly does not prove
 * that the file is there.
 */
#include "platform/file_attributes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform {
namespace {

constexpr QFileDevice::Permissions kWriteBits
    = QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;

} // namespace

bool setHidden(const QString& path, bool hidden)
{
#ifdef Q_OS_WIN
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const DWORD attributes = GetFileAttributesW(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD wanted = hidden ? (attributes | FILE_ATTRIBUTE_HIDDEN) : (attributes & ~DWORD(FILE_ATTRIBUTE_HIDDEN));
    // An unchanged mark counts as success without a write to the file system.
    return wanted == attributes || SetFileAttributesW(native.c_str(), wanted) != 0;
#else
    Q_UNUSED(hidden);
    return QFileInfo::exists(path);
#endif
}

bool isReadOnly(const QString& path)
{
    // By the marks, not by access(): root may write anything, yet the mark
    // still tells what the program meant.
    return QFileInfo::exists(path) && !(QFile::permissions(path) & QFileDevice::WriteOwner);
}

bool setReadOnly(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    return QFile::setPermissions(path, QFile::permissions(path) & ~kWriteBits);
}

// Gives writing back to the owner alone, so it does not fully undo setReadOnly: on Unix, mode 664
// becomes 444 and then 644.
bool clearReadOnly(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    return QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

} // namespace platform
