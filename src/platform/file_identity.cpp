#include "platform/file_identity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace platform {

bool isSameFile(const QString& first, const QString& second)
{
    if (!QFileInfo::exists(first) || !QFileInfo::exists(second))
        return false;
#ifdef Q_OS_WIN
    auto identity = [](const QString& path, BY_HANDLE_FILE_INFORMATION& info) {
        const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
        HANDLE handle = CreateFileW(native.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
            OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (handle == INVALID_HANDLE_VALUE)
            return false;
        const bool ok = GetFileInformationByHandle(handle, &info) != 0;
        CloseHandle(handle);
        return ok;
    };
    BY_HANDLE_FILE_INFORMATION a {}, b {};
    if (identity(first, a) && identity(second, b))
        return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh
            && a.nFileIndexLow == b.nFileIndexLow;
#else
    struct stat a {
    }, b {};
    if (::stat(QFile::encodeName(first).constData(), &a) == 0 && ::stat(QFile::encodeName(second).constData(), &b) == 0)
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
#endif
    return QFileInfo(first).canonicalFilePath().compare(QFileInfo(second).canonicalFilePath(), Qt::CaseInsensitive)
        == 0;
}

} // namespace platform
