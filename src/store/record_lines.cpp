#include "store/record_lines.h"

#include "platform/text_file.h"
#include "store/number_forms.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isForeignKind(QByteArrayView first)
{
    static constexpr QByteArrayView kinds[]
        = { "READING", "LENS", "LENSCHILD", "FRAMES", "FRAMESCHILD", "MEASUREMENT" };
    // Nearly every record starts with a digit.
    if (first.size() < 4 || first[0] < 'A')
        return false;
    for (const QByteArrayView kind : kinds) {
        if (first.compare(kind, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

bool LineSplitter::next(QByteArrayView& line)
{
    const qsizetype size = m_bytes.size();
    if (m_position >= size)
        return false;
    const char* data = m_bytes.data();
    const qsizetype start = m_position;
    // The next CR and the next LF are each looked for again only once the
    // lines have passed them, so a file of one kind of line end is not
    // searched to its end for the other at every line.
    const auto nextOf = [&](char mark, qsizetype& found) {
        if (found < start) {
            const void* at = std::memchr(data + start, mark, size_t(size - start));
            found = at ? static_cast<const char*>(at) - data : size;
        }
    };
    nextOf('\r', m_nextCr);
    nextOf('\n', m_nextLf);
    qsizetype end = std::min(m_nextCr, m_nextLf);
    line = QByteArrayView(data + start, end - start);
    if (end < size && data[end] == '\r' && end + 1 < size && data[end + 1] == '\n')
        ++end;
    m_position = end + 1;
    return true;
}

namespace {

// A line without a double quote: its fields lie between its commas, which
// are found eight bytes at a time rather than by a branch on every byte.
LineFields splitUnquoted(const char* data, qsizetype size)
{
    LineFields result;
    qsizetype start = 0;
    const auto take = [&](qsizetype end) {
        qsizetype from = start;
        qsizetype to = end;
        while (from < to && isBlank(data[from]))
            ++from;
        while (to > from && isBlank(data[to - 1]))
            --to;
        if (result.count < InventoryRecord::FieldCount)
            result.fields[result.count] = QByteArrayView(data + from, to - from);
        ++result.count;
        start = end + 1;
    };
    qsizetype pos = 0;
    if constexpr (std::endian::native == std::endian::little) {
        constexpr quint64 kCommas = 0x2C2C2C2C2C2C2C2CULL;
        constexpr quint64 kLow7 = 0x7F7F7F7F7F7F7F7FULL;
        constexpr quint64 kHigh = 0x8080808080808080ULL;
        for (; pos + 8 <= size; pos += 8) {
            quint64 word;
            std::memcpy(&word, data + pos, sizeof word);
            const quint64 x = word ^ kCommas;
            // The high bit of each byte that was a comma, and of no other.
            quint64 commas = ~(((x & kLow7) + kLow7) | x) & kHigh;
            for (; commas != 0; commas &= commas - 1)
                take(pos + std::countr_zero(commas) / 8);
        }
    }
    for (; pos < size; ++pos) {
        if (data[pos] == ',')
            take(pos);
    }
    take(size);
    return result;
}

} // namespace

LineFields splitLineFields(QByteArrayView line)
{
    if (!line.contains('"'))
        return splitUnquoted(line.data(), line.size());
    LineFields result;
    const char* data = line.data();
    const qsizetype size = line.size();
    qsizetype pos = 0;
    for (;;) {
        while (pos < size && isBlank(data[pos]))
            ++pos;
        qsizetype start = pos;
        qsizetype end = pos;
        if (pos < size && data[pos] == '"') {
            start = pos + 1;
            end = start;
            while (end < size && data[end] != '"')
                ++end;
            // What stands between the closing quote and the comma is dropped.
            pos = end;
            while (pos < size && data[pos] != ',')
                ++pos;
        } else {
            const void* comma = pos < size ? std::memchr(data + pos, ',', size_t(size - pos)) : nullptr;
            pos = comma ? static_cast<const char*>(comma) - data : size;
            end = pos;
            while (end > start && isBlank(data[end - 1]))
                --end;
        }
        if (result.count < InventoryRecord::FieldCount)
            result.fields[result.count] = QByteArrayView(data + start, end - start);
        ++result.count;
        if (pos >= size)
            return result;
        ++pos; // the comma
    }
}

RecordLine classifyLine(QByteArrayView line)
{
    RecordLine result;
    result.fields = splitLineFields(line);
    const LineFields& fields = result.fields;
    if (fields.count == 1 && fields.fields[0].isEmpty())
        result.kind = RecordLine::Blank;
    else if (isForeignKind(fields.fields[0]))
        result.kind = RecordLine::Foreign;
    else if (fields.count != InventoryRecord::FieldCount)
        result.kind = RecordLine::Malformed;
    else
        result.kind = RecordLine::Record;
    return result;
}

std::optional<int> recordNumber(QByteArrayView field)
{
    const auto number = toInteger16(leadingNumber(field));
    if (!number)
        return std::nullopt;
    return *number;
}

StoredText FieldTexts::text(int column, QByteArrayView field)
{
    Kept& kept = m_kept[column];
    if (!kept.valid || field != kept.bytes) {
        kept.bytes = field;
        kept.text = StoredText::fromWindows1252(field);
        kept.valid = true;
    }
    return kept.text;
}

std::optional<InventorySlot> slotFromFields(const LineFields& line, FieldTexts* texts)
{
    if (!texts)
        return slotFromFieldArray(
            line.fields, [](int, QByteArrayView field) { return StoredText::fromWindows1252(field); });
    return slotFromFieldArray(line.fields, [texts](int index, QByteArrayView field) {
        switch (index) {
        case 14:
            return texts->text(FieldTexts::Size, field);
        case 16:
            return texts->text(FieldTexts::Comment, field);
        case 17:
            return texts->text(FieldTexts::Date, field);
        default:
            return texts->text(FieldTexts::Time, field);
        }
    });
}

std::optional<int> placeableSlot(const RecordLine& line)
{
    if (line.kind != RecordLine::Record || line.fields.fields[0].isEmpty())
        return std::nullopt;
    const auto number = recordNumber(line.fields.fields[0]);
    if (!number || !InventoryTable::isSlot(*number) || !toInteger16(leadingNumber(line.fields.fields[15])))
        return std::nullopt;
    return number;
}

QString malformedLinesNote(int count, int language)
{
    if (count == 0)
        return {};
    if (language == 2)
        return QStringLiteral("  Líneas sin 19 campos, no cargadas: ") + strForm(count) + u'.';
    return QStringLiteral("  Lines without 19 fields, not loaded: ") + strForm(count) + u'.';
}
