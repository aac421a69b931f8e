#include "platform/file_identity.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <optional>
#include <utility>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace platform {

namespace {

// Which file it is on which volume: a hard link or another spelling of the
// same file gives the same pair.
std::optional<std::pair<quint64, quint64>> fileOnVolume(const QString& path)
{
#ifdef Q_OS_WIN
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    HANDLE handle = CreateFileW(native.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info {};
    const bool known = GetFileInformationByHandle(handle, &info) != 0;
    CloseHandle(handle);
    if (!known)
        return std::nullopt;
    return std::pair { quint64(info.dwVolumeSerialNumber), (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow };
#else
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return std::pair { quint64(info.st_dev), quint64(info.st_ino) };
#endif
}

} // namespace

bool isSameFile(const QString& first, const QString& second)
{
    if (!QFileInfo::exists(first) || !QFileInfo::exists(second))
        return false;
    const auto a = fileOnVolume(first), b = fileOnVolume(second);
    if (a && b)
        return *a == *b;
    return QFileInfo(first).canonicalFilePath().compare(QFileInfo(second).canonicalFilePath(), Qt::CaseInsensitive)
        == 0;
}

} // namespace platform
