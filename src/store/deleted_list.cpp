#include "store/deleted_list.h"

#include "store/field_reader.h"
#include "store/number_forms.h"

#include <QLocale>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

constexpr int kFieldCount = 19;

// The whole text as a number, as a typed conversion takes it: blanks around
// it are allowed, anything else is no number.
std::optional<qint16> wholeTextInteger16(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok)
        return std::nullopt;
    return toInteger16(value);
}

} // namespace

DeletedListResult applyDeletedList(
    InventoryTable& table, const QString& path, const std::function<void(int freedSlot)>& afterRecord)
{
    DeletedListResult result;
    SequentialInput list;
    if (!list.open(path))
        return result;

    for (;;) {
        bool endOfFile = false;
        const QString first = Get_Record(list, endOfFile);
        if (first.isEmpty()) {
            result.end = DeletedListEnd::EmptyNumber;
            return result;
        }
        const auto number = toInteger16(leadingNumber(first));
        if (!number || *number == 0 || !InventoryTable::isSlot(std::abs(*number)))
            return result;
        const bool rejection = *number < 0;
        const int slotNumber = std::abs(*number);

        QString fields[kFieldCount];
        for (int i = 1; i < kFieldCount; ++i)
            fields[i] = Get_Record(list, endOfFile);
        const auto code = wholeTextInteger16(fields[15]);
        if (!code)
            return result;

        InventorySlot& slot = table[slotNumber];
        // A freed slot keeps its old values; matching it again would count a
        // pair twice or give a pair no longer stored a new gender.
        const bool matches = slot.Occupied && leadingNumber(fields[1]) == slot.LeftSphere
            && leadingNumber(fields[5]) == slot.RightSphere && fields[17] == slot.Date && fields[18] == slot.Time;
        int freed = 0;
        if (!matches) {
            ++result.skipped;
        } else if (rejection) {
            // The same split as a loaded record's: a code 16 is gender 6 with
            // one rejection, never a negative gender.
            const GenderCode split = splitGenderCode(*code);
            slot.Gender = split.Gender;
            slot.Rejections = split.Rejections;
        } else {
            slot.Occupied = false;
            ++result.deleted;
            freed = slotNumber;
        }
        if (afterRecord)
            afterRecord(freed);
        if (endOfFile) {
            result.end = DeletedListEnd::Summary;
            return result;
        }
    }
}
