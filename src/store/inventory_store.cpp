#include "store/inventory_store.h"

#include "platform/file_lookup.h"
#include "platform/line_append.h"
#include "platform/text_file.h"
#include "store/inventory_file.h"
#include "store/inventory_record.h"
#include "store/merge_replacements.h"
#include "store/record_lines.h"
#include "store/tallyra_handover.h"
#include "store/text_helpers.h"
#include "store/torn_tail.h"
#include "texts/own_texts.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <algorithm>

namespace {

InventoryStore::HandOverStep handOverStep(const StepResult& step, int language)
{
    if (step.ok)
        return { true, false, {} };
    // Unread, the file and the writers' words in English; in Spanish, what
    // the file's state says.
    if (step.notRead && language == 2)
        return { false, false, fileNotReadReason(language, step.failedPath, step.reason) };
    return { false, false, withFileNamed(step.failedPath, fileFailureReason(language, step.failedPath, step.reason)) };
}

} // namespace

QString InventoryStore::fileIn(const QString& folder)
{
    return resolveInventoryFile(folder).path;
}

InventoryStore::Appended InventoryStore::appendRecord(const QString& path, const QString& line, int language)
{
    Appended result;
    result.reason = inventoryFileRefusal(language, path);
    if (!result.reason.isEmpty()) {
        result.reasonWorded = true;
        return result;
    }
    // Past the bound, every reader after this save would refuse the file:
    // the line, its CR LF and those of a torn last line completed first.
    if (QFileInfo(path).size() + line.size() + 4 > RecordLine::LargestFile) {
        result.reason = ownText(language, OwnText::SaveWouldPassLargestInventory)
                            .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()))
                            .arg(RecordLine::LargestFile);
        result.reasonWorded = true;
        return result;
    }
    // A line torn by an earlier crash would swallow this one.
    const TailRepair repair = repairTornTail(path);
    if (repair.kind == TailRepair::Cut || repair.kind == TailRepair::Completed)
        result.tailNote = tailRepairText(repair, language);
    if (repair.kind == TailRepair::Failed || repair.kind == TailRepair::Unread) {
        result.reason = repair.errorText;
        return result;
    }
    // A Windows-1252 line would spoil it for the editor that wrote it.
    if (repair.kind == TailRepair::Utf16) {
        result.reason = utf16FileReason(language, path);
        result.reasonWorded = true;
        return result;
    }
    const platform::AppendResult appended = platform::appendLines(path, { line });
    result.written = appended.ok;
    result.reason = appended.errorText;
    return result;
}

void InventoryStore::keepSaved(
    int number, const InventoryRecord& record, bool tableKept, bool rewriting, bool lineWritten)
{
    if (!InventoryTable::isSlot(number))
        return;
    if (tableKept) {
        if (auto slot = slotFromRecord(record)) {
            InventorySlot& stored = m_table[number];
            slot->ErrorFlag = rewriting && stored.ErrorFlag;
            stored = std::move(*slot);
        }
    } else if (lineWritten) {
        // The slot keeps an older record, or none.
        m_table[number].SavedToFileOnly = true;
    }
}

std::optional<QString> InventoryStore::storedPairStamp(int number, const QString& path, bool tableKept) const
{
    if (!InventoryTable::isSlot(number))
        return std::nullopt;
    const InventorySlot& slot = m_table[number];
    if (slot.Occupied)
        return QStringList { slot.Date, slot.Time }.join(u' ').trimmed();
    // Saved in this run while the table was not kept: only the file holds it.
    if (slot.SavedToFileOnly)
        return QString();
    // A table loaded whole and kept holds every pair of the file, or freed it.
    if (slot.HeldThisRun || path.isEmpty() || (m_loadedWhole && tableKept))
        return std::nullopt;
    const auto bytes = readInventoryBytes(1, path);
    if (bytes && !numbersStoredOnlyInFile(*bytes, m_table, number, number).empty())
        return QString();
    return std::nullopt;
}

InventoryStore::Read InventoryStore::readForLoad(
    const QString& path, bool ownFile, bool chosen, const QString& folder, int language)
{
    Read read;
    const auto addNote = [&read](const QString& note) {
        if (!note.isEmpty())
            read.notes += QStringLiteral("  ") + note;
    };
    const QString refusal = inventoryFileRefusal(language, path);
    const QFileInfo file(path);
    // Nothing is read from, mended in or copied from a file refused here.
    if (!refusal.isEmpty()) {
        addNote(refusal + ownText(language, OwnText::NoRecordLoaded));
        return read;
    }
    if (ownFile)
        addNote(tailRepairText(repairTornTail(path), language));
    QString why;
    read.bytes = platform::readFileBytes(path, &why, RecordLine::LargestFile);
    // A default file that is not there is what the date box says; a chosen
    // one is named, and so is one that is there and unread.
    if (!read.bytes && (chosen || file.exists()))
        addNote(fileNotReadReason(language, path, why) + ownText(language, OwnText::NoRecordLoaded));
    // A NUL from a damaged or hand-edited options file does not show in the
    // folder box, and no system opens a folder whose name holds one.
    if (!read.bytes && !chosen && std::any_of(folder.begin(), folder.end(), [](QChar c) { return c.unicode() < 0x20; }))
        addNote(ownText(language, OwnText::FolderHoldsControlCharacter));
    // Read as Windows-1252 its records would all be skipped, unexplained.
    if (read.bytes && isUtf16Text(*read.bytes)) {
        read.bytes.reset();
        addNote(utf16FileReason(language, path) + ownText(language, OwnText::NoRecordLoaded));
    }
    return read;
}

