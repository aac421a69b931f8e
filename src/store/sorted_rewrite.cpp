#include "store/sorted_rewrite.h"

#include "entry/check_rules.h"
#include "entry/lens_rules.h"
#include "platform/file_attributes.h"
#include "platform/file_faults.h"
#include "platform/file_lookup.h"
#include "platform/file_replace.h"
#include "platform/line_append.h"
#include "platform/text_file.h"
#include "store/dated_backup.h"
#include "store/display_forms.h"
#include "store/number_forms.h"
#include "store/record_lines.h"
#include "store/text_helpers.h"
#include "store/torn_tail.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <utility>

using entry::LensField;

namespace {

constexpr int kPaceNumbers = 100;

struct LensTexts {
    QString sphere, cylinder, axis;
};

// One lens as its sphere, cylinder and axis boxes take the stored values; a
// zero cylinder empties the boxes but keeps the texts saved.
LensTexts showLens(double sphere, double cylinder, double axis, bool left, const RewriteSettings& settings,
    entry::LensStars& stars, bool& error)
{
    // The boxes' alignment blanks change no check and no saved field.
    LensTexts lens;
    lens.sphere = displayLensValue(sphere);
    auto result = entry::checkSphere(lens.sphere, settings.maxSphere);
    stars[0] = result.fault;
    error |= result.fault;

    lens.cylinder
        = entry::signRuleText(LensField::Cylinder, displayLensValue(cylinder), settings.addMinus, settings.addPlus);
    stars[1] = false;
    result = entry::checkCylinder(lens.cylinder, settings.maxCylinder, stars);
    stars[1] = result.fault;
    error |= result.fault;

    lens.axis = displayAxisValue(axis);
    result = entry::checkAxis(lens.axis, left, stars);
    stars[2] = result.fault;
    error |= result.fault;
    return lens;
}

// An add box as its click, its check and its change handler leave it.
QString showAdd(double add, const RewriteSettings& settings, const entry::LensStars& stars, bool& error)
{
    const QString box = entry::addWithoutBlanks(
        entry::signRuleText(LensField::Add, displayLensValue(add), settings.addMinus, settings.addPlus));
    error |= entry::checkAdd(box, settings.maxAdd, settings.minAdd, stars).fault;
    return box;
}

QString sizeText(const QString& stored)
{
    if (stored == u"S" || stored == u"M" || stored == u"L")
        return stored;
    if (wholeTextNumber(stored))
        return stored;
    for (const char* size : { "S", "M", "L" }) {
        if (stored.contains(QLatin1StringView(size)))
            return QString::fromLatin1(size);
    }
    return {};
}

} // namespace

RewrittenSlot rewriteSlot(int number, const InventorySlot& slot, const RewriteSettings& settings)
{
    RewrittenSlot result;
    entry::LensStars leftStars {}, rightStars {};
    const LensTexts left
        = showLens(slot.LeftSphere, slot.LeftCylinder, slot.LeftAxis, true, settings, leftStars, result.error);
    const LensTexts right
        = showLens(slot.RightSphere, slot.RightCylinder, slot.RightAxis, false, settings, rightStars, result.error);
    QString leftAdd = showAdd(slot.LeftAdd, settings, leftStars, result.error);
    QString rightAdd = showAdd(slot.RightAdd, settings, rightStars, result.error);
    const bool noAdds = leadingNumber(leftAdd) == 0 && leadingNumber(rightAdd) == 0;
    if (noAdds) {
        leftAdd.clear();
        rightAdd.clear();
    }

    RecordValues values;
    values.InventoryNr = QString::number(number);
    values.LeftSphere = left.sphere;
    values.LeftCylinder = left.cylinder;
    values.LeftAxis = left.axis;
    values.LeftADD = leftAdd;
    values.RightSphere = right.sphere;
    values.RightCylinder = right.cylinder;
    values.RightAxis = right.axis;
    values.RightADD = rightAdd;
    values.Sunglasses = slot.Sunglasses;
    values.Reading = slot.Reading;
    values.Scratched = slot.Scratched;
    values.Progressive = slot.Progressive;
    values.BiTrifocal = slot.BiTrifocal && !noAdds;
    values.Size = sizeText(slot.Size);
    // The screen has boxes for genders 0 to 3 only; any other shows as "either".
    const int gender = slot.Gender >= 1 && slot.Gender <= 3 ? slot.Gender : 0;
    values.GenderCode = gender + 10 * slot.Rejections;
    values.Comment = cleanFieldText(slot.Comment);
    values.Date = slot.Date;
    values.Time = slot.Time;
    result.record = buildInventoryRecord(values);
    return result;
}

