/*
 * Prints the label of the pair shown on the entry screen, from the button press to the message
 * about its outcome. The print command remembers the inventory number, waits for a reading, checks
 * the lens values, settles the progressive mark and the warnings, then chooses paper and style and
 * calls printLayout. Its waits and questions let events through, so pairOnScreen is read afresh at
 * each step and the remembered number is compared again. After a success the pair is kept in
 * printedLabel, which the next print compares with the screen to notice a second label of the same
 * reading.
 */
#include "entry/Frm_Vistrel.h"

#include "entry/screen_colors.h"
#include "options/settings.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/printers.h"
#include "printing/paper_lookup.h"
#include "printing/print_rules.h"
#include "printing/printer_sink.h"
#include "store/number_forms.h"
#include "texts/own_texts.h"
#include "texts/text_numbers.h"

bool Frm_Vistrel::stillOnNumber(const QString& number)
{
    if (pairOnScreen().InventoryNr == number)
        return true;
    // The waits and questions let the screen move on; a label then would
    // carry a pair nobody confirmed.
    showStatusRefusal(ownText(LanguageNumber, OwnText::NumberChanged).arg(number));
    return false;
}

// True when a label may be printed now; each false has put up a message or follows the operator's
// refusal.
bool Frm_Vistrel::awaitLabelReading()
{
    // For a reading to appear, and for the entry to change from the last label.
    constexpr qint64 readingWaitMs = 1000, changeWaitMs = 5000;
    const auto text = [this](int textNumber) { return Translate(LanguageNumber, textNumber); };
    const auto sphereShown = [this] { return pairOnScreen().sphereShown(); };
    PrintTimer = 5;
    // A sphere already on screen passes without a wait; the zero label message appears only when
    // one second has gone by without it.
    if (!sphereShown() && !platform::waitWithEvents(platform::Deadline(readingWaitMs), sphereShown)) {
        platform::messageBox(text(TextNr::ZeroLabel), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
            text(TextNr::ZeroLabelTitle));
        return false;
    }
    PrintTimer = 25;
    // The order of these conditions spares the operator: a first print or a changed reading passes
    // at once, an unchanged one is given five seconds to change, and only then is the question
    // put. An answer other than Yes ends the print.
    if (!FirstTimePrint && MatchLastReading()
        && !platform::waitWithEvents(platform::Deadline(changeWaitMs), [this] { return !MatchLastReading(); })
        && platform::messageBox(text(TextNr::PrintAnywayQuestion), platform::MsgButtons::YesNo, platform::MsgIcon::None,
               text(TextNr::DuplicateLabelTitle))
            != platform::MsgAnswer::Yes)
        return false;
    // Looked at again because the wait and the question above process events, during which the
    // sphere may have been cleared.
    if (!sphereShown()) {
        Txt_Status->setText(QStringLiteral("===> Too Soon. Try Printing Again <==="));
        setBackColor(Txt_Status, QColor(255, 255, 0));
        return false;
    }
    return true;
}

bool Frm_Vistrel::settleProgressive(const QString& number)
{
    const ProgressiveCheck check = progressiveCheck(
        pairOnScreen(), Settings::current(), TypeLensmeter, !Txt_Reading->text().isEmpty(), LtypPosition);
    if (check == ProgressiveCheck::ReadLensType) {
        // LtypPosition counts characters from 1 and mid from 0: position 12 takes the characters
        // at indexes 11 to 13. progressiveCheck gives ReadLensType only for positions of 1 and up,
        // so the start is not negative.
        Ltyp = RawReading[ParseIndex].mid(LtypPosition - 1, 3);
        if (Ltyp == u"PRO")
            Chk_Progressive->setValue(1);
    }
    // No question was put in these cases, so the screen had no time to move on and the number
    // needs no second look.
    if (check != ProgressiveCheck::Ask)
        return true;
    const auto text = [this](int textNumber) { return Translate(LanguageNumber, textNumber); };
    if (platform::messageBox(text(TextNr::ProgressiveQuestion) + u'\r' + text(TextNr::LookAtLensmeterIcon),
            platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation, text(TextNr::TakeNoticeTitle))
        == platform::MsgAnswer::Yes)
        Chk_Progressive->setValue(1);
    // A No leaves the progressive mark as it is and the print goes on; only a changed number stops
    // it here.
    return stillOnNumber(number);
}

