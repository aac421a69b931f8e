#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringConverter>
#include <QStringList>

#include <optional>

// Every file the program reads or writes is single-byte Windows-1252 text with
// CR LF line ends, whatever the machine's locale: the stock program on the
// Windows side reads the same files.
namespace platform {

QString decodeWindows1252(QByteArrayView bytes);
// The same into `out`, which has room for bytes.size() characters.
void decodeWindows1252Into(QByteArrayView bytes, char16_t* out);
// The bytes in `encoding` from the first to the last; nullopt when any is
// not, a character the bytes end inside included (a decoder fed in pieces
// would hold it back for more and report nothing).
std::optional<QString> decodeWhole(QByteArrayView bytes, QStringConverter::Encoding encoding);
// Characters the code page cannot hold become "?".
QByteArray encodeWindows1252(QStringView text);
// The same added to `bytes`.
void appendWindows1252(QByteArray& bytes, QStringView text);
// Whether the code page holds every character of `text`.
bool holdsInWindows1252(QStringView text);

// Far more than any file the program reads holds: a larger one is none of
// them, and read whole it could take all the memory there is.
inline constexpr qint64 kLargestFileRead = qint64(64) * 1024 * 1024;

// Why a read took nothing.
enum class ReadRefusal {
    None,
    Missing, // nothing of that name
    LinkToNothing, // a link to no file, or in a loop
    Folder,
    NotOrdinary, // a pipe would wait for ever for a writer, a device give bytes without end
    TooLarge, // more bytes than the reader takes
    Failed, // the system refused the open or the read
};

struct FileRead {
    std::optional<QByteArray> bytes; // nullopt when refused
    ReadRefusal refusal = ReadRefusal::None;
    QString path; // the file asked for
    qint64 size = 0; // TooLarge: the bytes it holds, or at least holds
    qint64 largest = 0; // the bound it was read with
    QString systemReason; // LinkToNothing, Failed: the system's words
    // Why nothing was read, in English, without the file's name (as the
    // writers give theirs); empty when read.
    QString reason() const;
    // The same led by the file's name.
    QString errorText() const;
};

// What a read of `path` refuses before it opens the file, as the file system
// describes it: its kind and size. Nothing is opened, so nothing waits.
FileRead fileReadRefusal(const QString& path, qint64 largest = kLargestFileRead);

// The one read of a file's content: a regular file of at most `largest`
// bytes, read whole. Anything else is refused with its reason, and a pipe or a
// device put in the file's place after the check is neither waited on nor
// read from.
FileRead readFile(const QString& path, qint64 largest = kLargestFileRead);

// The first `count` bytes of such a file, all of a shorter one.
FileRead readFileStart(const QString& path, qint64 count, qint64 largest = kLargestFileRead);

// readFile's bytes; when refused, its errorText() in `errorText`. A test's
// Read fault (file_faults.h) fails it before it opens the file.
std::optional<QByteArray> readFileBytes(
    const QString& path, QString* errorText = nullptr, qint64 largest = kLargestFileRead);

// readFile's bytes as text; nullopt when refused.
std::optional<QString> readTextFile(const QString& path, qint64 largest = kLargestFileRead);

// Each line followed by CR LF.
QByteArray encodeLines(const QStringList& lines);

enum class WriteMode { Replace, Append };
// Writes the lines, each ended by CR LF: Replace through replaceFile, Append
// through appendLines. False when the file cannot be written; the file is
// then as it was.
bool writeLines(const QString& path, const QStringList& lines, WriteMode mode);

} // namespace platform
