#pragma once

#include "store/inventory_table.h"
#include "store/number_forms.h"
#include "store/pair_values.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <array>
#include <cmath>
#include <optional>

// One line of Total_Inventory.txt: 19 fields joined by "," with nothing around
// them, never quoted.
struct InventoryRecord {
    static constexpr int FieldCount = 19;
    std::array<QString, FieldCount> fields;

    QString line() const;
};

// What the record save writes beside the pair.
struct RecordStamp {
    QString Tag; // instrument and initials, appended to the comment
    QString Date, Time;
    int GenderCode = 0; // gender digit + 10 x rejections
};

// The pair's line as the save writes it, made here alone: number, lens texts
// without leading blanks, five flags, size (the PD box, else the last size
// ticked), gender code, tagged comment, date and time. The fields are views
// into the pair, the stamp and texts made here: the pair and stamp must outlive it.
class RecordFields {
public:
    RecordFields(const PairValues& pair, const RecordStamp& stamp);
    const std::array<QStringView, InventoryRecord::FieldCount>& fields() const { return m_fields; }
    InventoryRecord record() const;
    // The line in the file's code page, with CR LF, added to `bytes`.
    void appendLineTo(QByteArray& bytes) const;

private:
    std::array<QStringView, InventoryRecord::FieldCount> m_fields;
    std::array<QString, 8> m_lenses;
    QString m_number, m_size, m_code, m_comment;
};

// The inventory number of field 1, rounded as the program's integers are;
// nullopt when it does not fit. Whether it names a slot is the caller's test.
template <typename Field> std::optional<int> recordNumber(const Field& field)
{
    return toInteger16(leadingNumber(field));
}

// The slot's columns from the 19 fields, Occupied set; nullopt when the gender
// code does not fit a 16-bit integer or a lens value is no finite number
// ("1e400"): shown, it would read as plano, and rewritten be saved so.
std::optional<InventorySlot> slotFromRecord(const InventoryRecord& record);

// The same from fields of any kind `leadingNumber` reads, written into `s`
// whole or, false, not at all; `text(index, field)` makes the kept text of the
// size, comment, date and time. ErrorFlag is kept.
template <typename Field, typename Text>
bool fillSlotFromFieldArray(const std::array<Field, InventoryRecord::FieldCount>& f, Text text, InventorySlot& s)
{
    const auto code = toInteger16(leadingNumber(f[15]));
    if (!code)
        return false;
    const GenderCode gender = splitGenderCode(*code);
    bool flags[5];
    for (int i = 0; i < 5; ++i)
        flags[i] = leadingNumber(f[9 + i]) != 0;
    double lenses[8];
    for (int i = 0; i < 8; ++i) {
        lenses[i] = leadingNumber(f[1 + i]);
        if (!std::isfinite(lenses[i]))
            return false;
    }
    s.LeftSphere = lenses[0];
    s.LeftCylinder = lenses[1];
    s.LeftAxis = lenses[2];
    s.LeftAdd = lenses[3];
    s.RightSphere = lenses[4];
    s.RightCylinder = lenses[5];
    s.RightAxis = lenses[6];
    s.RightAdd = lenses[7];
    s.Size = text(14, f[14]);
    s.Comment = text(16, f[16]);
    s.Date = text(17, f[17]);
    s.Time = text(18, f[18]);
    s.Gender = gender.Gender;
    s.Rejections = gender.Rejections;
    s.Occupied = true;
    // Only a slot about to be stored is made from a record.
    s.HeldThisRun = true;
    s.SavedToFileOnly = false;
    s.Sunglasses = flags[0];
    s.Reading = flags[1];
    s.Scratched = flags[2];
    s.Progressive = flags[3];
    s.BiTrifocal = flags[4];
    return true;
}

// The same as a slot of its own, ErrorFlag false; nullopt where the fill refuses.
template <typename Field, typename Text>
std::optional<InventorySlot> slotFromFieldArray(const std::array<Field, InventoryRecord::FieldCount>& f, Text text)
{
    InventorySlot s;
    if (!fillSlotFromFieldArray(f, text, s))
        return std::nullopt;
    return s;
}
