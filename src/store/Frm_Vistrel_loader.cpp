#include "entry/Frm_Vistrel.h"

#include "app/forms.h"
#include "options/Frm_GetOptions.h"
#include "platform/clock.h"
#include "platform/file_lookup.h"
#include "platform/line_append.h"
#include "store/Frm_LoadUpdate.h"
#include "store/inventory_file.h"
#include "store/number_forms.h"
#include "store/record_lines.h"
#include "texts/own_texts.h"
#include "texts/text_numbers.h"

#include <QCoreApplication>
#include <QWindow>

#include <algorithm>

namespace {

// Refreshing the screen per record would cost more than reading it.
constexpr qint64 kYieldSliceMs = 100;
// The longest a load waits for a window just shown to reach the screen.
constexpr qint64 kFirstPaintWaitMs = 250;
constexpr int kRecordsPerClockReading = 32;

int wholeNumber(const QString& text)
{
    return toInteger32(leadingNumber(text)).value_or(0);
}

// The update records from the reader's place on, of numbers from `lowest` up.
int updateRecordsIn(RecordLineReader& lines, double lowest)
{
    int count = 0;
    RecordLine line;
    QByteArrayView text;
    while (lines.next(line, text)) {
        if (line.kind == RecordLine::Record && !line.fields.fields[0].isEmpty()) {
            const auto number = recordNumber(line.fields.fields[0]);
            count += number && *number >= lowest ? 1 : 0;
        }
    }
    return count;
}

// Said at the end of an update load whose vacancy list misses lines.
QString vacancyListNote(bool incomplete, int language)
{
    return incomplete ? ownText(language, OwnText::VacancyListIncomplete) : QString();
}

} // namespace

void Frm_Vistrel::SkipInventoryRecord()
{
    // The rest of the record is the rest of its line, which the loader
    // passes over anyway.
    ++SkippedCount;
}

std::pair<qint64, qint64> Frm_Vistrel::updateSearchRange() const
{
    const Settings& settings = Settings::current();
    // Within the load range too: a slot found beyond it would be skipped
    // after the search had already named it.
    const qint64 from = std::max<qint64>({ wholeNumber(settings.lowestAllowedNumberText), LowestNr, 1 });
    const qint64 to
        = std::min<qint64>({ wholeNumber(settings.maxNrLocationsText), HighestNr, ::InventoryTable::MaxEntries });
    return { from, to };
}

bool Frm_Vistrel::FindInventoryNr()
{
    const auto [from, to] = updateSearchRange();
    for (qint64 slot = from; slot <= to; ++slot) {
        if (!InventoryTable[slot].Occupied) {
            UpdateNr = RecordNr;
            RecordNr = static_cast<qint16>(slot);
            return true;
        }
    }
    return false;
}

void Frm_Vistrel::WriteVacancyFile()
{
    const QString folder = Settings::current().filePath;
    const auto written
        = platform::appendLines(resolveVacancyList(folder), { strForm(UpdateNr) + u',' + strForm(RecordNr) });
    if (!written.ok)
        m_store.vacancyListIncomplete = true;
}

void Frm_Vistrel::ReadInventoryIntoMemory(const QString& InFile, const QString& Mode)
{
    platform::BusyGuard busy(StoreBusy);
    if (!busy) {
        refuseWhileStoreBusy();
        return;
    }
    const Settings& settings = Settings::current();
    InputFileOpenError = true;
    Lbl_Status->show();
    Txt_Status->show();

    QString notes;
    const auto addNote = [&notes](const QString& note) {
        if (!note.isEmpty())
            notes += QStringLiteral("  ") + note;
    };
    QString path;
    if (InFile.isEmpty()) {
        const InventoryFileChoice choice = resolveInventoryFile(settings.filePath);
        addNote(inventoryFileNote(choice, LanguageNumber));
        path = choice.path;
    } else {
        path = platform::resolvePath(InFile);
    }
    // Only our own file is mended before it is read. The default path is it
    // as just found: the folder is not searched twice.
    const bool ownFile = InFile.isEmpty() || platform::resolvePath(path) == InventoryStore::fileIn(settings.filePath);

    // The window shows, and says so, before the file is read: the first frame
    // need not wait for the bytes. A window just shown paints once the display
    // answers; without the wait that paint would come at the next yield.
    Txt_Status->setText(Translate(LanguageNumber, TextNr::Loading));
    QCoreApplication::processEvents();
    platform::waitWithEvents(platform::Deadline(kFirstPaintWaitMs), [this] {
        const QWindow* shown = windowHandle();
        return !isVisible() || isMinimized() || (shown && shown->isExposed());
    });

    // Read whole before any record is placed: a file that is there but
    // fails to read, at its start or part-way, has loaded nothing.
    const InventoryStore::Read read = m_store.readForLoad(
        platform::resolvePath(path), ownFile, !InFile.isEmpty(), settings.filePath, LanguageNumber);
    notes += read.notes;
    if (!read.bytes) {
        Txt_Status->setText(Translate(LanguageNumber, TextNr::InputFileOpenError) + notes);
        Txt_DateTime->setText(Translate(LanguageNumber, TextNr::InventoryFileMissing));
        return;
    }
    InputFileOpenError = false;
    // A load of a range leaves the table's other slots as they were: the
    // file may hold pairs for them.
    m_store.loaded(ownFile && LowestNr <= 1 && HighestNr >= highestLoaded());
    placeRecords(*read.bytes, Mode == u"UPDATE", notes);
}

