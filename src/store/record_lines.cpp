#include "store/record_lines.h"

#include "store/number_forms.h"
#include "texts/own_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>
#include <bit>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    qsizetype end = m_position;
    while (end < size && data[end] != '\r' && data[end] != '\n')
        ++end;
    line = QByteArrayView(data + m_position, end - m_position);
    if (end < size && data[end] == '\r' && end + 1 < size && data[end + 1] == '\n')
        ++end;
    m_position = end + 1;
    return true;
}

namespace {

#if defined(__SSE2__)
// The marks a scan stops at in 16 bytes, one bit per byte: the commas, and
// the quotes and line ends that end a scan.
struct BlockMarks {
    quint32 commas = 0;
    quint32 enders = 0;
};
constexpr qsizetype kBlockSize = 16;

template <bool lineEnds> BlockMarks blockMarks(const char* data)
{
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
    const auto is = [&bytes](char mark) { return _mm_cmpeq_epi8(bytes, _mm_set1_epi8(mark)); };
    __m128i enders = is('"');
    if constexpr (lineEnds)
        enders = _mm_or_si128(enders, _mm_or_si128(is('\r'), is('\n')));
    return { quint32(_mm_movemask_epi8(is(','))), quint32(_mm_movemask_epi8(enders)) };
}
#endif

// Cuts a line's fields one after the other, each without the blanks around
// it; the count is kept here, not in the result, while the line is cut.
class FieldCutter {
public:
    FieldCutter(const char* data, qsizetype start, LineFields& result)
        : m_data(data)
        , m_fields(result.fields.data())
        , m_start(start)
        , m_count(result.count)
    {
    }
    // The field from where the last one ended up to the mark at `end`,
    // which is a byte of the data.
    void cut(qsizetype end)
    {
        const qsizetype from = m_start;
        m_start = end + 1;
        // The field's first and last bytes, or the mark itself for an empty
        // field, tested together without a branch on the field's size:
        // nearly every field has no blank at either end.
        const auto byte = [this](qsizetype at) { return static_cast<unsigned char>(m_data[at]); };
        if (std::min(byte(from), byte(std::max(from, end - 1))) <= ' ') [[unlikely]]
            keepTrimmed(from, end);
        else
            keep(from, end);
    }
    // The same where `end` may be the end of the data.
    void cutAtEnd(qsizetype end)
    {
        const qsizetype from = m_start;
        m_start = end + 1;
        keepTrimmed(from, end);
    }
    int count() const { return m_count; }

private:
    void keepTrimmed(qsizetype from, qsizetype end)
    {
        const auto blank
            = [this](qsizetype at) { return static_cast<unsigned char>(m_data[at]) <= ' ' && isBlank(m_data[at]); };
        while (from < end && blank(from))
            ++from;
        while (end > from && blank(end - 1))
            --end;
        keep(from, end);
    }
    void keep(qsizetype from, qsizetype end)
    {
        if (m_count < InventoryRecord::FieldCount)
            m_fields[m_count] = QByteArrayView(m_data + from, end - from);
        ++m_count;
    }

