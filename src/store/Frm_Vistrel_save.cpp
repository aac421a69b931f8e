/*
 * Takes the pair on the entry screen into the inventory: it decides whether the save may go ahead,
 * builds a record from the screen, appends it to the file, passes it to the table and then clears
 * the screen for the next number. The button and the rewrite both end in saveRecord, which returns
 * an outcome for its caller to act on. One snapshot of the screen, flags and settings feeds the
 * decision, and questions are asked before anything is written. A pair that is refused, declined
 * or not written stays on screen, because clearing is the last step.
 */
#include "entry/Frm_Vistrel.h"

#include "entry/screen_colors.h"
#include "options/settings.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "store/file_output.h"
#include "store/inventory_record.h"
#include "store/number_forms.h"
#include "store/record_lines.h"
#include "store/save_rules.h"
#include "store/text_helpers.h"
#include "texts/own_texts.h"
#include "texts/text_numbers.h"

#include <algorithm>
#include <cmath>

SaveOutcome Frm_Vistrel::Cmd_SaveClear_Click(SaveRequest request)
{
    if (refuseWhileStoreBusy())
        return SaveOutcome::Busy;
    // The words kept for a save are dealt with after every outcome of saveRecord, but not when the
    // store was busy, since that click never reached a save.
    const SaveOutcome outcome = saveRecord(request);
    forgetSaveWordsAfter(outcome);
    return outcome;
}

void Frm_Vistrel::connectSaveCommand()
{
    // The lambda drops the checked flag that clicked sends, so the button saves with the default
    // request.
    connect(Cmd_SaveClear, &QPushButton::clicked, this, [this] { Cmd_SaveClear_Click(); });
}

// Goes round the StoreBusy check on purpose: the rewrite command holds that guard itself while it
// runs, so Cmd_SaveClear_Click would answer Busy. The guard inside saveRecord still applies.
SaveOutcome Frm_Vistrel::saveDuringRewrite()
{
    return saveRecord(SaveRequest::Rewrite);
}

// Empty for a number that does not fit 16 bits, as no slot can have it. With file output off the
// store gets an empty path in place of the inventory file.
std::optional<QString> Frm_Vistrel::storedPairStamp(double number) const
{
    const auto slotNumber = toInteger16(number);
    if (!slotNumber)
        return std::nullopt;
    const Settings& settings = Settings::current();
    const bool fileOff = fileOutputOff(Filepath) || settings.noPath;
    return m_store.storedPairStamp(
        *slotNumber, fileOff ? QString() : InventoryStore::fileIn(Filepath), settings.readFileIntoMemory);
}

// The lower of the configured maximum and the table's size, or 0 if that does not convert to a
// whole number. Saves use it as their upper limit, and a load compares its range with it to tell
// whether it covers the whole table.
double Frm_Vistrel::highestLoaded() const
{
    const double highest = std::min(Settings::current().maxNrLocations, double(::InventoryTable::MaxEntries));
    return toInteger32(highest).value_or(0);
}

SaveState Frm_Vistrel::saveState(SaveRequest request) const
{
    const Settings& settings = Settings::current();
    SaveState state;
    state.request = request;
    state.FormStartup = FormStartup;
    state.KeyboardNoSave = KeyboardNoSave;
    state.SingleLensSeen = SingleLensSeen;
    state.RewriteInventoryInProgress = RewriteInventoryInProgress;
    state.pair = m_entry.pair;
    state.leftStars = m_entry.leftStars;
    state.rightStars = m_entry.rightStars;
    state.inventoryNr = leadingNumber(Txt_InventoryNr->text());
    state.lowestAllowed = settings.lowestAllowedNumber;
    state.highestLoaded = highestLoaded();
    state.lineWanted = !fileOutputOff(Filepath) && !settings.noPath;
    // Looks up the number read above, so inventoryNr must be set first.
    state.storedPairStamp = storedPairStamp(state.inventoryNr);
    return state;
}