void Frm_Vistrel::placeRecords(const QByteArray& bytes, bool update, const QString& notes)
{
    Frm_GetOptions& options = Forms::GetOptions();
    const int lowestAllowed = wholeNumber(options.settings().lowestAllowedNumberText);
    const double lowestUpdate = update ? leadingNumber(Forms::LoadUpdate().Txt_LowestNr->text()) : 0;
    platform::TimeSlice slice(kYieldSliceMs);
    const auto showHighestRead = [this] {
        if (MaximumInventoryNr > 0)
            Txt_HighestNrRead->setText(formatNumber(MaximumInventoryNr, u"###0"));
    };
    const auto showProgress = [this, &showHighestRead] {
        Txt_Status->setText(Translate(LanguageNumber, TextNr::Loading) + strForm(RecordNr));
        showHighestRead();
    };

    // A line is one record: whatever a line held, the next starts anew.
    // Named on the status line: the pairs they held show as vacant numbers.
    std::vector<LineNotLoaded> malformed, overlong;
    FieldTexts texts;
    RecordLineReader lines(bytes);
    RecordLine line;
    QByteArrayView text;
    for (int records = 0, lineNumber = 1; lines.next(line, text); ++lineNumber) {
        if (line.kind == RecordLine::Malformed || line.kind == RecordLine::Overlong) {
            const auto number = recordNumber(line.fields.fields[0]);
            const LineNotLoaded where { lineNumber, number && ::InventoryTable::isSlot(*number) ? int(*number) : 0 };
            (line.kind == RecordLine::Malformed ? malformed : overlong).push_back(where);
        }
        if (line.kind != RecordLine::Record || line.fields.fields[0].isEmpty())
            continue;
        const auto number = recordNumber(line.fields.fields[0]);
        if (number)
            RecordNr = qint16(*number);
        if (!number) {
            // Beyond 16 bits: no slot can hold it, and the rest still can.
            SkipInventoryRecord();
        } else if (update && lowestUpdate > RecordNr) {
            SkipInventoryRecord();
        } else if (update && !FindInventoryNr()) {
            // The update stops here; the operator learns how many of its
            // records found no number, this one and those after it.
            const int left = 1 + updateRecordsIn(lines, lowestUpdate);
            showProgress();
            DisplayRecord(wholeNumber(Txt_InventoryNr->text()));
            LoadedCount = InventoryTable.occupiedCount();
            setFontSize(Txt_Status, 10);
            Txt_Status->setText(Translate(LanguageNumber, TextNr::Updated) + strForm(UpdatedCount)
                + Translate(LanguageNumber, TextNr::Of) + strForm(LoadedCount)
                + Translate(LanguageNumber, TextNr::TotalRecords)
                + countedLinesNote(left, LanguageNumber, OwnText::NoVacancyLeft)
                + malformedLinesNote(malformed, LanguageNumber) + overlongLinesNote(overlong, LanguageNumber)
                + vacancyListNote(m_store.vacancyListIncomplete, LanguageNumber) + notes);
            QCoreApplication::processEvents();
            return;
        } else if (lowestAllowed > RecordNr || RecordNr > HighestNr || RecordNr < LowestNr
            || !::InventoryTable::isSlot(RecordNr)) {
            SkipInventoryRecord();
        } else if (fillSlotFromFields(line.fields, texts, InventoryTable[RecordNr])) {
            if (update) {
                if (!m_store.lastUpdateInFile())
                    m_store.lastUpdateInFile() = Settings::current().lastUpdateNrText;
                options.setLastUpdateNr(strForm(UpdateNr));
                WriteVacancyFile();
                ++UpdatedCount;
            }
            if (RecordNr > MaximumInventoryNr)
                MaximumInventoryNr = RecordNr;
            ++LoadedCount;
        } else {
            ++SkippedCount;
        }
        // A slice holds thousands of records: the clock is read every few.
        if (++records % kRecordsPerClockReading == 0 && slice.due()) {
            showProgress();
            QCoreApplication::processEvents();
        }
    }

    // The summary takes the status line before anything is painted again:
    // a progress text put there first would be laid out for nothing.
    showHighestRead();
    setFontSize(Txt_Status, 12);
    LoadedCount = InventoryTable.occupiedCount();
    const QString summary = Translate(LanguageNumber, TextNr::Loaded) + strForm(LoadedCount)
        + Translate(LanguageNumber, TextNr::Skipped) + strForm(SkippedCount)
        + Translate(LanguageNumber, TextNr::Records) + malformedLinesNote(malformed, LanguageNumber)
        + overlongLinesNote(overlong, LanguageNumber)
        + (update ? vacancyListNote(m_store.vacancyListIncomplete, LanguageNumber) : QString()) + notes;
    Txt_Status->setText(summary);
    QCoreApplication::processEvents();
    DisplayRecord(wholeNumber(Txt_InventoryNr->text()));
    Txt_Status->setText(summary);
}
