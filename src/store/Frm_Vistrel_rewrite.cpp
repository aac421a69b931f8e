#include "entry/Frm_Vistrel.h"

#include "app/forms.h"
#include "entry/screen_colors.h"
#include "options/options_line.h"
#include "options/settings.h"
#include "platform/busy_guard.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/file_lookup.h"
#include "platform/held_file.h"
#include "store/Frm_Notice.h"
#include "store/dated_backup.h"
#include "store/file_output.h"
#include "store/inventory_file.h"
#include "store/number_forms.h"
#include "store/record_lines.h"
#include "store/sorted_rewrite.h"
#include "store/text_helpers.h"
#include "texts/own_texts.h"
#include "texts/text_numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

namespace {

// What the status line says of the lines other stations appended to the old
// file while the new one took its place (1 English, 2 Spanish).
QString lateLinesNote(int language, const QString& path, const LateLinesKept& kept)
{
    QString note;
    const LateLines& late = kept.late;
    if (kept.added && !late.lines.isEmpty()) {
        QStringList named;
        for (const int number : late.numbers)
            named.append(QString::number(number));
        QString list = named.join(QStringLiteral(", "));
        if (late.others > 0) {
            const QString others = late.others == 1
                ? inLanguage(language, "1 other line", "1 línea más")
                : inLanguage(language, "%1 other lines", "%1 líneas más").arg(late.others);
            list = list.isEmpty() ? others : list + inLanguage(language, " and ", " y ") + others;
        }
        note += inLanguage(language,
            " Pairs another program wrote during the rewrite were kept at the end of the file: %1.",
            " Pares que otro programa escribió durante la reescritura se conservaron al final del archivo: %1.")
                    .arg(list);
    }
    if (!kept.added)
        note += inLanguage(language, " The lines another program wrote during the rewrite could not be added (%1).",
            " No se pudieron añadir las líneas que otro programa escribió durante la reescritura (%1).")
                    .arg(fileFailureReason(language, path, kept.errorText));
    if (late.brokenTail)
        note += inLanguage(language, " A broken last line another program left during the rewrite was not added.",
            " No se añadió una última línea rota que otro programa dejó durante la reescritura.");
    if (kept.copyPath.isEmpty())
        return note;
    if (kept.copyError.isEmpty())
        note += inLanguage(
            language, " The old file as it ended is in %1.", " El archivo anterior tal como terminó está en %1.")
                    .arg(QDir::toNativeSeparators(kept.copyPath));
    else
        note += inLanguage(language, " No copy of the old file could be made (%1).",
            " No se pudo hacer una copia del archivo anterior (%1).")
                    .arg(fileFailureReason(language, kept.copyPath, kept.copyError));
    return note;
}

} // namespace

