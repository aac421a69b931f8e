#include "platform/text_file.h"

#include "platform/file_faults.h"
#include "platform/file_replace.h"
#include "platform/line_append.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>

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

std::optional<QByteArray> readFileBytes(const QString& path, QString* errorText)
{
    if (const auto reason = injectedFileFault(FileStep::Read, path)) {
        if (errorText)
            *errorText = *reason;
        return std::nullopt;
    }
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        QByteArray bytes = file.readAll();
        // Half a file read as the whole would pass for a shorter one.
        if (file.error() == QFileDevice::NoError)
            return bytes;
    }
    if (errorText)
        *errorText = file.errorString();
    return std::nullopt;
}

std::optional<QString> readTextFile(const QString& path)
{
    const auto bytes = readFileBytes(path);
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
