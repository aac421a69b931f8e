#include "entry/Frm_Vistrel.h"

#include "app/forms.h"
#include "entry/screen_colors.h"
#include "options/settings.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/line_append.h"
#include "platform/text_file.h"
#include "store/file_output.h"
#include "store/inventory_file.h"
#include "store/inventory_record.h"
#include "store/merge_replacements.h"
#include "store/number_forms.h"
#include "store/placed_numbers.h"
#include "store/record_lines.h"
#include "store/save_rules.h"
#include "store/sorted_rewrite.h"
#include "store/text_helpers.h"
#include "store/torn_tail.h"
#include "texts/own_texts.h"
#include "texts/text_numbers.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace {

const QString kSaved = QStringLiteral(" saved successfully...");
const QString kProcessed = QStringLiteral(" Processed successfully...");

// Whether a line placing `number` starts between `from`, where the file
// ended when the save looked for a stored pair, and `to`, where this save's
// line went: another station saved the same number at the same moment.
bool savedMeanwhile(const QString& path, qint64 from, qint64 to, int number)
{
    QFile file(path);
    if (from < 0 || to <= from || !file.open(QIODevice::ReadOnly))
        return false;
    // A torn line mended after the look is no line of its own.
    qint64 start = from;
    if (start > 0 && file.seek(start - 1) && file.read(1) != "\n") {
        while (start < to && file.read(1) != "\n")
            ++start;
        ++start;
    }
    if (start >= to || !file.seek(start))
        return false;
    return PlacedNumbers::of(file.read(to - start), start).places(number);
}

} // namespace

SaveOutcome Frm_Vistrel::Cmd_SaveClear_Click(SaveRequest request)
{
    if (refuseWhileStoreBusy())
        return SaveOutcome::Busy;
    const SaveOutcome outcome = saveRecord(request);
    forgetSaveWordsAfter(outcome);
    return outcome;
}

SaveOutcome Frm_Vistrel::saveDuringRewrite()
{
    return saveRecord(SaveRequest::Rewrite);
}

std::optional<QString> Frm_Vistrel::storedPairStamp(double number) const
{
    const auto slotNumber = toInteger16(number);
    if (!slotNumber || !::InventoryTable::isSlot(*slotNumber))
        return std::nullopt;
    const InventorySlot& slot = InventoryTable[*slotNumber];
    if (!slot.Occupied) {
        // Saved in this run while the table was not kept, not loaded, or
        // saved by another station since the load: only the file holds it.
        if (slot.SupersededByFile || (!slot.HeldThisRun && pairOnlyInFile(*slotNumber)))
            return QString();
        return std::nullopt;
    }
    return QStringList { slot.Date, slot.Time }.join(u' ').trimmed();
}

bool Frm_Vistrel::pairOnlyInFile(int number) const
{
    // With file output off no line is written over it, and the rewrite
    // touches no file.
    if (fileOutputOff(Filepath) || Settings::current().noPath())
        return false;
    const PlacedNumbers* placed = m_placedNumbers.of(resolveInventoryFile(Filepath).path);
    return placed && !numbersStoredOnlyInFile(*placed, InventoryTable, number, number).empty();
}

