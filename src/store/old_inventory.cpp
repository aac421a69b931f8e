/*
 * Takes in the inventory file as it stands before a rewrite, splits it into the last line of each
 * number and the lines that fit no slot, and later puts new bytes in its place. Lines are kept as
 * a start and a length within the bytes stored beside them, so the two belong together.
 * inventoryChangedSince() compares the file on disk with those bytes; replaceInventoryFile() makes
 * no such test itself, so a caller has to ask first. A failed backup ends the replacement before
 * the inventory is touched.
 */
#include "store/old_inventory.h"

#include "platform/file_attributes.h"
#include "platform/file_faults.h"
#include "platform/file_lookup.h"
#include "platform/file_replace.h"
#include "platform/text_file.h"
#include "store/dated_backup.h"
#include "store/record_lines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

OldInventory OldInventory::none()
{
    return {};
}

namespace {

bool byNumber(const OldInventory::NumberedLine& a, const OldInventory::NumberedLine& b)
{
    return a.number < b.number;
}

// Each number once, with its last line in the file: the lines come in file
// order, and a sorted file needs no sort.
std::vector<OldInventory::NumberedLine> lastOfEachNumber(std::vector<OldInventory::NumberedLine> placed)
{
    // The sort must be stable, or an older line could win: numbers 5, 7, 5 become 5, 5, 7 with the
    // later 5 second, and it overwrites the first below.
    if (!std::is_sorted(placed.begin(), placed.end(), byNumber))
        std::stable_sort(placed.begin(), placed.end(), byNumber);
    std::vector<OldInventory::NumberedLine> last;
    last.reserve(placed.size());
    for (const OldInventory::NumberedLine& line : placed) {
        if (!last.empty() && last.back().number == line.number)
            last.back() = line;
        else
            last.push_back(line);
    }
    return last;
}

// Needs `lines` sorted by number, as lastOfEachNumber() leaves them. The pointer is into that
// vector and holds only while it is unchanged.
const OldInventory::Line* lastLineOf(const std::vector<OldInventory::NumberedLine>& lines, int number)
{
    const auto found
        = std::lower_bound(lines.begin(), lines.end(), OldInventory::NumberedLine { number, {} }, byNumber);
    return found != lines.end() && found->number == number ? &found->line : nullptr;
}

} // namespace

OldInventory oldInventoryFromBytes(QByteArray bytes)
{
    OldInventory old = OldInventory::none();
    old.exists = true;
    // Moved in before reading, so that the reader views the same buffer the line positions refer
    // to.
    old.bytes = std::move(bytes);
    // A line the loader places nowhere is kept as it stands, unless a later
    // record of the same number took its place.
    std::vector<int> otherNumbers;
    std::vector<OldInventory::NumberedLine> placed;
    RecordLineReader lines(old.bytes);
    // The reader counts from after a byte-order mark; the lines are taken
    // from the whole file.
    const qsizetype mark = old.bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    RecordLine line;
    QByteArrayView text;
    // `start` moves on to the reader's position after every line, also past a blank one that is
    // skipped.
    for (qsizetype start = 0; lines.next(line, text); start = lines.position()) {
        if (line.kind == RecordLine::Blank)
            continue;
        // After a byte-order mark the first line has start 0 for the reader and 3 here.
        const OldInventory::Line where { mark + start, text.size() };
        if (const auto slot = placeableSlot(line)) {
            placed.push_back({ *slot, where });
        } else {
            old.otherLines.push_back(where);
            const auto number = recordNumber(line.fields.fields[0]);
            // 0 stands for no usable number: no slot has it, so such a line finds no successor and
            // is kept. One entry goes in for each of otherLines, as the loop below pairs them by
            // index.
            otherNumbers.push_back(number && InventoryTable::isSlot(*number) ? *number : 0);
        }
    }
    old.lastLines = lastOfEachNumber(std::move(placed));
    std::vector<OldInventory::Line> kept;
    kept.reserve(old.otherLines.size());
    for (std::size_t i = 0; i < old.otherLines.size(); ++i) {
        const OldInventory::Line& other = old.otherLines[i];
        const OldInventory::Line* last = lastLineOf(old.lastLines, otherNumbers[i]);
        // An unplaced line for number 12 at byte 40 is dropped when the last placed line for 12
        // starts at 90, and kept when that starts at 10.
        if (!last || last->start < other.start)
            kept.push_back(other);
    }
    old.otherLines = std::move(kept);
    return old;
}

std::optional<OldInventory> readOldInventory(const QString& path, QString* errorText)
{
    const QString resolved = platform::resolvePath(path);
    // A missing file is an empty inventory, not an error; nullopt is left for a read that fails.
    if (!QFileInfo::exists(resolved))
        return OldInventory::none();
    std::optional<QByteArray> bytes = platform::readFileBytes(resolved, errorText, RecordLine::LargestFile);
    if (!bytes)
        return std::nullopt;
    return oldInventoryFromBytes(std::move(*bytes));
}

bool inventoryChangedSince(const QString& path, const OldInventory& old)
{
    QFile file(platform::resolvePath(path));
    if (!file.exists())
        return false;
    if (!old.exists)
        return true;
    // A different size settles it without reading the contents.
    if (file.size() != old.bytes.size())
        return true;
    // True is given only for a difference actually seen, so a file that cannot be read gives
    // false.
    const std::optional<QByteArray> now = platform::readFileBytes(file.fileName(), nullptr, RecordLine::LargestFile);
    return now && *now != old.bytes;
}

RewriteFileResult replaceInventoryFile(
    const QString& path, const QString& backupNamedAs, bool oldExists, const QByteArray& bytes, const QString& stamp)
{
    RewriteFileResult result;
    if (oldExists) {
        const BackupResult backup = makeDatedBackup(path, backupNamedAs, stamp);
        if (!backup.ok) {
            // The inventory itself when it could not be read for the copy.
            result.failedPath = backup.failedPath.isEmpty() ? stampedPath(backupNamedAs, stamp) : backup.failedPath;
            result.reason = backup.errorText;
            result.errorText = QDir::toNativeSeparators(result.failedPath) + QStringLiteral(": ") + result.reason;
            return result;
        }
        result.backupPath = backup.backupPath;
    }
    const platform::ReplaceResult replaced = platform::replaceFile(platform::resolvePath(path), bytes);
    result.ok = replaced.ok;
    // backupPath stays set on this failure too, since the copy has already been made.
    if (!replaced.ok) {
        result.failedPath = path;
        result.reason = replaced.errorText;
        result.errorText = QDir::toNativeSeparators(path) + QStringLiteral(": ") + replaced.errorText;
    }
    return result;
}

bool deleteSortMarker(const QString& path, QString* errorText)
{
    const QString marker = platform::resolvePath(path);
    // A marker already gone counts as success, so the call can be repeated.
    if (!QFileInfo::exists(marker))
        return true;
    // An injected fault takes the place of the removal: the marker is left alone and the reason is
    // reported like a real one.
    std::optional<QString> reason = platform::injectedFileFault(platform::FileStep::Remove, marker);
    if (!reason) {
        // A copy of the options file keeps its read-only mark.
        platform::clearReadOnly(marker);
        QFile file(marker);
        if (file.remove())
            return true;
        reason = file.errorString();
    }
    if (errorText)
        *errorText = QDir::toNativeSeparators(marker) + QStringLiteral(": ") + *reason;
    return false;
}