    const char* m_data;
    QByteArrayView* m_fields;
    qsizetype m_start;
    int m_count;
};

// From `start`, the fields up to the first double quote or, with
// `lineEnds`, the end of the line, whichever comes first: where that is, or
// `size`. At a line end or `size` the last field is taken too.
template <bool lineEnds> qsizetype scanFields(const char* data, qsizetype start, qsizetype size, LineFields& result)
{
    FieldCutter cutter(data, start, result);
    const auto endAt = [&](qsizetype end) {
        if (end == size)
            cutter.cutAtEnd(end);
        else if (data[end] != '"')
            cutter.cut(end);
        result.count = cutter.count();
        return end;
    };
    qsizetype pos = start;
#if defined(__SSE2__)
    for (; pos + kBlockSize <= size; pos += kBlockSize) {
        const BlockMarks marks = blockMarks<lineEnds>(data + pos);
        quint32 commas = marks.commas;
        // Only the commas before the first ender.
        const int first = std::countr_zero(marks.enders);
        if (marks.enders != 0)
            commas &= (1u << first) - 1;
        for (; commas != 0; commas &= commas - 1)
            cutter.cut(pos + std::countr_zero(commas));
        if (marks.enders != 0)
            return endAt(pos + first);
    }
#endif
    for (; pos < size; ++pos) {
        const char c = data[pos];
        if (c == ',')
            cutter.cut(pos);
        else if (c == '"' || (lineEnds && (c == '\r' || c == '\n')))
            return endAt(pos);
    }
    return endAt(size);
}

void classify(RecordLine& result, qsizetype length)
{
    const LineFields& fields = result.fields;
    if (fields.count == 1 && fields.fields[0].isEmpty())
        result.kind = RecordLine::Blank;
    else if (isForeignKind(fields.fields[0]))
        result.kind = RecordLine::Foreign;
    else if (fields.count != InventoryRecord::FieldCount)
        result.kind = RecordLine::Malformed;
    else if (length > RecordLine::LongestRecord)
        result.kind = RecordLine::Overlong;
    else
        result.kind = RecordLine::Record;
}

// A line with a double quote: a field that starts with one runs to the next.
LineFields splitQuoted(QByteArrayView line)
{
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

} // namespace

LineFields splitLineFields(QByteArrayView line)
{
    LineFields result;
    if (scanFields<false>(line.data(), 0, line.size(), result) == line.size())
        return result;
    return splitQuoted(line);
}

RecordLine classifyLine(QByteArrayView line)
{
    RecordLine result;
    result.fields = splitLineFields(line);
    classify(result, line.size());
    return result;
}

bool RecordLineReader::next(RecordLine& line, QByteArrayView& text)
{
    const qsizetype size = m_bytes.size();
    if (m_position >= size)
        return false;
    const char* const data = m_bytes.data();
    const qsizetype start = m_position;
    LineFields& fields = line.fields;
    fields.count = 0;
    qsizetype end = scanFields<true>(data, start, size, fields);
    if (end < size && data[end] == '"') {
        // Rare: a quoted field may hold commas, so the line is split anew.
        while (end < size && data[end] != '\r' && data[end] != '\n')
            ++end;
        fields = splitQuoted(QByteArrayView(data + start, end - start));
    }
    // Nothing of an earlier line stays behind the fields of a short one.
    for (int i = fields.count; i < InventoryRecord::FieldCount; ++i)
        fields.fields[i] = {};
    text = QByteArrayView(data + start, end - start);
    if (end < size && data[end] == '\r' && end + 1 < size && data[end + 1] == '\n')
        ++end;
    m_position = end + 1;
    classify(line, text.size());
    return true;
}

void FieldTexts::keep(Kept& kept, QByteArrayView field)
{
    kept.bytes = field;
    kept.text = StoredText::fromWindows1252(field);
    kept.valid = true;
}

namespace {

// The kept text of field `index` (14, 16, 17 or 18) through `texts`.
auto textsOf(FieldTexts& texts)
{
    return [&texts](int index, QByteArrayView field) {
        switch (index) {
        case 14:
            return texts.text(FieldTexts::Size, field);
        case 16:
            return texts.text(FieldTexts::Comment, field);
        case 17:
            return texts.text(FieldTexts::Date, field);
        default:
            return texts.text(FieldTexts::Time, field);
        }
    };
}

} // namespace

std::optional<InventorySlot> slotFromFields(const LineFields& line, FieldTexts* texts)
{
    if (!texts)
        return slotFromFieldArray(
            line.fields, [](int, QByteArrayView field) { return StoredText::fromWindows1252(field); });
    return slotFromFieldArray(line.fields, textsOf(*texts));
}

bool fillSlotFromFields(const LineFields& line, FieldTexts& texts, InventorySlot& slot)
{
    return fillSlotFromFieldArray(line.fields, textsOf(texts), slot);
}

std::optional<int> placeableSlot(const RecordLine& line)
{
    if (line.kind != RecordLine::Record || line.fields.fields[0].isEmpty())
        return std::nullopt;
    const auto number = recordNumber(line.fields.fields[0]);
    if (!number || !InventoryTable::isSlot(*number))
        return std::nullopt;
    // The fill's own refusals, on a slot of no one's; texts are not kept.
    InventorySlot scratch;
    if (!fillSlotFromFieldArray(
            line.fields.fields, [](int, QByteArrayView) { return StoredText(); }, scratch))
        return std::nullopt;
    return number;
}

bool isUtf16Text(QByteArrayView bytes)
{
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return true;
    // Enough characters to tell, few enough for a one-character first field.
    constexpr qsizetype kPairsLooked = 128;
    const qsizetype pairs = std::min(bytes.size() / 2, kPairsLooked);
    if (pairs < 2)
        return false;
    qsizetype lowFirst = 0, highFirst = 0;
    for (qsizetype i = 0; i < pairs; ++i) {
        const bool first = bytes[2 * i] == '\0';
        const bool second = bytes[2 * i + 1] == '\0';
        lowFirst += !first && second;
        highFirst += first && !second;
    }
    // A character beyond Latin-1 has no NUL byte; a line of them is rare.
    return std::max(lowFirst, highFirst) * 4 >= pairs * 3;
}

QString utf16FileReason(int language, const QString& path)
{
    return ownText(language, OwnText::SavedAsUtf16).arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
}

QString countedLinesNote(int count, int language, OwnText lead)
{
    if (count == 0)
        return {};
    return ownText(language, lead) + strForm(count) + u'.';
}

QString malformedLinesNote(int count, int language)
{
    return countedLinesNote(count, language, OwnText::MalformedLinesNotLoaded);
}

namespace {

// `note` with the lines named before its final stop.
QString namingLines(QString note, const std::vector<LineNotLoaded>& lines, int language)
{
    if (note.isEmpty())
        return note;
    QStringList named;
    for (const LineNotLoaded& where : lines) {
        named << (where.number > 0 ? ownText(language, OwnText::NumberOnLine).arg(where.number).arg(where.line)
                                   : ownText(language, OwnText::OnLine).arg(where.line));
    }
    note.insert(note.size() - 1, QStringLiteral(" (") + named.join(QStringLiteral(", ")) + u')');
    return note;
}

} // namespace

QString malformedLinesNote(const std::vector<LineNotLoaded>& lines, int language)
{
    return namingLines(malformedLinesNote(int(lines.size()), language), lines, language);
}

QString overlongLinesNote(const std::vector<LineNotLoaded>& lines, int language)
{
    return namingLines(countedLinesNote(int(lines.size()), language, OwnText::OverlongLinesNotLoaded), lines, language);
}
