#include "entry/Frm_Vistrel.h"

#include "app/forms.h"
#include "entry/screen_colors.h"
#include "options/Frm_GetOptions.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/line_append.h"
#include "store/inventory_file.h"
#include "store/inventory_record.h"
#include "store/number_forms.h"
#include "store/torn_tail.h"

#include <cmath>

namespace {

constexpr int kNoErrorsText = 34;
constexpr int kClearGlassQuestion = 129;
constexpr int kClearGlassTitle = 130;
constexpr int kLeftSphereBlank = 243;
constexpr int kRightSphereBlank = 244;
constexpr int kLeftAxisMissing = 245;
constexpr int kLeftCylinderMissing = 246;
constexpr int kRightAxisMissing = 247;
constexpr int kRightCylinderMissing = 248;
constexpr int kRightStarShown = 249;
constexpr int kLeftStarShown = 250;
constexpr int kNoSaveDirectory = 324;
constexpr int kNoDirectoryNamed = 325;
constexpr int kChangePath = 326;
constexpr int kClickRetry = 327;
constexpr int kDirectoryRequest = 328;

const QString kSaved = QStringLiteral(" saved successfully...");
const QString kProcessed = QStringLiteral(" Processed successfully...");
const QString kNumberTooLow = QStringLiteral("Inventory Number too low!");

bool withinQuarter(const QString& text)
{
    return std::fabs(leadingNumber(text)) <= 0.25;
}

} // namespace

SaveOutcome Frm_Vistrel::Cmd_SaveClear_Click()
{
    if (refuseWhileStoreBusy())
        return SaveOutcome::Busy;
    return saveRecord();
}

SaveOutcome Frm_Vistrel::saveDuringRewrite()
{
    return saveRecord();
}

SaveOutcome Frm_Vistrel::saveRecord()
{
    // Its boxes let the timer and the bar-code window ask again meanwhile;
    // a second run would save the same pair twice.
    platform::BusyGuard running(m_saveRunning);
    if (!running)
        return SaveOutcome::Busy;
    Frm_GetOptions& options = Forms::GetOptions();

    CommentTagged = false;
    if (!FormStartup && KeyboardNoSave) {
        KeyboardNoSave = false;
        return SaveOutcome::Dropped;
    }
    const auto refuse = [this](int text) {
        showStatusRefusal(Translate(LanguageNumber, text));
        return SaveOutcome::Refused;
    };
    if (LeftSphere.isEmpty() || (!SingleLensSeen && RightSphere.isEmpty())) {
        if (FormStartup) {
            FormStartup = false;
            return SaveOutcome::Dropped;
        }
        return refuse(LeftSphere.isEmpty() ? kLeftSphereBlank : kRightSphereBlank);
    }
    if (!LeftCylinder.isEmpty() && LeftAxis.isEmpty())
        return refuse(kLeftAxisMissing);
    if (LeftCylinder.isEmpty() && !LeftAxis.isEmpty())
        return refuse(kLeftCylinderMissing);
    if (!RightCylinder.isEmpty() && RightAxis.isEmpty())
        return refuse(kRightAxisMissing);
    if (RightCylinder.isEmpty() && !RightAxis.isEmpty())
        return refuse(kRightCylinderMissing);
    if (!RewriteInventoryInProgress) {
        for (std::size_t i = 0; i < Lbl_StarR.size(); ++i) {
            if (Visible(Lbl_StarR[i]))
                return refuse(kRightStarShown);
            if (Visible(Lbl_StarL[i]))
                return refuse(kLeftStarShown);
        }
        // The loader skips a number below the lowest allowed one, so a line
        // written under it would vanish at the next load and rewrite.
        const double number = leadingNumber(Txt_InventoryNr->text());
        if (number < 1 || number < leadingNumber(options.Txt_LowestAllowedNumber->text())) {
            showStatusRefusal(kNumberTooLow);
            return SaveOutcome::Refused;
        }
    }

    const QString comment = cleanFieldText(Txt_comment->text());
    Txt_comment->setText(comment);

    if (!RewriteInventoryInProgress && withinQuarter(LeftSphere) && withinQuarter(RightSphere)
        && withinQuarter(LeftCylinder) && withinQuarter(RightCylinder) && leadingNumber(LeftADD) == 0
        && leadingNumber(RightADD) == 0) {
        const auto answer = platform::messageBox(Translate(LanguageNumber, kClearGlassQuestion),
            platform::MsgButtons::YesNo, platform::MsgIcon::Question, Translate(LanguageNumber, kClearGlassTitle));
        if (answer != platform::MsgAnswer::Yes)
            return SaveOutcome::Declined;
    }

    bool lineWritten = false;
    std::optional<InventoryRecord> record;
    if (Filepath.toUpper() != u"NOFILE") {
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

            if (options.Chk_NOPATH->value() == 1)
                break;
            const QString path = resolveInventoryFile(Filepath).path;
            // A line torn by an earlier crash would swallow this one.
            const TailRepair repair = repairTornTail(path);
            QString error = repair.kind == TailRepair::Failed ? repair.errorText : QString();
            if (error.isEmpty()) {
                const auto appended = platform::appendLines(path, { record->line() });
                error = appended.errorText;
                lineWritten = appended.ok;
            }
            if (lineWritten) {
                InventoryChanged = true;
                break;
            }
            Lbl_Success->setText(Translate(LanguageNumber, kNoSaveDirectory));
            const QString text = Translate(LanguageNumber, kNoDirectoryNamed) + options.Txt_FilePath->text() + CRLF
                + error + CRLF + Translate(LanguageNumber, kChangePath) + CRLF + Translate(LanguageNumber, kClickRetry);
            const auto answer = platform::messageBox(text, platform::MsgButtons::AbortRetryIgnore,
                platform::MsgIcon::Critical, Translate(LanguageNumber, kDirectoryRequest));
            if (answer != platform::MsgAnswer::Retry)
                return SaveOutcome::WriteFailed;
        }

        const auto slotNumber = toInteger16(leadingNumber(Txt_InventoryNr->text()));
        if (options.Chk_ReadFileIntoMemory->value() == 1 && slotNumber && ::InventoryTable::isSlot(*slotNumber)) {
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
    const std::pair<TextBox*, QString*> lenses[] = { { Txt_SphereL, &LeftSphere }, { Txt_CylinderL, &LeftCylinder },
        { Txt_AxisL, &LeftAxis }, { Txt_AddL, &LeftADD }, { Txt_SphereR, &RightSphere },
        { Txt_CylinderR, &RightCylinder }, { Txt_AxisR, &RightAxis }, { Txt_AddR, &RightADD } };
    for (const auto& [box, variable] : lenses) {
        box->clear();
        setBackColor(box, LightGrey());
        variable->clear();
    }
    setBackColor(Txt_Status, QColor(255, 255, 255));
    Txt_Status->setText(Translate(LanguageNumber, kNoErrorsText));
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
    LeftSphere.clear();
    return lineWritten ? SaveOutcome::Saved : SaveOutcome::ClearedWithoutFile;
}