SaveOutcome Frm_Vistrel::saveRecord(SaveRequest request)
{
    // Separate from StoreBusy: the message boxes below let events run, and a second click on save
    // during one of them must not start another save.
    platform::BusyGuard running(m_store.saving());
    if (!running)
        return SaveOutcome::Busy;

    CommentTagged = false;
    const SaveState state = saveState(request);
    const SaveDecision decision = decideSave(state);
    // Both flags are cleared before the verdict is looked at, so a save that is dropped or refused
    // uses them up as well.
    if (decision.clearFormStartup)
        FormStartup = false;
    if (decision.clearKeyboardNoSave)
        KeyboardNoSave = false;
    if (decision.verdict == SaveDecision::Verdict::EndSilently)
        return SaveOutcome::Dropped;
    if (decision.verdict == SaveDecision::Verdict::Refuse) {
        const int language = languageInForce();
        // A text number of 0 means the refusal is about the inventory number: too high, or else
        // too low.
        if (decision.refusalText)
            showStatusRefusal(Translate(LanguageNumber, decision.refusalText));
        else if (decision.numberRefusal == SaveDecision::NumberRefusal::TooHigh)
            showStatusRefusal(numberTooHighText(language, QString::number(int(state.highestLoaded))));
        else
            showStatusRefusal(numberTooLowText(language));
        return SaveOutcome::Refused;
    }

    // The cleaned comment goes back into its box before the questions, so the operator sees what
    // would be stored, and it stays there if the save is declined.
    const QString comment = cleanFieldText(pairOnScreen().Comment);
    Txt_comment->setText(comment);

    if (decision.askClearGlass) {
        const auto answer
            = platform::messageBox(Translate(LanguageNumber, TextNr::ClearGlassQuestion), platform::MsgButtons::YesNo,
                platform::MsgIcon::Question, Translate(LanguageNumber, TextNr::ClearGlassTitle));
        if (answer != platform::MsgAnswer::Yes)
            return SaveOutcome::Declined;
    }
    // decideSave may ask this only when the snapshot holds a stamp, because the question
    // dereferences it.
    if (decision.askReplace) {
        const int language = languageInForce();
        const QString number = RemSpace(strForm(state.inventoryNr));
        const auto answer = platform::messageBox(replaceStoredPairQuestion(language, number, *state.storedPairStamp),
            platform::MsgButtons::YesNo, platform::MsgIcon::Question, replaceStoredPairTitle(language));
        if (answer != platform::MsgAnswer::Yes)
            return SaveOutcome::Declined;
    }

    bool lineWritten = false;
    QString tailMended; // the load would say it; a save must too
    if (!fileOutputOff(Filepath)) {
        // The tag once: a retry writes the same line, tag included.
        std::optional<QString> tag;
        std::optional<InventoryRecord> record;
        for (;;) {
            // Built anew on each pass, so a retry outside a rewrite carries the time of the retry,
            // while comment and tag stay the same.
            record = recordOnScreen(comment, tag);
            // The load takes no line this long for a record: written, the
            // pair would be lost to the next start.
            if (record->line().size() > RecordLine::LongestRecord) {
                showStatusRefusal(ownText(languageInForce(), OwnText::CommentTooLong));
                return SaveOutcome::Refused;
            }
            // Written, they would come back as "?" at the next start.
            if (const QString outside = charactersOutsideCodePage(record->line()); !outside.isEmpty()) {
                const QString refusal = ownText(languageInForce(), OwnText::CharactersOutsideCodePage);
                showStatusRefusal(refusal.arg(outside));
                return SaveOutcome::Refused;
            }
            // Tested after the length and character checks, so a pair kept without a file must
            // meet the same limits. The loop then ends with lineWritten false.
            if (Settings::current().noPath)
                break;
            const QString path = InventoryStore::fileIn(Filepath);
            const InventoryStore::Appended appended = m_store.appendRecord(path, record->line(), languageInForce());
            if (!appended.tailNote.isEmpty())
                tailMended = appended.tailNote;
            lineWritten = appended.written;
            if (lineWritten) {
                InventoryChanged = true;
                break;
            }
            // Giving up returns before keepSaved, so the table does not take a pair whose line
            // failed to reach the file.
            if (!askRetryAfterWriteFailure(path, appended.reason, appended.reasonWorded))
                return SaveOutcome::WriteFailed;
        }
        // The table takes the saved record, or learns that the file holds a newer one.
        if (const auto slotNumber = toInteger16(leadingNumber(Txt_InventoryNr->text())))
            m_store.keepSaved(*slotNumber, *record, Settings::current().readFileIntoMemory, RewriteMode, lineWritten);
    }

    clearScreenAfterSave(lineWritten, tailMended);
    return lineWritten ? SaveOutcome::Saved : SaveOutcome::ClearedWithoutFile;
}