OldInventory OldInventory::none()
{
    OldInventory old;
    old.lastLine.resize(InventoryTable::MaxEntries + 1);
    return old;
}

OldInventory oldInventoryFromBytes(QByteArray bytes)
{
    OldInventory old = OldInventory::none();
    old.exists = true;
    old.bytes = std::move(bytes);
    // A line the loader places nowhere is kept as it stands, unless a later
    // record of the same number took its place.
    std::vector<int> otherNumbers;
    RecordLineReader lines(old.bytes);
    // The reader counts from after a byte-order mark; the lines are taken
    // from the whole file.
    const qsizetype mark = old.bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    RecordLine line;
    QByteArrayView text;
    for (qsizetype start = 0; lines.next(line, text); start = lines.position()) {
        if (line.kind == RecordLine::Blank)
            continue;
        const OldInventory::Line where { mark + start, text.size() };
        if (const auto slot = placeableSlot(line)) {
            old.lastLine[*slot] = where;
        } else {
            old.otherLines.push_back(where);
            const auto number = recordNumber(line.fields.fields[0]);
            otherNumbers.push_back(number && InventoryTable::isSlot(*number) ? *number : 0);
        }
    }
    std::vector<OldInventory::Line> kept;
    kept.reserve(old.otherLines.size());
    for (std::size_t i = 0; i < old.otherLines.size(); ++i) {
        const OldInventory::Line& line = old.otherLines[i];
        const int number = otherNumbers[i];
        if (number == 0 || old.lastLine[number].size == 0 || old.lastLine[number].start < line.start)
            kept.push_back(line);
    }
    old.otherLines = std::move(kept);
    return old;
}

std::optional<OldInventory> readOldInventory(const QString& path, QString* errorText)
{
    QFile file(platform::resolvePath(path));
    if (!file.exists())
        return OldInventory::none();
    if (!file.open(QIODevice::ReadOnly)) {
        if (errorText)
            *errorText = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        if (errorText)
            *errorText = file.errorString();
        return std::nullopt;
    }
    return oldInventoryFromBytes(std::move(bytes));
}

bool inventoryChangedSince(const QString& path, const OldInventory& old)
{
    QFile file(platform::resolvePath(path));
    if (!file.exists())
        return false;
    if (!old.exists)
        return true;
    if (file.size() != old.bytes.size())
        return true;
    const std::optional<QByteArray> now = platform::readFileBytes(file.fileName());
    return now && *now != old.bytes;
}

std::vector<int> numbersLastWrittenIn(const OldInventory& old, const std::vector<ForeignAppends::Stretch>& stretches)
{
    std::vector<int> numbers;
    if (stretches.empty())
        return numbers;
    for (int number = 1; number < int(old.lastLine.size()); ++number) {
        const OldInventory::Line& line = old.lastLine[number];
        const auto within = [&line](const ForeignAppends::Stretch& stretch) {
            return line.start >= stretch.start && line.start < stretch.end;
        };
        if (line.size > 0 && std::any_of(stretches.begin(), stretches.end(), within))
            numbers.push_back(number);
    }
    return numbers;
}

SortedInventory buildSortedInventory(InventoryTable& table, const OldInventory& old, const RewriteSettings& settings,
    bool refreshSlots, const std::function<void()>& pace)
{
    SortedInventory sorted;
    // About the old file's size with room for the display forms, so the
    // bytes are seldom moved as they grow.
    sorted.bytes.reserve(old.bytes.size() + old.bytes.size() / 4 + 4096);
    const auto append = [&](const OldInventory::Line& line) {
        sorted.bytes.append(old.bytes.constData() + line.start, line.size);
        sorted.bytes += "\r\n";
    };
    const auto carry = [&](int number) {
        const OldInventory::Line& line = old.lastLine[number];
        if (line.size == 0)
            return false;
        append(line);
        return true;
    };
    int paced = 0;
    for (int number = 1; number <= InventoryTable::MaxEntries; ++number) {
        // Only an occupied slot is asked for to change: a free one that was
        // never written is not made.
        const InventorySlot& seen = std::as_const(table)[number];
        if (seen.Occupied)
            ++sorted.written;
        // A save that went to the file only is newer than the slot.
        if (!(seen.SupersededByFile && carry(number))) {
            if (seen.Occupied) {
                InventorySlot& slot = table[number];
                const RewrittenSlot rewritten = rewriteSlot(number, slot, settings);
                rewritten.record.appendLineTo(sorted.bytes);
                if (rewritten.error)
                    ++sorted.errors;
                if (refreshSlots) {
                    if (auto fresh = slotFromRecord(rewritten.record))
                        slot = std::move(*fresh);
                }
                slot.ErrorFlag = rewritten.error;
            } else if (!seen.HeldThisRun) {
                carry(number);
            }
        }
        if (++paced == kPaceNumbers) {
            paced = 0;
            if (pace)
                pace();
        }
    }
    for (const OldInventory::Line& line : old.otherLines)
        append(line);
    return sorted;
}

