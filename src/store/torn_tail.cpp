#include "store/torn_tail.h"

#include "platform/clock.h"
#include "platform/file_replace.h"
#include "platform/line_append.h"
#include "platform/text_file.h"
#include "store/dated_backup.h"
#include "store/record_lines.h"
#include "store/text_helpers.h"
#include "texts/own_texts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

QString shown(const QString& path)
{
    return QDir::toNativeSeparators(path);
}

// Whether `tail`, a last line without its line end, is whole and lacks only
// its CR LF; else it is a save cut short, which the repair cuts off.
bool tornTailIsWhole(QByteArrayView tail)
{
    // A save cut short leaves fewer fields than a record's, and never a
    // record of another kind: more fields, or another kind, is a line some
    // other program ended without its line end, which the loader passes
    // over and the rewrite keeps.
    return !tail.contains('\0')
        && (tail.count(',') + 1 >= InventoryRecord::FieldCount || classifyLine(tail).kind == RecordLine::Foreign);
}

} // namespace

TailRepair repairTornTail(const QString& path)
{
    QFile file(path);
    // A folder, a pipe or a device has no line to mend; its reader says why.
    if (!QFileInfo(path).isFile())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return { TailRepair::Unread, {}, QStringLiteral("%1: %2").arg(shown(path), file.errorString()), path };
    const qint64 size = file.size();
    // No inventory is that large: its reader refuses it, and no copy is made.
    if (size == 0 || size > RecordLine::LargestFile)
        return {};
    // Its line ends are two bytes each, and any cut would split characters.
    if (isUtf16Text(file.read(256)))
        return { TailRepair::Utf16, {}, {} };
    // Most calls find a whole last line: look at the last byte only. A CR
    // alone ends a line too, so a file that ends in one is not torn.
    file.seek(size - 1);
    if (const QByteArray last = file.read(1); last == "\n" || last == "\r")
        return {};

    // Only the end is read: a save cut short is no longer than a record.
    const qint64 from = std::max<qint64>(0, size - RecordLine::LongestRecord - 2);
    QByteArray end;
    if (file.seek(from))
        end = file.read(size - from);
    if (end.size() != size - from)
        return { TailRepair::Unread, {}, QStringLiteral("%1 could not be read whole").arg(shown(path)), path };
    // In a file of lines ended by a CR alone only the last line is judged.
    const qsizetype lineEnd = std::max(end.lastIndexOf('\n'), end.lastIndexOf('\r'));
    const QByteArrayView tail = QByteArrayView(end).sliced(lineEnd + 1);
    // A last line longer than any save is another program's, whole unless
    // it holds a NUL, as bytes lost to a crash read.
    const bool whole = lineEnd < 0 && from > 0 ? !tail.contains('\0') : tornTailIsWhole(tail);
    if (whole) {
        // Its line end would take the file past what every reader takes.
        if (size + 2 > RecordLine::LargestFile)
            return {};
        file.close();
        if (const auto ended = platform::appendLines(path, { QString() }); !ended.ok)
            return { TailRepair::Failed, {}, ended.errorText, path };
        return { TailRepair::Completed, {}, {} };
    }

    // The copy is of the whole file, which the inventory's size bounds.
    file.close();
    const QByteArray content = platform::readFileBytes(path, nullptr, RecordLine::LargestFile).value_or(QByteArray());
    if (content.size() != size)
        return { TailRepair::Unread, {}, QStringLiteral("%1 could not be read whole").arg(shown(path)), path };
    const qsizetype tailStart = std::max(content.lastIndexOf('\n'), content.lastIndexOf('\r')) + 1;
    const BackupResult backup = makeDatedBackup(path, fixedBackupStamp(platform::now()));
    if (!backup.ok)
        return { TailRepair::Failed, {}, backup.errorText, backup.failedPath };
    if (const auto cut = platform::replaceFile(path, content.left(tailStart)); !cut.ok)
        return { TailRepair::Failed, backup.backupPath, cut.errorText, path };
    return { TailRepair::Cut, backup.backupPath, {} };
}

QString tailRepairText(const TailRepair& repair, int language)
{
    switch (repair.kind) {
    case TailRepair::Whole:
    case TailRepair::Utf16:
    case TailRepair::Unread:
        return {};
    case TailRepair::Completed:
        return ownText(language, OwnText::LastLineCompleted);
    case TailRepair::Cut:
        return ownText(language, OwnText::BrokenLastLineCut).arg(shown(repair.backupPath));
    case TailRepair::Failed:
        return ownText(language, OwnText::BrokenLastLineNotMended)
            .arg(fileFailureReason(language, repair.failedPath, repair.errorText));
    }
    return {};
}
