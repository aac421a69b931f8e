#include "entry/Frm_Vistrel.h"

#include "app/forms.h"
#include "options/options_line.h"
#include "options/settings.h"
#include "platform/busy_guard.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "store/Frm_Notice.h"
#include "store/dated_backup.h"
#include "store/file_output.h"
#include "store/number_forms.h"
#include "store/sorted_rewrite.h"
#include "store/text_helpers.h"
#include "texts/own_texts.h"
#include "texts/string_table.h"
#include "texts/text_numbers.h"

#include <QCoreApplication>

#include <utility>

namespace {

QString rewriteProblem(int language, const QString& reason)
{
    return ownText(language, OwnText::InventoryNotRewritten).arg(reason);
}

bool retryRewrite(int language, const QString& text, platform::FileProblem problem)
{
    // One box for the run: the operator may free space or close the file and retry.
    return platform::messageBox(text + QStringLiteral("\r\n\r\n") + retryAdvice(language, problem, RetryOf::Rewrite),
               platform::MsgButtons::RetryCancel, platform::MsgIcon::Critical,
               Translate(language, TextNr::ReplaceWarningTitle))
        == platform::MsgAnswer::Retry;
}

std::optional<OldInventory> readBeforeRewrite(
    const InventoryStore& store, const QString& path, int language, QString& failure)
{
    for (;;) {
        InventoryStore::OldRead read = store.readForRewrite(path, language);
        if (read.old)
            return std::move(read.old);
        if (read.refused || !retryRewrite(language, rewriteProblem(language, read.reason), read.problem)) {
            failure = rewriteProblem(language, read.reason);
            return std::nullopt;
        }
    }
}

// After a rewrite that stored such an update: the options file at
// `optionsPath` now keeps its number. Empty, or what the operator must be told.
[[nodiscard]] QString keepStoredUpdateNumber(
    std::optional<QString>& lastUpdateInFile, const QString& optionsPath, int language)
{
    if (!lastUpdateInFile)
        return {};
    // Stored: every later save of the options names the number.
    lastUpdateInFile.reset();
    const QString number = Settings::current().lastUpdateNrText;
    // Only this field changes: settings applied in this run but never saved
    // stay out of the file, as they do at the exit.
    std::optional<OptionsFileContent> content = readOptionsFile(optionsPath);
    QString why;
    if (!content || content->fieldsInFile < kOptionsFieldCount || content->cutShort) {
        why = optionsNotSavedText(language, optionsPath, ownText(language, OwnText::NotReadWhole));
    } else {
        content->line.lastUpdateNumber = number;
        if (const OptionsWriteResult written = writeOptionsFile(optionsPath, content->line); !written.ok)
            why = optionsNotSavedText(language, optionsPath, written.reason);
    }
    if (why.isEmpty())
        return {};
    return QStringLiteral(" ") + ownText(language, OwnText::EarlierLastUpdateKept).arg(why, number.trimmed());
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

    const Settings& options = Settings::current();
    const bool fileOutput = !fileOutputOff(Filepath) && !options.noPath;
    const QString folder = options.filePath;
    const QString path = InventoryStore::fileIn(folder);

    QString failure;
    std::optional<OldInventory> old;
    // Read whole before anything changes: lines the table lacks come from it.
    if (fileOutput)
        old = readBeforeRewrite(m_store, path, LanguageNumber, failure);

    SortedInventory sorted;
    if (failure.isEmpty()) {
        sorted = buildSortedInventory(
            InventoryTable, old ? *old : OldInventory::none(), slotRules(), options.readFileIntoMemory, [this] {
                Txt_Status->setText(Translate(LanguageNumber, TextNr::WritingPleaseWait));
                QCoreApplication::processEvents();
            });
    }

    QString notes;
    // Of the last update number the options file could not keep.
    bool keptTrouble = false;
    if (failure.isEmpty() && fileOutput)
        failure = writeRewrittenFile(path, folder, *old, sorted.bytes, notes, keptTrouble);
    showRewriteEnd(failure, sorted, notes, keptTrouble);
}

QString Frm_Vistrel::writeRewrittenFile(const QString& path, const QString& folder, const OldInventory& old,
    const QByteArray& bytes, QString& notes, bool& keptTrouble)
{
    const QString stamp = regionalBackupStamp(platform::now());
    bool backupDone = false;
    for (;;) {
        const InventoryStore::Replaced replaced = m_store.replaceForRewrite(
            path, folder + QStringLiteral("total_Inventory.txt"), old, bytes, stamp, backupDone, LanguageNumber);
        backupDone = replaced.backupDone;
        // A retry would meet the same: no box offers one.
        if (replaced.changed || replaced.refused) {
            const QString failure = rewriteProblem(LanguageNumber,
                replaced.refused ? replaced.reason : ownText(LanguageNumber, OwnText::ChangedSinceRead));
            // The exit runs it too, and ends before the status line is seen.
            platform::messageBox(failure, platform::MsgButtons::Ok, platform::MsgIcon::Critical,
                Translate(LanguageNumber, TextNr::ReplaceWarningTitle));
            return failure;
        }
        if (replaced.ok)
            break;
        if (!retryRewrite(LanguageNumber, rewriteProblem(LanguageNumber, replaced.reason), replaced.problem))
            return rewriteProblem(LanguageNumber, replaced.reason);
    }
    // Before the marker goes: a power cut between the two leaves it, and
    // the next start asks for the sort again.
    const QString kept
        = keepStoredUpdateNumber(m_store.lastUpdateInFile(), optionsFilePath(OptionsFileLocation), LanguageNumber);
    QString reason;
    const QString marker = folder + QStringLiteral("Need_sort.flg");
    if (!deleteSortMarker(marker, &reason))
        notes = ownText(LanguageNumber, OwnText::SortMarkerNotDeleted)
                    .arg(fileFailureReason(LanguageNumber, marker, reason));
    if (!kept.isEmpty()) {
        keptTrouble = true;
        notes += kept;
        // The exit runs it too, and ends before the status line is seen.
        platform::messageBox(kept.trimmed(), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
            Translate(LanguageNumber, TextNr::ReplaceWarningTitle));
    }
    return {};
}

void Frm_Vistrel::showRewriteEnd(
    const QString& failure, const SortedInventory& sorted, const QString& notes, bool keptTrouble)
{
    QCoreApplication::processEvents();
    RewriteMode = false;
    setFontSize(Txt_Status, 12);
    // The screen as saving the last slot leaves it: on the next number.
    int last = 0;
    for (int number = ::InventoryTable::MaxEntries; number >= 1 && last == 0; --number) {
        if (InventoryTable[number].Occupied)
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
        Txt_Status->setText(strForm(sorted.errors) + Translate(LanguageNumber, TextNr::RewriteErrors) + notes);
    } else {
        // An update number the options file could not keep is not passed over on white.
        setBackColor(Txt_Status, keptTrouble ? QColor(255, 255, 128) : QColor(255, 255, 255));
        Txt_Status->setText(strForm(sorted.written) + Translate(LanguageNumber, TextNr::RecordsWritten) + notes);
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
    return m_store.lastUpdateInFile().value_or(Settings::current().lastUpdateNrText);
}

void Frm_Vistrel::connectRewriteCommands()
{
    connect(Cmd_ReWriteInventory, &QPushButton::clicked, this, &Frm_Vistrel::Cmd_ReWriteInventory_Click);
    connect(TransferToTallyra, &QAction::triggered, this, &Frm_Vistrel::TransferToTallyra_Click);
    connect(LoadDeletedInventory, &QAction::triggered, this, &Frm_Vistrel::LoadDeletedInventory_Click);
    connect(RemoveReadersFromInventory, &QAction::triggered, this, &Frm_Vistrel::RemoveReadersFromInventory_Click);
}
