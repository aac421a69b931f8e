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

// The whole file's bytes; nullopt when it cannot be opened or read whole,
// the system's reason then in `errorText` when one is given. A test's Read
// fault (file_faults.h) fails it before it opens the file.
std::optional<QByteArray> readFileBytes(const QString& path, QString* errorText = nullptr);

// The whole file as text; nullopt when it cannot be opened.
std::optional<QString> readTextFile(const QString& path);

// Each line followed by CR LF.
QByteArray encodeLines(const QStringList& lines);

enum class WriteMode { Replace, Append };
// Writes the lines, each ended by CR LF: Replace through replaceFile, Append
// through appendLines. False when the file cannot be written; the file is
// then as it was.
bool writeLines(const QString& path, const QStringList& lines, WriteMode mode);

} // namespace platform
