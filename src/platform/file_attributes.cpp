#include "platform/file_attributes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform {
namespace {

constexpr QFileDevice::Permissions kWriteBits
    = QFileDevice::WriteOwner | QFileDevice::WriteUser | QFileDevice::WriteGroup | QFileDevice::WriteOther;

bool& replaceFailure()
{
    static bool fail = false;
    return fail;
}

} // namespace

bool setHidden(const QString& path, bool hidden)
{
#ifdef Q_OS_WIN
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    const DWORD attributes = GetFileAttributesW(native.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return false;
    const DWORD wanted = hidden ? (attributes | FILE_ATTRIBUTE_HIDDEN) : (attributes & ~DWORD(FILE_ATTRIBUTE_HIDDEN));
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

bool clearReadOnly(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    return QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
}

ReplaceResult replaceFile(const QString& path, const QByteArray& bytes)
{
    if (isReadOnly(path))
        return { false, QStringLiteral("%1 is read-only").arg(QDir::toNativeSeparators(path)) };

    // QSaveFile writes beside the target and renames over it at commit; it
    // removes its new file whenever it does not commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return { false, file.errorString() };
    if (file.write(bytes) != bytes.size()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return { false, error };
    }
    if (replaceFailure()) {
        file.cancelWriting();
        return { false, QStringLiteral("the new file could not take the place of the old one") };
    }
    if (!file.commit())
        return { false, file.errorString() };
    return { true, {} };
}

void setReplaceFailureForTest(bool fail)
{
    replaceFailure() = fail;
}

} // namespace platform
