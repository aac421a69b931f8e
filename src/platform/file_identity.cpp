#include "platform/file_identity.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <sys/stat.h>
#endif

namespace platform {

namespace {

// FAT keeps the last write in even seconds; one more for a clock that
// reads a little ahead of the file system's.
constexpr qint64 kCoarsestTickNs = 3'000'000'000;

#ifdef Q_OS_WIN
FileIdentity identityOf(const BY_HANDLE_FILE_INFORMATION& info)
{
    // FILETIME counts 100 ns from 1601.
    constexpr qint64 kFrom1601To1970 = 116444736000000000;
    const qint64 written
        = qint64((quint64(info.ftLastWriteTime.dwHighDateTime) << 32) | info.ftLastWriteTime.dwLowDateTime);
    FileIdentity identity;
    identity.size = qint64((quint64(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    identity.modifiedNs = (written - kFrom1601To1970) * 100;
    identity.volume = info.dwVolumeSerialNumber;
    identity.file = (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow;
    return identity;
}

std::optional<FileIdentity> identityOfHandle(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION info {};
    if (handle == INVALID_HANDLE_VALUE || GetFileInformationByHandle(handle, &info) == 0)
        return std::nullopt;
    return identityOf(info);
}
#else
FileIdentity identityOf(const struct stat& info)
{
    FileIdentity identity;
    identity.size = qint64(info.st_size);
#ifdef Q_OS_MACOS
    identity.modifiedNs = qint64(info.st_mtimespec.tv_sec) * 1'000'000'000 + info.st_mtimespec.tv_nsec;
#else
    identity.modifiedNs = qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
#endif
    identity.volume = quint64(info.st_dev);
    identity.file = quint64(info.st_ino);
    return identity;
}
#endif

} // namespace

std::optional<FileIdentity> fileIdentity(const QString& path)
{
#ifdef Q_OS_WIN
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    HANDLE handle = CreateFileW(native.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
        OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return std::nullopt;
    const auto identity = identityOfHandle(handle);
    CloseHandle(handle);
    return identity;
#else
    struct stat info { };
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    return identityOf(info);
#endif
}

std::optional<FileIdentity> fileIdentity(const QFile& open)
{
    if (!open.isOpen() || open.handle() < 0)
        return std::nullopt;
#ifdef Q_OS_WIN
    return fileIdentityOfHandle(qintptr(_get_osfhandle(open.handle())));
#else
    return fileIdentityOfHandle(open.handle());
#endif
}

std::optional<FileIdentity> fileIdentityOfHandle(qintptr handle)
{
#ifdef Q_OS_WIN
    return identityOfHandle(reinterpret_cast<HANDLE>(handle));
#else
    struct stat info { };
    if (handle < 0 || ::fstat(int(handle), &info) != 0)
        return std::nullopt;
    return identityOf(info);
#endif
}

bool laterWritesShow(const FileIdentity& identity)
{
    const qint64 nowNs = QDateTime::currentMSecsSinceEpoch() * 1'000'000;
    return identity.modifiedNs <= nowNs - kCoarsestTickNs;
}

bool isSameFile(const QString& first, const QString& second)
{
    if (!QFileInfo::exists(first) || !QFileInfo::exists(second))
        return false;
    const auto a = fileIdentity(first), b = fileIdentity(second);
    if (a && b)
        return a->sameFile(*b);
    return QFileInfo(first).canonicalFilePath().compare(QFileInfo(second).canonicalFilePath(), Qt::CaseInsensitive)
        == 0;
}

} // namespace platform
