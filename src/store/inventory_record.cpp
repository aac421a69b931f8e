#include "store/inventory_record.h"

#include "platform/text_file.h"
#include "store/number_forms.h"
#include "store/text_helpers.h"

#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>

namespace {

QStringView withoutBlanksAhead(QStringView text)
{
    return text.sliced(std::find_if(text.begin(), text.end(), [](QChar c) { return c != u' '; }) - text.begin());
}

} // namespace

RecordFields::RecordFields(const PairValues& pair, const RecordStamp& stamp)
{
    // A number box's plain digits are the number's Str form already.
    const QString& typed = pair.InventoryNr;
    const bool plain = !typed.isEmpty() && typed.size() <= 9 && (typed.size() == 1 || typed[0] != u'0')
        && std::all_of(typed.cbegin(), typed.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!plain)
        m_number = strForm(leadingNumber(typed));
    m_fields[0] = plain ? QStringView(typed) : withoutBlanksAhead(m_number);
    // Lens values come from boxes and instruments: a line feed, comma or
    // quote in one would break the line.
    for (std::size_t box = 0; box < m_lenses.size(); ++box) {
        m_lenses[box] = cleanLensText(pair.lens(box));
        m_fields[1 + box] = withoutBlanksAhead(m_lenses[box]);
    }
    // The five flags are the first marks; the first is written with its blank.
    for (std::size_t flag = 0; flag < 5; ++flag)
        m_fields[9 + flag] = pair.marks[flag] ? (flag == 0 ? u" 1" : u"1") : (flag == 0 ? u" 0" : u"0");
    // A typed PD and the tag's typed initials are outside input in the line.
    // Without a PD the last size box ticked (the last three marks) names the size.
    m_size = cleanFieldText(pair.PD);
    m_fields[14] = m_size;
    for (std::size_t size = 0; size < 3 && pair.PD.isEmpty(); ++size) {
        if (pair.marks[9 + size])
            m_fields[14] = QStringView(u"SML").sliced(size, 1);
    }
    m_code = strForm(stamp.GenderCode);
    m_fields[15] = m_code;
    m_comment = cleanFieldText(stamp.Tag.isEmpty() ? pair.Comment : pair.Comment + stamp.Tag);
    m_fields[16] = m_comment;
    m_fields[17] = stamp.Date;
    m_fields[18] = stamp.Time;
}

QString InventoryRecord::line() const
{
    return QStringList(fields.cbegin(), fields.cend()).join(u',');
}

InventoryRecord RecordFields::record() const
{
    InventoryRecord r;
    for (std::size_t i = 0; i < r.fields.size(); ++i)
        r.fields[i] = m_fields[i].toString();
    return r;
}

void RecordFields::appendLineTo(QByteArray& bytes) const
{
    // Encoded whole: the rewrite adds a line for every pair.
    QVarLengthArray<QChar, 256> line;
    for (std::size_t i = 0; i < m_fields.size(); ++i) {
        if (i > 0)
            line.append(u',');
        line.append(m_fields[i].data(), m_fields[i].size());
    }
    line.append(u'\r');
    line.append(u'\n');
    platform::appendWindows1252(bytes, QStringView(line.data(), line.size()));
}

std::optional<InventorySlot> slotFromRecord(const InventoryRecord& record)
{
    return slotFromFieldArray(record.fields, [](int, const QString& field) { return field; });
}
