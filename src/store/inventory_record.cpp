#include "store/inventory_record.h"

#include "platform/text_file.h"
#include "store/number_forms.h"
#include "store/text_helpers.h"

#include <QStringList>

namespace {

// Lens values come from boxes and instruments: a line feed, comma or quote in
// one would break the line.
QString lensField(const QString& text)
{
    return withoutLeadingBlanks(cleanLensText(text));
}

QString flagDigit(int value)
{
    static const QString digits[] = { QStringLiteral("0"), QStringLiteral("1") };
    return value == 0 || value == 1 ? digits[value] : withoutLeadingBlanks(strForm(value));
}

} // namespace

QString InventoryRecord::line() const
{
    return QStringList(fields.cbegin(), fields.cend()).join(u',');
}

void InventoryRecord::appendLineTo(QByteArray& bytes) const
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            bytes += ',';
        platform::appendWindows1252(bytes, fields[i]);
    }
    bytes += "\r\n";
}

InventoryRecord buildInventoryRecord(const RecordValues& v)
{
    InventoryRecord r;
    auto& f = r.fields;
    f[0] = withoutLeadingBlanks(strForm(leadingNumber(v.InventoryNr)));
    f[1] = lensField(v.LeftSphere);
    f[2] = lensField(v.LeftCylinder);
    f[3] = lensField(v.LeftAxis);
    f[4] = lensField(v.LeftADD);
    f[5] = lensField(v.RightSphere);
    f[6] = lensField(v.RightCylinder);
    f[7] = lensField(v.RightAxis);
    f[8] = lensField(v.RightADD);
    f[9] = strForm(v.Sunglasses);
    f[10] = flagDigit(v.Reading);
    f[11] = flagDigit(v.Scratched);
    f[12] = flagDigit(v.Progressive);
    f[13] = flagDigit(v.BiTrifocal);
    // The size may be a typed pupillary distance and the tag carries typed
    // initials: both are outside input in a comma-separated line.
    f[14] = cleanFieldText(v.Size);
    f[15] = strForm(v.GenderCode);
    f[16] = cleanFieldText(v.Comment + v.Tag);
    f[17] = v.Date;
    f[18] = v.Time;
    return r;
}

std::optional<InventorySlot> slotFromRecord(const InventoryRecord& record)
{
    return slotFromFieldArray(record.fields, [](int, const QString& field) { return field; });
}
