#include "platform/text_file.h"

#include "platform/file_faults.h"
#include "platform/file_replace.h"
#include "platform/line_append.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <utility>

#ifndef Q_OS_WIN
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

// 0x80..0x9F; the five bytes the code page leaves undefined map to the C1
// control of the same value, as Windows itself decodes them, so a file read
// and written back keeps every byte.
constexpr std::array<char16_t, 32> kHighControls = { 0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178 };

char encodeOne(char32_t c)
{
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    const auto high = std::find(kHighControls.begin(), kHighControls.end(), c);
    return high != kHighControls.end() ? static_cast<char>(0x80 + (high - kHighControls.begin())) : '?';
}

} // namespace

void decodeWindows1252Into(QByteArrayView bytes, char16_t* out)
{
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        *out++ = (b >= 0x80 && b < 0xA0) ? kHighControls[b - 0x80] : char16_t(b);
    }
}

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    decodeWindows1252Into(bytes, reinterpret_cast<char16_t*>(text.data()));
    return text;
}

std::optional<QString> decodeWhole(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

void appendWindows1252(QByteArray& bytes, QStringView text)
{
    const qsizetype start = bytes.size();
    bytes.resize(start + text.size());
    char* out = bytes.data() + start;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond 16 bits becomes one "?", not two.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        *out++ = encodeOne(text[i].unicode());
    }
    bytes.truncate(out - bytes.constData());
}

QByteArray encodeWindows1252(QStringView text)
{
    QByteArray bytes;
    appendWindows1252(bytes, text);
    return bytes;
}

bool holdsInWindows1252(QStringView text)
{
    return decodeWindows1252(encodeWindows1252(text)) == text;
}

QString FileRead::reason() const
{
    switch (refusal) {
    case ReadRefusal::None:
        return {};
    case ReadRefusal::Missing:
        return QStringLiteral("there is no such file");
    case ReadRefusal::LinkToNothing:
        return QStringLiteral("it is a link that leads to no file (%1)").arg(systemReason);
    case ReadRefusal::Folder:
        return QStringLiteral("it is a folder, not a file");
    case ReadRefusal::NotOrdinary:
        return QStringLiteral("it is no ordinary file (a device or a pipe)");
    case ReadRefusal::TooLarge:
        return QStringLiteral("it holds %1 bytes, more than the %2 read at most").arg(size).arg(largest);
    case ReadRefusal::Failed:
        return systemReason;
    }
    return {};
}

QString FileRead::errorText() const
{
    if (refusal == ReadRefusal::None)
        return {};
    return QDir::toNativeSeparators(path) + QStringLiteral(": ") + reason();
}