void Frm_Vistrel::clearScreenAfterSave(bool lineWritten, const QString& tailMended)
{
    SaveAsLast();

    Txt_PD->clear();
    resetKeypadForNewPair();
    for (CheckBox* box :
        { Chk_Sunglasses, Chk_Scratched, Chk_Small, Chk_Large, Chk_Reading, Chk_Bi_Trifocal, Chk_Progressive })
        box->setValue(0);
    Chk_Medium->setValue(1);
    Txt_comment->setText(QString());
    for (const auto& [box, variable] : lensPairs()) {
        box->clear();
        setBackColor(box, LightGrey());
        variable->clear();
    }
    setBackColor(Txt_Status, QColor(255, 255, 255));
    Txt_Status->setText(Translate(LanguageNumber, TextNr::NoErrors));
    lowerAllStars();
    // Copied before the reading box is emptied below.
    Txt_Prior_Reading->setText(Txt_Reading->text());
    // Only a line on the disk is reported as saved.
    Lbl_Success->setText(Txt_InventoryNr->text()
        + (lineWritten ? QStringLiteral(" saved successfully...") : QStringLiteral(" Processed successfully...")));
    Txt_Reading->setText(QString());
    forgetParseBuffer();

    // After saving 41 the screen shows 42.
    Txt_InventoryNr->setText(RemSpace(strForm(leadingNumber(Txt_InventoryNr->text()) + 1)));
    // After the next number is shown, which sets the status line anew.
    if (!tailMended.isEmpty())
        Txt_Status->setText(tailMended);
    LeftSphere.clear();
}

// Also changes the screen: it empties both SE boxes and unticks Chk_Bi_Trifocal when neither eye
// has an ADD. The screen is read again afterwards so that the record sees the cleared tick.
InventoryRecord Frm_Vistrel::recordOnScreen(const QString& comment, std::optional<QString>& tag)
{
    Txt_RightSE->clear();
    Txt_LeftSE->clear();
    if (const PairValues shown = pairOnScreen(); shown.LeftADD.isEmpty() && shown.RightADD.isEmpty())
        Chk_Bi_Trifocal->setValue(0);
    PairValues pair = pairOnScreen();
    // The variables are saved, not the boxes: a zero cylinder's boxes are empty.
    for (std::size_t box = 0; box < 8; ++box)
        pair.lens(box) = m_entry.pair.lens(box);
    pair.Comment = comment;
    // The position in this array is the stored digit: Either 0, Female 1, Male 2, Child 3. If
    // several are marked, the last one wins.
    const PairMark genders[] = { PairMark::Either, PairMark::Female, PairMark::Male, PairMark::Child };
    for (int digit = 0; digit < 4; ++digit) {
        if (pair.mark(genders[digit]))
            GenderCode = QString::number(digit);
    }
    RecordStamp stamp;
    const qint64 number = qint64(std::nearbyint(leadingNumber(Txt_InventoryNr->text())));
    // A rewrite keeps the date and time the slot already has; otherwise sorting would make every
    // pair look newly saved.
    if (RewriteMode && ::InventoryTable::isSlot(number)) {
        stamp.Date = InventoryTable[number].Date;
        stamp.Time = InventoryTable[number].Time;
    } else {
        const QDateTime now = platform::now();
        stamp.Date = platform::regionalShortDate(now.date());
        stamp.Time = platform::regionalLongTime(now.time());
    }
    // The units hold the gender digit and the tens the RejectedNr: Male with RejectedNr 3 gives 2
    // + 10 * 3 = 32.
    GenderCode = strForm(leadingNumber(GenderCode) + 10 * leadingNumber(pair.RejectedNr));
    stamp.GenderCode = toInteger32(leadingNumber(GenderCode)).value_or(0);
    if (!tag)
        tag = ExtendCommentField(comment);
    stamp.Tag = *tag;
    return RecordFields(pair, stamp).record();
}

// True only for Retry. Abort and Ignore both end the save as failed.
bool Frm_Vistrel::askRetryAfterWriteFailure(const QString& path, const QString& reason, bool reasonWorded)
{
    const Settings& settings = Settings::current();
    // Texts 324 to 328 speak of a missing folder; with the folder there the
    // operator must hear the real reason, a full disk or a locked file.
    if (DirectoryExists(Filepath)) {
        const int language = languageInForce();
        Lbl_Success->setText(pairNotSavedLabel(language));
        return platform::messageBox(pairNotSavedText(language, path, reason, reasonWorded),
                   platform::MsgButtons::AbortRetryIgnore, platform::MsgIcon::Critical, pairNotSavedTitle(language))
            == platform::MsgAnswer::Retry;
    }
    Lbl_Success->setText(Translate(LanguageNumber, TextNr::NoSaveDirectory));
    const QString text = Translate(LanguageNumber, TextNr::NoDirectoryNamed) + settings.filePath + CRLF + reason + CRLF
        + Translate(LanguageNumber, TextNr::ChangePath) + CRLF + Translate(LanguageNumber, TextNr::ClickRetry);
    return platform::messageBox(text, platform::MsgButtons::AbortRetryIgnore, platform::MsgIcon::Critical,
               Translate(LanguageNumber, TextNr::DirectoryRequest))
        == platform::MsgAnswer::Retry;
}