bool Frm_Vistrel::lastWrittenByAnotherProgram(int number) const
{
    const QString path = resolveInventoryFile(Filepath).path;
    const auto bytes = platform::readFileBytes(path);
    if (!bytes)
        return false;
    const OldInventory old = oldInventoryFromBytes(*bytes);
    const std::vector<int> numbers = numbersLastWrittenIn(old, m_foreignAppends.since(path, old.bytes));
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

double Frm_Vistrel::highestLoaded() const
{
    // As the start-up sets the loader's range.
    const double highest = std::min(Settings::current().maxNrLocations(), double(::InventoryTable::MaxEntries));
    return toInteger32(highest).value_or(0);
}

SaveState Frm_Vistrel::saveState(SaveRequest request) const
{
    const Settings settings = Settings::current();
    SaveState state;
    state.request = request;
    state.FormStartup = FormStartup;
    state.KeyboardNoSave = KeyboardNoSave;
    state.SingleLensSeen = SingleLensSeen;
    state.RewriteInventoryInProgress = RewriteInventoryInProgress;
    state.left = { LeftSphere, LeftCylinder, LeftAxis, LeftADD };
    state.right = { RightSphere, RightCylinder, RightAxis, RightADD };
    for (std::size_t i = 0; i < state.leftStars.size(); ++i) {
        state.leftStars[i] = Visible(Lbl_StarL[i]);
        state.rightStars[i] = Visible(Lbl_StarR[i]);
    }
    state.inventoryNr = leadingNumber(Txt_InventoryNr->text());
    state.lowestAllowed = settings.lowestAllowedNumber();
    state.highestLoaded = highestLoaded();
    state.lineWanted = !fileOutputOff(Filepath) && !settings.noPath();
    state.storedPairStamp = storedPairStamp(state.inventoryNr);
    return state;
}

SaveOutcome Frm_Vistrel::saveRecord(SaveRequest request)
{
    // Its boxes let the timer and the bar-code window ask again meanwhile;
    // a second run would save the same pair twice.
    platform::BusyGuard running(m_saveRunning);
    if (!running)
        return SaveOutcome::Busy;
    const Settings settings = Settings::current();

    CommentTagged = false;
    // Another station's line for this number after this size came too late
    // for the question below.
    const qint64 sizeAtLook = QFileInfo(resolveInventoryFile(Filepath).path).size();
    const SaveState state = saveState(request);
    const SaveDecision decision = decideSave(state);
    if (decision.clearFormStartup)
        FormStartup = false;
    if (decision.clearKeyboardNoSave)
        KeyboardNoSave = false;
    if (decision.verdict == SaveDecision::Verdict::EndSilently)
        return SaveOutcome::Dropped;
    if (decision.verdict == SaveDecision::Verdict::Refuse) {
        const int language = languageInForce();
        if (decision.refusalText)
            showStatusRefusal(Translate(LanguageNumber, decision.refusalText));
        else if (decision.numberRefusal == SaveDecision::NumberRefusal::TooHigh)
            showStatusRefusal(numberTooHighText(language, QString::number(int(state.highestLoaded))));
        else
            showStatusRefusal(numberTooLowText(language));
        return SaveOutcome::Refused;
    }

    const QString comment = cleanFieldText(Txt_comment->text());
    Txt_comment->setText(comment);

    if (decision.askClearGlass) {
        const auto answer
            = platform::messageBox(Translate(LanguageNumber, TextNr::ClearGlassQuestion), platform::MsgButtons::YesNo,
                platform::MsgIcon::Question, Translate(LanguageNumber, TextNr::ClearGlassTitle));
        if (answer != platform::MsgAnswer::Yes)
            return SaveOutcome::Declined;
    }
    if (decision.askReplace) {
        const int language = languageInForce();
        const QString number = RemSpace(strForm(state.inventoryNr));
        const auto answer = platform::messageBox(replaceStoredPairQuestion(language, number, *state.storedPairStamp),
            platform::MsgButtons::YesNo, platform::MsgIcon::Question, replaceStoredPairTitle(language));
        if (answer != platform::MsgAnswer::Yes)
            return SaveOutcome::Declined;
    }

    bool lineWritten = false;
    std::optional<int> savedTwice; // the number, saved by another station too at the same moment
    QString tailMended; // the load would say it; a save must too
    std::optional<InventoryRecord> record;
    if (!fileOutputOff(Filepath)) {
        // The tag once: a retry writes the same line, tag included.
        std::optional<QString> tag;
        for (;;) {
            Txt_RightSE->clear();
            Txt_LeftSE->clear();
            if (Txt_AddL->text().isEmpty() && Txt_AddR->text().isEmpty())
                Chk_Bi_Trifocal->setValue(0);
            RecordValues values;
            values.InventoryNr = Txt_InventoryNr->text();
            values.LeftSphere = LeftSphere;
            values.LeftCylinder = LeftCylinder;
            values.LeftAxis = LeftAxis;
            values.LeftADD = LeftADD;
            values.RightSphere = RightSphere;
            values.RightCylinder = RightCylinder;
            values.RightAxis = RightAxis;
            values.RightADD = RightADD;
            values.Sunglasses = Chk_Sunglasses->value();
            values.Reading = Chk_Reading->value();
            values.Scratched = Chk_Scratched->value();
            values.Progressive = Chk_Progressive->value();
            values.BiTrifocal = Chk_Bi_Trifocal->value();
            if (Chk_Small->value())
                values.Size = QStringLiteral("S");
            if (Chk_Medium->value())
                values.Size = QStringLiteral("M");
            if (Chk_Large->value())
                values.Size = QStringLiteral("L");
            if (!Txt_PD->text().isEmpty())
                values.Size = Txt_PD->text();
            const std::pair<CheckBox*, const char*> genders[]
                = { { Chk_Either, "0" }, { Chk_Female, "1" }, { Chk_Male, "2" }, { Chk_Child, "3" } };
            for (const auto& [box, digit] : genders) {
                if (box->value())
                    GenderCode = QString::fromLatin1(digit);
            }
            const double number = leadingNumber(Txt_InventoryNr->text());
            if (RewriteMode && ::InventoryTable::isSlot(qint64(std::nearbyint(number)))) {
                const InventorySlot& slot = InventoryTable[qint64(std::nearbyint(number))];
                values.Date = slot.Date;
                values.Time = slot.Time;
            } else {
                const QDateTime now = platform::now();
                values.Date = platform::regionalShortDate(now.date());
                values.Time = platform::regionalLongTime(now.time());
            }
            GenderCode = strForm(leadingNumber(GenderCode) + 10 * leadingNumber(Txt_RejectedNr->text()));
            values.GenderCode = toInteger32(leadingNumber(GenderCode)).value_or(0);
            values.Comment = comment;
            if (!tag)
                tag = ExtendCommentField(comment);
            values.Tag = *tag;
            record = buildInventoryRecord(values);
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

            if (settings.noPath())
                break;
            const QString path = resolveInventoryFile(Filepath).path;
            // A line torn by an earlier crash would swallow this one.
            const TailRepair repair = repairTornTail(path);
            QString error = repair.kind == TailRepair::Failed ? repair.errorText : QString();
            if (repair.kind == TailRepair::Cut || repair.kind == TailRepair::Completed)
                tailMended = tailRepairText(repair, languageInForce());
            // A Windows-1252 line would spoil it for the editor that wrote it.
            const bool utf16 = repair.kind == TailRepair::Utf16;
            if (utf16)
                error = utf16FileReason(languageInForce(), path);
            if (error.isEmpty()) {
                const auto appended = platform::appendLines(path, { record->line() });
                error = appended.errorText;
                lineWritten = appended.ok;
                if (lineWritten) {
                    m_foreignAppends.ownAppend(path, appended.startedAt, platform::encodeLines({ record->line() }));
                    const auto own = toInteger16(leadingNumber(Txt_InventoryNr->text()));
                    if (!decision.askReplace && own && savedMeanwhile(path, sizeAtLook, appended.startedAt, *own))
                        savedTwice = own;
                }
            }
            if (lineWritten) {
                InventoryChanged = true;
                break;
            }
            if (!askRetryAfterWriteFailure(path, error, utf16))
                return SaveOutcome::WriteFailed;
        }

        const auto slotNumber = toInteger16(leadingNumber(Txt_InventoryNr->text()));
        if (settings.readFileIntoMemory() && slotNumber && ::InventoryTable::isSlot(*slotNumber)) {
            if (auto slot = slotFromRecord(*record)) {
                InventorySlot& stored = InventoryTable[*slotNumber];
                slot->ErrorFlag = RewriteMode ? stored.ErrorFlag : false;
                stored = std::move(*slot);
            }
        } else if (lineWritten && slotNumber && ::InventoryTable::isSlot(*slotNumber)) {
            // The slot keeps an older record, or none: the sorted rewrite must
            // take this number's line from the file.
            InventoryTable[*slotNumber].SupersededByFile = true;
        }
    }

    SaveAsLast();

    Txt_PD->clear();
    resetKeypadForNewPair();
    Chk_Sunglasses->setValue(0);
    Chk_Scratched->setValue(0);
    Chk_Small->setValue(0);
    Chk_Medium->setValue(1);
    Chk_Large->setValue(0);
    Chk_Reading->setValue(0);
    Chk_Bi_Trifocal->setValue(0);
    Chk_Progressive->setValue(0);
    Txt_comment->setText(QString());
    for (const auto& [box, variable] : lensPairs()) {
        box->clear();
        setBackColor(box, LightGrey());
        variable->clear();
    }
    setBackColor(Txt_Status, QColor(255, 255, 255));
    Txt_Status->setText(Translate(LanguageNumber, TextNr::NoErrors));
    for (Label* star : Lbl_StarL)
        star->hide();
    for (Label* star : Lbl_StarR)
        star->hide();
    Txt_Prior_Reading->setText(Txt_Reading->text());
    // Only a line on the disk is reported as saved.
    Lbl_Success->setText(Txt_InventoryNr->text() + (lineWritten ? kSaved : kProcessed));
    Txt_Reading->setText(QString());
    forgetParseBuffer();

    Txt_InventoryNr->setText(RemSpace(strForm(leadingNumber(Txt_InventoryNr->text()) + 1)));
    // After the next number is shown, which sets the status line anew.
    if (!tailMended.isEmpty())
        Txt_Status->setText(tailMended);
    LeftSphere.clear();
    if (savedTwice) {
        const int language = languageInForce();
        const QString text = inLanguage(language,
            "Another station saved a pair under number %1 at the same moment. Total_Inventory.txt holds both, and "
            "the next start shows the pair just saved here. Look for the other pair and its label, and save it "
            "again under a free number.",
            "Otro puesto guardó un par con el número %1 en el mismo momento. Total_Inventory.txt guarda los dos, y "
            "el próximo inicio muestra el par recién guardado aquí. Busque el otro par y su etiqueta, y guárdelo "
            "de nuevo con un número libre.")
                                 .arg(*savedTwice);
        Txt_Status->setText(text);
        platform::messageBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
            inLanguage(language, "Number saved twice", "Número guardado dos veces"));
    }
    return lineWritten ? SaveOutcome::Saved : SaveOutcome::ClearedWithoutFile;
}

