/*
 * Keeps a read-only handle on a file so that its content stays reachable after another file has
 * taken its path. A caller opens the file, calls prepareForRename just before the rename, and
 * afterwards asks bytesFrom for what lies beyond the same offset. On Windows the bytes are read
 * ahead and the handle is closed, so bytesFrom answers from memory; elsewhere it reads the handle
 * that is still open. Identity and size are taken from the handle, not from the path.
 */
#include "platform/held_file.h"

#include "platform/file_identity.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

constexpr qint64 kChunk = 64 * 1024;

#ifdef Q_OS_WIN
HANDLE nativeHandle(qintptr handle)
{
    return reinterpret_cast<HANDLE>(handle);
}
#endif

} // namespace

HeldFile::~HeldFile()
{
    close();
}

bool HeldFile::open(const QString& path, QString* errorText)
{
    close();
    // What was read ahead belongs to the previous file; left here, bytesFrom could return it for
    // the new one.
    m_readBeforeRename.reset();
    m_readFrom = -1;
    m_readError.clear();
#ifdef Q_OS_WIN
    // Shared for deletion too, so another program may still remove or
    // rename the file while it is held.
    const HANDLE handle = CreateFileW(QDir::toNativeSeparators(path).toStdWString().c_str(), GENERIC_READ,
        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        if (errorText)
            *errorText = qt_error_string(int(GetLastError()));
        return false;
    }
    m_handle = reinterpret_cast<qintptr>(handle);
#else
    int fd;
    do
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        if (errorText)
            *errorText = qt_error_string(errno);
        return false;
    }
    m_handle = fd;
#endif
    return true;
}

bool HeldFile::isOpen() const
{
    return m_handle != -1;
}

bool HeldFile::isAt(const QString& path) const
{
    const auto held = fileIdentityOfHandle(m_handle), there = fileIdentity(path);
    return isOpen() && held && there && held->sameFile(*there);
}

qint64 HeldFile::size() const
{
    const auto held = isOpen() ? fileIdentityOfHandle(m_handle) : std::nullopt;
    return held ? held->size : -1;
}

void HeldFile::prepareForRename(qint64 offset)
{
#ifdef Q_OS_WIN
    // Without the system's newer rename, which not every volume or share
    // offers, a file open here would make the rename over it fail.
    m_readBeforeRename = bytesFrom(offset, &m_readError);
    // Recorded even when the read failed, so that bytesFrom can tell this offset's error from a
    // file that was never opened.
    m_readFrom = offset;
    close();
#else
    Q_UNUSED(offset);
#endif
}

std::optional<QByteArray> HeldFile::bytesFrom(qint64 offset, QString* errorText) const
{
    if (!isOpen()) {
        // Bytes read ahead answer only for the exact offset they were read from; any other offset
        // is reported as not open.
        if (m_readFrom == offset && m_readBeforeRename)
            return m_readBeforeRename;
        if (errorText)
            *errorText
                = m_readFrom == offset && !m_readError.isEmpty() ? m_readError : QStringLiteral("the file is not open");
        return std::nullopt;
    }
    QByteArray bytes;
    for (;;) {
        const qsizetype had = bytes.size();
        bytes.resize(had + kChunk);
#ifdef Q_OS_WIN
        // The position goes in two 32-bit halves: 0x100000005 becomes Offset 5 and OffsetHigh 1.
        OVERLAPPED at {};
        const qint64 position = offset + had;
        at.Offset = DWORD(position & 0xFFFFFFFF);
        at.OffsetHigh = DWORD(position >> 32);
        DWORD read = 0;
        // A read starting at the end of the file fails with ERROR_HANDLE_EOF; that is no error
        // here, it leaves read at 0 and ends the loop.
        if (!ReadFile(nativeHandle(m_handle), bytes.data() + had, DWORD(kChunk), &read, &at)
            && GetLastError() != ERROR_HANDLE_EOF) {
            if (errorText)
                *errorText = qt_error_string(int(GetLastError()));
            return std::nullopt;
        }
#else
        ssize_t read;
        do
            read = ::pread(int(m_handle), bytes.data() + had, std::size_t(kChunk), off_t(offset + had));
        while (read < 0 && errno == EINTR);
        if (read < 0) {
            if (errorText)
                *errorText = qt_error_string(errno);
            return std::nullopt;
        }
#endif
        // The buffer was grown by a full chunk and is cut to what arrived. A short read is not
        // taken as the end, only an empty one: 100000 bytes come as 65536, 34464 and 0 when each
        // read is filled.
        bytes.resize(had + qsizetype(read));
        if (read == 0)
            return bytes;
    }
}

void HeldFile::close()
{
    if (!isOpen())
        return;
#ifdef Q_OS_WIN
    CloseHandle(nativeHandle(m_handle));
#else
    ::close(int(m_handle));
#endif
    // Marks the file as closed, so a second close, such as the destructor's, does not close a
    // handle number the system has since given out again.
    m_handle = -1;
}

} // namespace platform
