#include "platform/file_replace.h"

#include "platform/file_attributes.h"
#include "platform/file_faults.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <algorithm>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

constexpr int kRandomLength = 8;
constexpr int kCreateAttempts = 16;

QString nativeName(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// ".Vistrel-Options.txt.vistrel-k3f9x0qa.tmp": the leading dot keeps it out
// of sight on Linux, the ending keeps it out of every "*.txt" listing.
QString temporaryName(const QString& fileName)
{
    static constexpr char kAlphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QString random;
    for (int i = 0; i < kRandomLength; ++i)
        random.append(QChar(kAlphabet[QRandomGenerator::global()->bounded(int(sizeof kAlphabet - 1))]));
    return QStringLiteral(".%1.vistrel-%2.tmp").arg(fileName, random);
}

// Called with the file closed: Qt keeps no C descriptor for a file it opened
// on Windows, so the system's own handle is taken there.
std::optional<QString> syncToDevice(const QString& path)
{
#ifdef Q_OS_WIN
    const HANDLE handle = CreateFileW(nativeName(path).toStdWString().c_str(), GENERIC_WRITE,
        FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return qt_error_string(int(GetLastError()));
    const bool flushed = FlushFileBuffers(handle) != 0;
    const QString reason = flushed ? QString() : qt_error_string(int(GetLastError()));
    CloseHandle(handle);
    return flushed ? std::nullopt : std::optional(reason);
#else
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return qt_error_string(errno);
    int result;
    do
        result = ::fsync(fd);
    while (result != 0 && errno == EINTR);
    const QString reason = result == 0 ? QString() : qt_error_string(errno);
    ::close(fd);
    return result == 0 ? std::nullopt : std::optional(reason);
#endif
}

#ifdef Q_OS_WIN
bool isHeldOpen(const QString& path)
{
    const HANDLE handle = CreateFileW(nativeName(path).toStdWString().c_str(), DELETE,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return false;
    }
    return GetLastError() == ERROR_SHARING_VIOLATION;
}
#endif

// Over an existing file, in one step of the file system.
std::optional<QString> renameOver(const QString& from, const QString& to)
{
#ifdef Q_OS_WIN
    // The system refuses to move onto a read-only file; the mark goes back on
    // when the move fails.
    const bool wasReadOnly = isReadOnly(to);
    if (wasReadOnly)
        clearReadOnly(to);
    if (MoveFileExW(nativeName(from).toStdWString().c_str(), nativeName(to).toStdWString().c_str(),
            MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)
        != 0)
        return std::nullopt;
    DWORD error = GetLastError();
    // A move onto a file that another program holds open is refused as
    // access denied; the operator is told the file is in use, not that he
    // lacks the right, when an open for deletion says so.
    if (error == ERROR_ACCESS_DENIED && isHeldOpen(to))
        error = ERROR_SHARING_VIOLATION;
    if (wasReadOnly)
        setReadOnly(to);
    return qt_error_string(int(error));
#else
    if (::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return std::nullopt;
    return qt_error_string(errno);
#endif
}

void removeTemporary(const QString& path)
{
    clearReadOnly(path);
    QFile::remove(path);
}

ReplaceResult failure(const QString& reason)
{
    return { false, reason };
}

// The file a symbolic link leads to, or `path` itself. Renamed over, the link
// would become a file of its own, and whatever it led to (a copy on another
// drive, the one other stations append to) would silently fall behind.
QString linkedFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isSymbolicLink())
        return path;
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.symLinkTarget() : canonical;
}

} // namespace

void syncFolder(const QString& folder)
{
    if (injectedFileFault(FileStep::Sync, folder))
        return;
#ifndef Q_OS_WIN
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
#else
    Q_UNUSED(folder);
#endif
}

// Of every file, not only this one: a dated backup, a report or a Tallyra
// backup has a new name each time, so its leftover would otherwise stay.
void removeReplaceLeftovers(const QString& folder)
{
    const QDir dir(folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (isReplaceTemporary(name) && !QFileInfo(dir.filePath(name)).isSymLink())
            removeTemporary(dir.filePath(name));
    }
}

bool isReplaceTemporary(const QString& candidate)
{
    static const QRegularExpression pattern(QStringLiteral("^\\..+\\.vistrel-[a-z0-9]{%1}\\.tmp$").arg(kRandomLength),
        QRegularExpression::CaseInsensitiveOption);
    return pattern.match(candidate).hasMatch();
}

ReplaceResult replaceFile(const QString& given, const QByteArray& bytes, ReplaceMarks marks)
{
    const QString path = linkedFile(given);
    const QFileInfo target(path);
    if (target.isDir())
        return failure(QStringLiteral("%1 is a folder").arg(nativeName(given)));
    const bool oldExists = target.exists();
    if (oldExists && !marks.readOnly && isReadOnly(path))
        return failure(QStringLiteral("%1 is read-only").arg(nativeName(given)));

    const QString folder = target.absolutePath();
    removeReplaceLeftovers(folder);

    if (const auto reason = injectedFileFault(FileStep::Open, path))
        return failure(*reason);
    // Unbuffered, so a full disk shows at the write itself and nothing waits
    // in a buffer that a later step could lose without a word.
    QFile file;
    QString temporary;
    for (int attempt = 0; attempt < kCreateAttempts && !file.isOpen(); ++attempt) {
        temporary = QDir(folder).filePath(temporaryName(target.fileName()));
        file.setFileName(temporary);
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)
            && !QFileInfo::exists(temporary))
            break;
    }
    if (!file.isOpen())
        return failure(file.errorString());

    const auto abandon = [&](const QString& reason) {
        file.close();
        removeTemporary(temporary);
        return failure(reason);
    };
    qint64 written = 0;
    if (const auto fault = injectedWriteFault(path, 0, bytes.size())) {
        written = std::max<qint64>(file.write(bytes.constData(), fault->allowed), 0);
        if (!fault->stop)
            return abandon(fault->reason);
        fault->stop();
    }
    if (file.write(bytes.constData() + written, bytes.size() - written) != bytes.size() - written)
        return abandon(file.errorString());
    if (const auto reason = injectedFileFault(FileStep::Flush, path))
        return abandon(*reason);
    if (!file.flush())
        return abandon(file.errorString());
    file.close();
    if (file.error() != QFileDevice::NoError)
        return abandon(file.errorString());
    if (const auto reason = injectedFileFault(FileStep::Sync, path))
        return abandon(*reason);
    if (const auto reason = syncToDevice(temporary))
        return abandon(*reason);

    if (oldExists)
        QFile::setPermissions(temporary, QFile::permissions(path) | QFileDevice::WriteOwner | QFileDevice::WriteUser);
    if (marks.hidden)
        setHidden(temporary, true);
    if (marks.readOnly)
        setReadOnly(temporary);

    if (const auto reason = injectedFileFault(FileStep::Rename, path))
        return abandon(*reason);
    if (const auto reason = renameOver(temporary, path))
        return abandon(*reason);
    syncFolder(folder);
    return { true, {} };
}

void setReplaceFailureForTest(bool fail)
{
    clearFileFaultsForTest();
    if (fail)
        armFileFaultForTest(FileFault { FileStep::Rename, 0, {}, -1 });
}

} // namespace platform