RewriteFileResult replaceInventoryFile(const QString& path, const QString& backupNamedAs, bool oldExists,
    const QByteArray& bytes, const QString& stamp, platform::HeldFile* held, qint64 readSize)
{
    RewriteFileResult result;
    if (oldExists) {
        const BackupResult backup = makeDatedBackup(path, backupNamedAs, stamp);
        if (!backup.ok) {
            result.failedPath = stampedPath(backupNamedAs, stamp);
            result.reason = backup.errorText;
            result.errorText = QDir::toNativeSeparators(result.failedPath) + QStringLiteral(": ") + result.reason;
            return result;
        }
        result.backupPath = backup.backupPath;
    }
    const QString target = platform::resolvePath(path);
    const bool watched = held && held->isOpen();
    // The backup and the new file were written and synced since the
    // rewrite's check: a file put in the old one's place or cut meanwhile is
    // seen only here. Lines appended to it are read after the rename.
    const auto lastCheck = [&]() -> std::optional<QString> {
        result.changed = watched ? !held->isAt(target) || held->size() < readSize : QFileInfo::exists(target);
        if (result.changed)
            return QStringLiteral("it changed after the rewrite had read it");
        if (watched)
            held->prepareForRename(readSize);
        return std::nullopt;
    };
    const platform::ReplaceResult replaced
        = held ? platform::replaceFile(target, bytes, {}, lastCheck) : platform::replaceFile(target, bytes);
    result.ok = replaced.ok;
    if (!replaced.ok) {
        result.failedPath = path;
        result.reason = replaced.errorText;
        result.errorText = QDir::toNativeSeparators(path) + QStringLiteral(": ") + replaced.errorText;
        return result;
    }
    if (watched) {
        if (const auto late = held->bytesFrom(readSize, &result.lateError))
            result.lateBytes = *late;
        held->close();
    }
    return result;
}

LateLines lateLinesFrom(QByteArrayView bytes)
{
    LateLines late;
    LineSplitter lines(bytes);
    QByteArrayView text;
    while (lines.next(text)) {
        const RecordLine line = classifyLine(text);
        if (line.kind == RecordLine::Blank)
            continue;
        // The tail of a line another station is still writing, or left when
        // it broke off.
        if (lines.position() > bytes.size() && !tornTailIsWhole(text)) {
            late.brokenTail = true;
            break;
        }
        late.lines.append(platform::decodeWindows1252(text));
        const auto number = line.kind == RecordLine::Record ? recordNumber(line.fields.fields[0]) : std::nullopt;
        if (number && InventoryTable::isSlot(*number))
            late.numbers.push_back(*number);
        else
            ++late.others;
    }
    return late;
}

LateLinesKept keepLateLines(const QString& path, const QByteArray& oldBytes, const QByteArray& lateBytes)
{
    LateLinesKept kept;
    kept.late = lateLinesFrom(lateBytes);
    if (!kept.late.lines.isEmpty()) {
        const platform::AppendResult appended = platform::appendLines(platform::resolvePath(path), kept.late.lines);
        kept.added = appended.ok;
        kept.errorText = appended.errorText;
    }
    // As the loader keeps a copy of a file whose broken tail it cuts off.
    if (kept.late.brokenTail || !kept.added) {
        kept.copyPath = datedBackupPath(platform::resolvePath(path));
        if (const auto copied = platform::replaceFile(kept.copyPath, oldBytes + lateBytes); !copied.ok)
            kept.copyError = copied.errorText;
    }
    return kept;
}

bool deleteSortMarker(const QString& path, QString* errorText)
{
    const QString marker = platform::resolvePath(path);
    if (!QFileInfo::exists(marker))
        return true;
    if (const auto reason = platform::injectedFileFault(platform::FileStep::Remove, marker)) {
        if (errorText)
            *errorText = QDir::toNativeSeparators(marker) + QStringLiteral(": ") + *reason;
        return false;
    }
    // A copy of the options file keeps its read-only mark.
    platform::clearReadOnly(marker);
    QFile file(marker);
    if (file.remove())
        return true;
    if (errorText)
        *errorText = QDir::toNativeSeparators(marker) + QStringLiteral(": ") + file.errorString();
    return false;
}
