#include "store/deleted_list.h"

#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "store/number_forms.h"
#include "store/record_lines.h"

#include <QLocale>

#include <cmath>
#include <cstdlib>
#include <optional>

namespace {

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

QString decoded(QByteArrayView field)
{
    return platform::decodeWindows1252(field);
}

} // namespace

DeletedListResult applyDeletedList(
    InventoryTable& table, const QString& path, const std::function<void(int freedSlot)>& afterRecord)
{
    DeletedListResult result;
    const std::optional<QByteArray> bytes = platform::readFileBytes(platform::resolvePath(path));
    if (!bytes)
        return result;

    LineSplitter lines(*bytes);
    QByteArrayView text;
    while (lines.next(text)) {
        const LineFields line = splitLineFields(text);
        const auto& fields = line.fields;
        if (fields[0].isEmpty()) {
            result.end = DeletedListEnd::EmptyNumber;
            return result;
        }
        // Read as a record, a short or long line would take its fields from
        // the wrong places and could free or re-gender another pair.
        if (line.count != InventoryRecord::FieldCount) {
            ++result.malformed;
            if (afterRecord)
                afterRecord(0);
            continue;
        }
        const auto number = recordNumber(fields[0]);
        if (!number || *number == 0 || !InventoryTable::isSlot(std::abs(*number)))
            return result;
        const bool rejection = *number < 0;
        const int slotNumber = std::abs(*number);
        const auto code = wholeTextInteger16(decoded(fields[15]));
        if (!code)
            return result;

        InventorySlot& slot = table[slotNumber];
        // A freed slot keeps its old values; matching it again would count a
        // pair twice or give a pair no longer stored a new gender.
        const bool matches = slot.Occupied && leadingNumber(fields[1]) == slot.LeftSphere
            && leadingNumber(fields[5]) == slot.RightSphere && decoded(fields[17]) == slot.Date
            && decoded(fields[18]) == slot.Time;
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
    }
    // An empty file's first field is empty too.
    result.end = bytes->isEmpty() ? DeletedListEnd::EmptyNumber : DeletedListEnd::Summary;
    return result;
}

QString unappliedLinesNote(int count, int language)
{
    return countedLinesNote(
        count, language, "  Lines without 19 fields, not applied: ", "  Líneas sin 19 campos, no aplicadas: ");
}
