#include "store/deleted_list.h"

#include "platform/file_lookup.h"
#include "platform/text_file.h"
#include "store/inventory_file.h"
#include "store/number_forms.h"
#include "store/record_lines.h"
#include "store/text_helpers.h"
#include "texts/own_texts.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

// Lines holding more than blanks from where `lines` stands.
int linesWithText(LineSplitter& lines)
{
    int count = 0;
    QByteArrayView text;
    while (lines.next(text))
        count += text.trimmed().isEmpty() ? 0 : 1;
    return count;
}

} // namespace

DeletedListFile readDeletedList(const QString& path)
{
    DeletedListFile list;
    // A video or a disk image chosen by mistake is not read whole; a pipe
    // would wait for ever for a writer, a device give bytes without end.
    platform::FileRead read = platform::readFile(platform::resolvePath(path), RecordLine::LargestFile);
    list.size = read.size;
    if (read.refusal == platform::ReadRefusal::TooLarge)
        list.fault = DeletedListFault::TooLarge;
    if (read.refusal == platform::ReadRefusal::NotOrdinary || read.refusal == platform::ReadRefusal::LinkToNothing)
        list.fault = DeletedListFault::NotAFile;
    list.bytes = std::move(read.bytes);
    if (list.bytes && isUtf16Text(*list.bytes)) {
        list.bytes.reset();
        list.fault = DeletedListFault::Utf16;
    }
    return list;
}

DeletedListResult applyDeletedList(
    InventoryTable& table, const QString& path, const std::function<void(int freedSlot)>& afterRecord)
{
    return applyDeletedList(table, readDeletedList(path), afterRecord);
}

DeletedListResult applyDeletedList(
    InventoryTable& table, const DeletedListFile& list, const std::function<void(int freedSlot)>& afterRecord)
{
    DeletedListResult result;
    if (!list.bytes) {
        result.fault = list.fault;
        return result;
    }
    const QByteArray& bytes = *list.bytes;

    // A list saved once by an editor as UTF-8 starts with its byte-order
    // mark: left in, it would make the first number none.
    const QByteArrayView all(bytes);
    LineSplitter lines(all.startsWith("\xEF\xBB\xBF") ? all.sliced(3) : all);
    QByteArrayView text;
    int lineNumber = 0;
    const auto stopHere = [&](DeletedListEnd end, DeletedListFault fault) {
        result.end = end;
        result.fault = fault;
        result.endLine = lineNumber;
        result.linesAfterEnd = linesWithText(lines);
        return result;
    };
    while (lines.next(text)) {
        ++lineNumber;
        const LineFields line = splitLineFields(text);
        const auto& fields = line.fields;
        if (fields[0].isEmpty())
            return stopHere(DeletedListEnd::EmptyNumber, DeletedListFault::Unreadable);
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
            return stopHere(DeletedListEnd::Failure, DeletedListFault::Number);
        const bool rejection = *number < 0;
        const int slotNumber = std::abs(*number);
        const auto whole = wholeTextNumber(platform::decodeWindows1252(fields[15]));
        const auto code = whole ? toInteger16(*whole) : std::nullopt;
        if (!code)
            return stopHere(DeletedListEnd::Failure, DeletedListFault::GenderCode);

        InventorySlot& slot = table[slotNumber];
        // A freed slot keeps its old values; matching it again would count a
        // pair twice or give a pair no longer stored a new gender.
        const bool matches = slot.Occupied && leadingNumber(fields[1]) == slot.LeftSphere
            && leadingNumber(fields[5]) == slot.RightSphere && platform::decodeWindows1252(fields[17]) == slot.Date
            && platform::decodeWindows1252(fields[18]) == slot.Time;
        int freed = 0;
        if (!matches) {
            ++result.skipped;
        } else if (rejection) {
            // The same split as a loaded record's: a code 16 is gender 6 with
            // one rejection, never a negative gender.
            const GenderCode split = splitGenderCode(*code);
            slot.Gender = split.Gender;
            slot.Rejections = split.Rejections;
            ++result.rejected;
        } else {
            slot.Occupied = false;
            ++result.deleted;
            freed = slotNumber;
        }
        if (afterRecord)
            afterRecord(freed);
    }
    // An empty file's first field is empty too.
    result.end = bytes.isEmpty() ? DeletedListEnd::EmptyNumber : DeletedListEnd::Summary;
    return result;
}

QString refusedListReason(const DeletedListFile& list, const QString& path, int language)
{
    if (list.bytes)
        return {};
    const QString resolved = platform::resolvePath(path);
    switch (list.fault) {
    case DeletedListFault::Utf16:
        return utf16FileReason(language, resolved);
    case DeletedListFault::NotAFile:
        return inventoryFileRefusal(language, resolved);
    case DeletedListFault::TooLarge:
        return ownText(language, OwnText::DeletedListTooLarge)
            .arg(QDir::toNativeSeparators(QFileInfo(resolved).absoluteFilePath()))
            .arg(list.size);
    default:
        return fileNotReadReason(language, resolved);
    }
}

QString earlyEndNote(const DeletedListResult& result, int language)
{
    if (result.endLine == 0)
        return {};
    if (result.end == DeletedListEnd::EmptyNumber) {
        if (result.linesAfterEnd == 0)
            return {};
        return ownText(language, OwnText::DeletedListStoppedAtEmpty).arg(result.endLine).arg(result.linesAfterEnd);
    }
    const QString why = ownText(language,
        result.fault == DeletedListFault::Number ? OwnText::DeletedListNoNumber : OwnText::DeletedListBadGender);
    return (why + ownText(language, OwnText::DeletedListAppliedBefore))
        .arg(result.endLine)
        .arg(result.deleted)
        .arg(result.rejected);
}