bool Frm_Vistrel::confirmMeasurement(const QString& number)
{
    const Settings& settings = Settings::current();
    const MeasurementWarning warning = measurementWarning(pairOnScreen(), settings.minAdd, settings.minAddText);
    // The notes are logged before the text is tested, so they are kept even when there is nothing
    // to ask the operator.
    for (const QString& note : warning.logNotes)
        LogErrorValue(note);
    if (warning.text.isEmpty())
        return true;
    const auto text = [this](int textNumber) { return Translate(LanguageNumber, textNumber); };
    if (platform::messageBox(warning.text + text(TextNr::PrintAnywayOrRemeasure), platform::MsgButtons::OkCancel,
            platform::MsgIcon::Exclamation, text(TextNr::WarningTitle) + text(TextNr::MeasuredImproperly))
        != platform::MsgAnswer::Ok)
        return false;
    return stillOnNumber(number);
}

void Frm_Vistrel::showLabelOutcome(LabelOutcome outcome, const QString& number)
{
    // Only a printed label becomes the one to compare with. After a refusal the older snapshot
    // stays, so the next attempt is not taken for a duplicate of a label that never came out.
    if (outcome == LabelOutcome::Printed) {
        Lbl_PrintSuccess->setText(number + QStringLiteral(" printed successfully..."));
        SaveLastReading();
        FirstTimePrint = false;
        return;
    }
    Lbl_PrintSuccess->clear();
    // For this outcome the success line is emptied and no failure text is set here.
    if (outcome == LabelOutcome::BarFieldNotCarried)
        return;
    // The uncut lenses' right label may be out while the left one is not.
    const bool rightTaken = m_labelPrinter.sink().jobsTaken() > 0;
    const QString printer = platform::currentPrinterName();
    const std::optional<platform::PrinterPaper> paper = platform::currentPaper();
    // The first case that fits gives the text, so the order counts: a bar code off the page comes
    // before the printer's state, and a missing printer name before a half printed pair. With an
    // installed printer that took the right label and refused the left, LeftLensNotTaken is
    // reached before LabelNotTaken.
    const QString failure = outcome == LabelOutcome::BarCodeOffPage
        ? ownText(LanguageNumber, rightTaken ? OwnText::LeftLensBarCodeOffPage : OwnText::BarCodeOffPage)
              .arg(number, paper ? paper->name : QString())
        : printer.isEmpty() ? ownText(LanguageNumber, OwnText::NoPrinter).arg(number)
        : rightTaken        ? ownText(LanguageNumber, OwnText::LeftLensNotTaken).arg(number, printer)
        : platform::currentPrinterInstalled()
        ? ownText(LanguageNumber, OwnText::LabelNotTaken).arg(number, printer)
        : ownText(LanguageNumber, OwnText::PrinterNotInstalled).arg(number, printer);
    Lbl_PrintSuccess->setText(failure);
    showStatusRefusal(failure);
}

void Frm_Vistrel::SaveLastReading()
{
    // Without a sphere the previous snapshot stays in place.
    const PairValues pair = pairOnScreen();
    if (pair.sphereShown())
        printedLabel = printedLabelOf(pair);
}

bool Frm_Vistrel::MatchLastReading()
{
    // Both sides went through printedLabelOf, so a pair that differs only in its comment, initials
    // or PD still matches.
    return printedLabelOf(pairOnScreen()) == printedLabel;
}

void Frm_Vistrel::Cmd_PrintSelection_Click()
{
    // Held through the whole command, because the waits and message boxes below process events and
    // could bring a second print in here.
    platform::BusyGuard guard(PrintBusy);
    if (!guard) {
        // Asked for again from a window shown meanwhile, say, or by a reading.
        showStatusRefusal(ownText(LanguageNumber, OwnText::LabelPrintBusy));
        return;
    }
    // Taken once, before the first wait; the later checks compare the screen with this text.
    const QString number = pairOnScreen().InventoryNr;
    if (!awaitLabelReading() || !stillOnNumber(number))
        return;
    if (const std::optional<QString> fault = unprintableLens(pairOnScreen(), LanguageNumber)) {
        showStatusRefusal(ownText(LanguageNumber, OwnText::LensValueNotNumber).arg(number, *fault));
        return;
    }
    Txt_Status->clear();
    setBackColor(Txt_Status, QColor(255, 255, 255));
    if (!settleProgressive(number) || !confirmMeasurement(number))
        return;

    PaperID = GetPaperID(PrinterFormName);
    // A paper the printer lacks leaves its paper as it was.
    platform::setCurrentPaperSize(PaperID);
    // With no style chosen printLayout is not called, and the outcome is reported as NotTaken.
    const std::optional<LabelStyle> style = labelStyle(Settings::current());
    const LabelOutcome outcome = style ? printLayout(*style) : LabelOutcome::NotTaken;

    // Whatever happened, the automatic print does not try this number again
    // at every parse; the operator prints it again by hand.
    LastPrinted = toInteger16(leadingNumber(number)).value_or(-1);
    showLabelOutcome(outcome, number);
}