namespace {

FileRead refused(FileRead read, ReadRefusal refusal, QString systemReason = {})
{
    read.bytes.reset();
    read.refusal = refusal;
    read.systemReason = std::move(systemReason);
    return read;
}

#ifndef Q_OS_WIN
// A pipe opened for reading would otherwise wait for a writer.
int openWithoutWaiting(const QString& path)
{
    int fd;
    do
        fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    return fd;
}
#endif

// Why a link whose end is not there does not open: no file, or a loop.
QString whyLinkDoesNotOpen(const QString& path)
{
#ifdef Q_OS_WIN
    QFile link(path);
    return link.open(QIODevice::ReadOnly) ? QString() : link.errorString();
#else
    const int fd = openWithoutWaiting(path);
    if (fd < 0)
        return qt_error_string(errno);
    ::close(fd);
    return {};
#endif
}

// Opens the file `read` names into `file` once it is sure to be a regular
// file within the bound; `read` says why not.
bool openChecked(QFile& file, FileRead& read)
{
#ifdef Q_OS_WIN
    // No pipe or device has a name in a Windows folder: the check before
    // the open is enough.
    file.setFileName(read.path);
    if (file.open(QIODevice::ReadOnly))
        return true;
    read = refused(read, ReadRefusal::Failed, file.errorString());
    return false;
#else
    const int fd = openWithoutWaiting(read.path);
    if (fd < 0) {
        read = refused(read, ReadRefusal::Failed, qt_error_string(errno));
        return false;
    }
    // What was looked at may have been put aside for a pipe or a device since.
    struct stat status { };
    const bool described = ::fstat(fd, &status) == 0;
    const int error = errno;
    if (described && S_ISREG(status.st_mode) && status.st_size <= read.largest
        && file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return true;
    ::close(fd);
    if (!described) {
        read = refused(read, ReadRefusal::Failed, qt_error_string(error));
    } else if (S_ISDIR(status.st_mode)) {
        read = refused(read, ReadRefusal::Folder);
    } else if (!S_ISREG(status.st_mode)) {
        read = refused(read, ReadRefusal::NotOrdinary);
    } else if (status.st_size > read.largest) {
        read = refused(read, ReadRefusal::TooLarge);
        read.size = status.st_size;
    } else {
        read = refused(read, ReadRefusal::Failed, file.errorString());
    }
    return false;
#endif
}

// Up to `count` bytes from the start; a file that grew past the bound since
// it was looked at is refused when it is read whole.
FileRead readUpTo(const QString& path, qint64 largest, qint64 count, bool whole)
{
    FileRead read = fileReadRefusal(path, largest);
    // A test's Read fault fails it before the file is opened.
    if (const auto reason = injectedFileFault(FileStep::Read, path); reason && read.refusal == ReadRefusal::None)
        return refused(read, ReadRefusal::Failed, *reason);
    QFile file;
    if (read.refusal != ReadRefusal::None || !openChecked(file, read))
        return read;
    constexpr qint64 kPiece = qint64(1) << 20;
    QByteArray bytes = file.read(std::min(file.size(), count));
    while (bytes.size() < count && file.error() == QFileDevice::NoError) {
        const QByteArray more = file.read(std::min(kPiece, count - bytes.size()));
        if (more.isEmpty())
            break;
        bytes += more;
    }
    // Half a file read as the whole would pass for a shorter one.
    if (file.error() != QFileDevice::NoError)
        return refused(read, ReadRefusal::Failed, file.errorString());
    if (whole && bytes.size() > largest) {
        read = refused(read, ReadRefusal::TooLarge);
        read.size = bytes.size();
        return read;
    }
    read.bytes = std::move(bytes);
    return read;
}

} // namespace

FileRead fileReadRefusal(const QString& path, qint64 largest)
{
    FileRead read;
    read.path = path;
    read.largest = largest;
    const QFileInfo file(path);
    if (!file.exists()) {
        if (!file.isSymLink())
            return refused(read, ReadRefusal::Missing);
        return refused(read, ReadRefusal::LinkToNothing, whyLinkDoesNotOpen(path));
    }
    if (file.isDir())
        return refused(read, ReadRefusal::Folder);
    if (!file.isFile())
        return refused(read, ReadRefusal::NotOrdinary);
    if (file.size() > largest) {
        read = refused(read, ReadRefusal::TooLarge);
        read.size = file.size();
    }
    return read;
}

FileRead readFile(const QString& path, qint64 largest)
{
    // One byte past the bound tells a file that grew since it was looked at.
    return readUpTo(path, largest, largest + 1, true);
}

FileRead readFileStart(const QString& path, qint64 count, qint64 largest)
{
    return readUpTo(path, largest, std::min(count, largest), false);
}

std::optional<QByteArray> readFileBytes(const QString& path, QString* errorText, qint64 largest)
{
    FileRead read = readFile(path, largest);
    if (!read.bytes && errorText)
        *errorText = read.errorText();
    return std::move(read.bytes);
}

std::optional<QString> readTextFile(const QString& path, qint64 largest)
{
    const auto bytes = readFileBytes(path, nullptr, largest);
    if (!bytes)
        return std::nullopt;
    return decodeWindows1252(*bytes);
}

QByteArray encodeLines(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        appendWindows1252(bytes, line);
        bytes.append("\r\n", 2);
    }
    return bytes;
}

bool writeLines(const QString& path, const QStringList& lines, WriteMode mode)
{
    if (mode == WriteMode::Append)
        return appendLines(path, lines).ok;
    // A truncate in place would leave a half-written file after a failure.
    return replaceFile(path, encodeLines(lines)).ok;
}

} // namespace platform