void Frm_Vistrel::Cmd_ReWriteInventory_Click()
{
    if (refuseWhileStoreBusy()) {
        InventoryUpdateContinue = false;
        return;
    }
    // Its yields must not let a save, a load or a second rewrite in.
    platform::BusyGuard busy(StoreBusy);

    InventoryUpdateContinue = true;
    Frm_Notice& notice = Forms::Notice();
    notice.captionFrom(TextNr::RewriteNotice, [this](int number) { return Translate(LanguageNumber, number); });
    WriteSortedFlag = true;
    notice.exec();
    if (!InventoryUpdateContinue) {
        WriteSortedFlag = false;
        return;
    }

    RewriteInventoryInProgress = true;
    ExtendCommentOK = false;
    LowAddPopupFlag = false;
    RewriteMode = true;
    setFontSize(Txt_Status, 10);
    Txt_Status->setText(Translate(LanguageNumber, TextNr::WritingPleaseWait));
    QCoreApplication::processEvents();

    const Settings options = Settings::current();
    const bool fileOutput = !fileOutputOff(Filepath) && !options.noPath();
    const QString folder = options.filePath();
    const QString path = resolveInventoryFile(folder).path;
    const auto problem
        = [this](const QString& reason) { return ownText(LanguageNumber, OwnText::InventoryNotRewritten).arg(reason); };
    // One box for the run: the operator may free space or a lock and retry.
    const auto retry = [this](const QString& text) {
        return platform::messageBox(text + CRLF + CRLF + ownText(LanguageNumber, OwnText::ClickRetry),
                   platform::MsgButtons::RetryCancel, platform::MsgIcon::Critical,
                   Translate(LanguageNumber, TextNr::ReplaceWarningTitle))
            == platform::MsgAnswer::Retry;
    };

    QString failure;
    std::optional<OldInventory> old;
    if (fileOutput) {
        // Read whole before anything changes: lines the table lacks come from it.
        for (;;) {
            QString reason;
            old = readOldInventory(path, &reason);
            // Its lines would be carried into the new file cut apart.
            if (old && old->exists && isUtf16Text(old->bytes)) {
                old.reset();
                reason = utf16FileReason(LanguageNumber, path);
            }
            if (old || !retry(problem(reason))) {
                if (!old)
                    failure = problem(reason);
                break;
            }
        }
    }

    // A line another station appended after the load is newer than the
    // slot that the load filled: it is kept, as a save to the file only is.
    std::vector<int> keptFromFile;
    if (old && old->exists) {
        for (const int number : numbersLastWrittenIn(*old, m_foreignAppends.since(path, old->bytes))) {
            if (std::as_const(InventoryTable)[number].HeldThisRun) {
                InventoryTable[number].SupersededByFile = true;
                keptFromFile.push_back(number);
            }
        }
    }

    SortedInventory sorted;
    if (failure.isEmpty()) {
        const RewriteSettings settings { options.maxSphere(), options.maxCylinder(), options.maxAdd(), options.minAdd(),
            options.addMinus(), options.addPlus() };
        sorted = buildSortedInventory(
            InventoryTable, old ? *old : OldInventory::none(), settings, options.readFileIntoMemory(), [this] {
                Txt_Status->setText(Translate(LanguageNumber, TextNr::WritingPleaseWait));
                QCoreApplication::processEvents();
            });
    }

    QString markerNote;
    // Of lines other stations appended while the new file took the old one's place.
    QString lateNote;
    bool lateTrouble = false;
    if (failure.isEmpty() && fileOutput) {
        const QString stamp = regionalBackupStamp(platform::now());
        bool backupDone = !old->exists;
        const auto refuseChanged = [&] {
            failure = problem(ownText(LanguageNumber, OwnText::ChangedSinceRead));
            // The exit runs it too, and ends before the status line is seen.
            platform::messageBox(failure, platform::MsgButtons::Ok, platform::MsgIcon::Critical,
                Translate(LanguageNumber, TextNr::ReplaceWarningTitle));
        };
        for (;;) {
            // Taken before the check: a line another station appends after
            // it goes into the old file, where it is read after the rename.
            platform::HeldFile held;
            QString heldReason;
            if (old->exists && !held.open(platform::resolvePath(path), &heldReason)
                && QFileInfo::exists(platform::resolvePath(path))) {
                if (!retry(problem(heldReason))) {
                    failure = problem(heldReason);
                    break;
                }
                continue;
            }
            // The new file holds only what was read: lines written since
            // would be lost, and a retry would build the same file again.
            if (inventoryChangedSince(path, *old)) {
                refuseChanged();
                break;
            }
            const RewriteFileResult written = replaceInventoryFile(path, folder + QStringLiteral("total_Inventory.txt"),
                !backupDone, sorted.bytes, stamp, &held, old->bytes.size());
            backupDone = backupDone || !written.backupPath.isEmpty();
            if (written.changed) {
                refuseChanged();
                break;
            }
            if (written.ok) {
                // The late lines are left to count as another program's:
                // they are newer than what the table holds of their numbers.
                m_foreignAppends.knownWhole(path, sorted.bytes);
                if (!written.lateError.isEmpty()) {
                    lateTrouble = true;
                    lateNote = inLanguage(LanguageNumber,
                        " What another program wrote to the old file during the rewrite could not be read (%1).",
                        " No se pudo leer lo que otro programa escribió en el archivo anterior durante la "
                        "reescritura (%1).")
                                   .arg(fileFailureReason(LanguageNumber, path, written.lateError));
                } else if (!written.lateBytes.isEmpty()) {
                    const LateLinesKept kept = keepLateLines(path, old->bytes, written.lateBytes);
                    lateTrouble = !kept.added || kept.late.brokenTail;
                    lateNote = lateLinesNote(LanguageNumber, path, kept);
                }
                // As for the refusal: the exit's status line is gone at once.
                if (lateTrouble)
                    platform::messageBox(lateNote.trimmed(), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                        Translate(LanguageNumber, TextNr::ReplaceWarningTitle));
                break;
            }
            const QString why = withFileNamed(
                written.failedPath, fileFailureReason(LanguageNumber, written.failedPath, written.reason));
            if (!retry(problem(why))) {
                failure = problem(why);
                break;
            }
        }
        // Before the marker goes: a power cut between the two leaves it,
        // and the next start asks for the sort again.
        if (const QString kept = failure.isEmpty() ? keepStoredUpdateNumber() : QString(); !kept.isEmpty()) {
            lateTrouble = true;
            lateNote += kept;
            // The exit runs it too, and ends before the status line is seen.
            platform::messageBox(kept.trimmed(), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
                Translate(LanguageNumber, TextNr::ReplaceWarningTitle));
        }
        QString reason;
        const QString marker = folder + QStringLiteral("Need_sort.flg");
        if (failure.isEmpty() && !deleteSortMarker(marker, &reason))
            markerNote = ownText(LanguageNumber, OwnText::SortMarkerNotDeleted)
                             .arg(fileFailureReason(LanguageNumber, marker, reason));
    }

    if (failure.isEmpty() && !keptFromFile.empty()) {
        QStringList numbers;
        for (const int number : keptFromFile)
            numbers.append(QString::number(number));
        markerNote += inLanguage(LanguageNumber, " Pairs kept as another program wrote them after the load: %1.",
            " Pares conservados tal como otro programa los escribió después de la carga: %1.")
                          .arg(numbers.join(QStringLiteral(", ")));
    }

    markerNote += lateNote;

    QCoreApplication::processEvents();
    RewriteMode = false;
    setFontSize(Txt_Status, 12);
    // The screen as saving the last slot leaves it: on the next number.
    int last = 0;
    for (int number = ::InventoryTable::MaxEntries; number >= 1 && last == 0; --number) {
        // Read only: a slot asked for to change is made, and these are looked at.
        if (std::as_const(InventoryTable)[number].Occupied)
            last = number;
    }
    // A pair keyed, or read while the notice was up, and not saved stays on
    // screen: showing the next number would drop it unasked.
    if (last > 0 && failure.isEmpty() && !unsavedPairOnScreen()) {
        const int next = std::min(last + 1, int(::InventoryTable::MaxEntries));
        Txt_InventoryNr->setText(RemSpace(strForm(next)));
        DisplayRecord(next);
    }

    if (!failure.isEmpty()) {
        showStatusRefusal(failure);
    } else if (sorted.errors > 0) {
        setBackColor(Txt_Status, QColor(255, 255, 128));
        Txt_Status->setText(strForm(sorted.errors) + Translate(LanguageNumber, TextNr::RewriteErrors) + markerNote);
    } else {
        // A line left out, or one that could not be added, is not passed over on white.
        setBackColor(Txt_Status, lateTrouble ? QColor(255, 255, 128) : QColor(255, 255, 255));
        Txt_Status->setText(strForm(sorted.written) + Translate(LanguageNumber, TextNr::RecordsWritten) + markerNote);
    }
    RewriteInventoryInProgress = false;
    ExtendCommentOK = true;
    if (failure.isEmpty())
        InventoryChanged = false;
    LowAddPopupFlag = true;
    WriteSortedFlag = false;
}