bool InventoryStore::loadable(const QString& path)
{
    const platform::FileRead start = platform::readFileStart(platform::resolvePath(path), 256, RecordLine::LargestFile);
    return start.bytes && !isUtf16Text(*start.bytes);
}

QString InventoryStore::updateRefusal(const QString& path, int from, int to, int language) const
{
    QString refusal;
    const auto bytes = readInventoryBytes(language, path, &refusal);
    // Which numbers it holds cannot be told: any vacant number may be one.
    if (bytes && isUtf16Text(*bytes))
        refusal = utf16FileReason(language, path);
    if (!refusal.isEmpty())
        return refusal + ownText(language, OwnText::NothingLoaded);
    if (!bytes || from > to)
        return {};
    const std::vector<int> stored = numbersStoredOnlyInFile(*bytes, m_table, from, to);
    if (stored.empty())
        return {};
    return ownText(language, OwnText::UnloadedPairsInFile).arg(stored.size()).arg(stored.front());
}

InventoryStore::OldRead InventoryStore::readForRewrite(const QString& path, int language) const
{
    OldRead read;
    // A pipe or a device would never end; a huge file take all memory.
    read.reason = inventoryFileRefusal(language, platform::resolvePath(path));
    read.refused = !read.reason.isEmpty();
    if (read.refused)
        return read;
    QString why;
    read.old = readOldInventory(path, &why);
    if (!read.old) {
        read.problem = platform::fileProblemOf(why);
        read.reason = withFileNamed(path, fileFailureReason(language, path, why));
    }
    // Its lines would be carried into the new file cut apart.
    if (read.old && read.old->exists && isUtf16Text(read.old->bytes)) {
        read.old.reset();
        read.reason = utf16FileReason(language, path);
    }
    return read;
}

InventoryStore::Replaced InventoryStore::replaceForRewrite(const QString& path, const QString& backupNamedAs,
    const OldInventory& old, const QByteArray& bytes, const QString& stamp, bool backupDone, int language) const
{
    Replaced result;
    result.backupDone = backupDone || !old.exists;
    // Past the bound, every reader after it would refuse the new file.
    if (bytes.size() > RecordLine::LargestFile) {
        result.refused = true;
        result.reason = ownText(language, OwnText::RewriteLargerThanAnyInventory).arg(bytes.size());
        return result;
    }
    // The new file holds only what was read: lines written since would be
    // lost, and a retry would build the same file again.
    if (inventoryChangedSince(path, old)) {
        result.changed = true;
        return result;
    }
    const RewriteFileResult written = replaceInventoryFile(path, backupNamedAs, !result.backupDone, bytes, stamp);
    result.backupDone = result.backupDone || !written.backupPath.isEmpty();
    result.ok = written.ok;
    if (!written.ok) {
        result.problem = platform::fileProblemOf(written.reason);
        result.reason
            = withFileNamed(written.failedPath, fileFailureReason(language, written.failedPath, written.reason));
    }
    return result;
}

InventoryStore::DeletedRun InventoryStore::applyDeleted(const DeletedListFile& list, const QString& path, int language,
    const std::function<void(int freedSlot)>& afterRecord)
{
    return { applyDeletedList(m_table, list, afterRecord), refusedListReason(list, path, language) };
}

void InventoryStore::removeReaders(std::span<const qint16> numbers)
{
    for (const qint16 number : numbers) {
        if (!InventoryTable::isSlot(number))
            continue;
        InventorySlot& slot = m_table[number];
        slot.LeftSphere = slot.LeftCylinder = slot.LeftAxis = slot.LeftAdd = 0;
        slot.RightSphere = slot.RightCylinder = slot.RightAxis = slot.RightAdd = 0;
        slot.Occupied = false;
    }
}

InventoryStore::HandOverStep InventoryStore::copyToTallyra(
    const HandOverPlaces& places, const QString& stamp, int language) const
{
    return handOverStep(replaceTallyraInventory(places, stamp), language);
}

InventoryStore::HandOverStep InventoryStore::emptyTallyraJournal(
    const QString& tallyraFolder, const QString& stamp, int language) const
{
    return handOverStep(writeNullJournal(tallyraFolder, stamp), language);
}

InventoryStore::HandOverStep InventoryStore::copyToNetwork(
    const HandOverPlaces& places, const QString& network, int language) const
{
    const NetworkCopyResult copied = copyToNetworkFolder(places, network);
    HandOverStep step = handOverStep(copied.step, language);
    step.skipped = copied.skipped;
    return step;
}