bool Frm_Vistrel::askRetryAfterWriteFailure(const QString& path, const QString& reason, bool reasonWorded)
{
    const Settings settings = Settings::current();
    // Texts 324 to 328 speak of a missing folder; with the folder there the
    // operator must hear the real reason, a full disk or a locked file.
    if (DirectoryExists(Filepath)) {
        const int language = languageInForce();
        Lbl_Success->setText(pairNotSavedLabel(language));
        return platform::messageBox(
                   pairNotSavedText(language, path, reasonWorded ? reason : fileFailureReason(language, path, reason)),
                   platform::MsgButtons::AbortRetryIgnore, platform::MsgIcon::Critical, pairNotSavedTitle(language))
            == platform::MsgAnswer::Retry;
    }
    Lbl_Success->setText(Translate(LanguageNumber, TextNr::NoSaveDirectory));
    const QString text = Translate(LanguageNumber, TextNr::NoDirectoryNamed) + settings.filePath() + CRLF + reason
        + CRLF + Translate(LanguageNumber, TextNr::ChangePath) + CRLF + Translate(LanguageNumber, TextNr::ClickRetry);
    return platform::messageBox(text, platform::MsgButtons::AbortRetryIgnore, platform::MsgIcon::Critical,
               Translate(LanguageNumber, TextNr::DirectoryRequest))
        == platform::MsgAnswer::Retry;
}