QString Frm_Vistrel::lastUpdateNumberToKeep() const
{
    return m_lastUpdateInFile.value_or(Settings::current().lastUpdateNrText());
}

QString Frm_Vistrel::keepStoredUpdateNumber()
{
    if (!m_lastUpdateInFile)
        return {};
    // Stored: every later save of the options names the number.
    m_lastUpdateInFile.reset();
    const QString number = Settings::current().lastUpdateNrText();
    const QString path = optionsFilePath(OptionsFileLocation);
    // Only this field changes: settings applied in this run but never saved
    // stay out of the file, as they do at the exit.
    std::optional<OptionsFileContent> content = readOptionsFile(path);
    QString why;
    if (!content || content->fieldsInFile < kOptionsFieldCount || content->cutShort) {
        why = optionsNotSavedText(LanguageNumber, path, ownText(LanguageNumber, OwnText::NotReadWhole));
    } else {
        content->line.lastUpdateNumber = number;
        if (const OptionsWriteResult written = writeOptionsFile(path, content->line); !written.ok)
            why = optionsNotSavedText(LanguageNumber, path, written.reason);
    }
    if (why.isEmpty())
        return {};
    return QStringLiteral(" ") + ownText(LanguageNumber, OwnText::EarlierLastUpdateKept).arg(why, number.trimmed());
}

void Frm_Vistrel::connectRewriteCommands()
{
    connect(Cmd_ReWriteInventory, &QPushButton::clicked, this, &Frm_Vistrel::Cmd_ReWriteInventory_Click);
    connect(TransferToTallyra, &QAction::triggered, this, &Frm_Vistrel::TransferToTallyra_Click);
    connect(LoadDeletedInventory, &QAction::triggered, this, &Frm_Vistrel::LoadDeletedInventory_Click);
    connect(RemoveReadersFromInventory, &QAction::triggered, this, &Frm_Vistrel::RemoveReadersFromInventory_Click);
}
