#include "entry/Frm_Vistrel.h"

#include "entry/check_rules.h"
#include "entry/lens_rules.h"
#include "entry/screen_colors.h"
#include "options/settings.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/printers.h"
#include "printing/measurement_warning.h"
#include "printing/paper_lookup.h"
#include "printing/printer_sink.h"
#include "store/number_forms.h"
#include "texts/own_texts.h"
#include "texts/text_numbers.h"

#include <algorithm>
#include <array>
#include <utility>

using entry::LensBox;

namespace {

// The two waits: for a reading to appear, and for the entry to change from
// the last label printed.
constexpr qint64 kReadingWaitMs = 1000;
constexpr qint64 kChangeWaitMs = 5000;

double valueOf(const TextBox* box)
{
    return leadingNumber(box->text());
}

// The entry of the last printed label, and the boxes it was read from.
std::array<std::pair<QString*, const TextBox*>, 10> keptTexts(Frm_Vistrel& w)
{
    return { { { &w.SaveTxt_InventoryNr, w.Txt_InventoryNr }, { &w.SaveTxt_SphereL, w.Txt_SphereL },
        { &w.SaveTxt_CylinderL, w.Txt_CylinderL }, { &w.SaveTxt_AxisL, w.Txt_AxisL }, { &w.SaveTxt_AddL, w.Txt_AddL },
        { &w.SaveTxt_SphereR, w.Txt_SphereR }, { &w.SaveTxt_CylinderR, w.Txt_CylinderR },
        { &w.SaveTxt_AxisR, w.Txt_AxisR }, { &w.SaveTxt_AddR, w.Txt_AddR }, { &w.SaveTxt_PD, w.Txt_PD } } };
}

std::array<std::pair<qint16*, const CheckBox*>, 12> keptTicks(Frm_Vistrel& w)
{
    return { { { &w.SaveChk_Sunglasses, w.Chk_Sunglasses }, { &w.SaveChk_Reading, w.Chk_Reading },
        { &w.SaveChk_Progressive, w.Chk_Progressive }, { &w.SaveChk_Bi_Trifocal, w.Chk_Bi_Trifocal },
        { &w.SaveChk_Scratched, w.Chk_Scratched }, { &w.SaveChk_Male, w.Chk_Male }, { &w.SaveChk_Female, w.Chk_Female },
        { &w.SaveChk_Either, w.Chk_Either }, { &w.SaveChk_Child, w.Chk_Child }, { &w.SaveChk_Small, w.Chk_Small },
        { &w.SaveChk_Medium, w.Chk_Medium }, { &w.SaveChk_Large, w.Chk_Large } } };
}

QString text(Frm_Vistrel& w, int number)
{
    return w.Translate(w.LanguageNumber, number);
}

// Ends the print unprinted when the screen moved on to another number.
bool stillOnNumber(Frm_Vistrel& w, const QString& number)
{
    if (w.Txt_InventoryNr->text() == number)
        return true;
    // The waits and questions let the screen move on; a label then would
    // carry a pair nobody confirmed.
    w.showStatusRefusal(ownText(w.LanguageNumber, OwnText::NumberChanged).arg(number));
    return false;
}

// Cmd_PrintSelection_Click's steps; false ends the print unprinted.
bool awaitLabelReading(Frm_Vistrel& w)
{
    const auto sphereShown = [&w] { return !w.Txt_SphereL->text().isEmpty() || !w.Txt_SphereR->text().isEmpty(); };
    w.PrintTimer = 5;
    if (!sphereShown() && !platform::waitWithEvents(platform::Deadline(kReadingWaitMs), sphereShown)) {
        platform::messageBox(text(w, TextNr::ZeroLabel), platform::MsgButtons::Ok, platform::MsgIcon::Exclamation,
            text(w, TextNr::ZeroLabelTitle));
        return false;
    }
    w.PrintTimer = 25;
    if (!w.FirstTimePrint && w.MatchLastReading()
        && !platform::waitWithEvents(platform::Deadline(kChangeWaitMs), [&w] { return !w.MatchLastReading(); })) {
        if (platform::messageBox(text(w, TextNr::PrintAnywayQuestion), platform::MsgButtons::YesNo,
                platform::MsgIcon::None, text(w, TextNr::DuplicateLabelTitle))
            != platform::MsgAnswer::Yes)
            return false;
    }
    if (!sphereShown()) {
        w.Txt_Status->setText(QStringLiteral("===> Too Soon. Try Printing Again <==="));
        setBackColor(w.Txt_Status, QColor(255, 255, 0));
        return false;
    }
    return true;
}

bool askProgressive(Frm_Vistrel& w, const Settings& settings, const QString& number)
{
    if (w.TypeLensmeter != u"VISIONX VX40" || !settings.afterMeasurementPrintOff || w.Txt_Reading->text().isEmpty()
        || w.Chk_Progressive->value() != 0)
        return true;
    if (w.LtypPosition == 5) {
        if (platform::messageBox(text(w, TextNr::ProgressiveQuestion) + u'\r' + text(w, TextNr::LookAtLensmeterIcon),
                platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation, text(w, TextNr::TakeNoticeTitle))
            == platform::MsgAnswer::Yes)
            w.Chk_Progressive->setValue(1);
        return stillOnNumber(w, number);
    }
    if (w.LtypPosition >= 1) {
        w.Ltyp = w.RawReading[w.ParseIndex].mid(w.LtypPosition - 1, 3);
        if (w.Ltyp == u"PRO")
            w.Chk_Progressive->setValue(1);
    }
    return true;
}

bool confirmMeasurement(Frm_Vistrel& w, const Settings& settings, const QString& number)
{
    const MeasuredPair pair { valueOf(w.Txt_SphereR), valueOf(w.Txt_CylinderR), valueOf(w.Txt_AddR),
        valueOf(w.Txt_SphereL), valueOf(w.Txt_CylinderL), valueOf(w.Txt_AddL), w.Chk_Bi_Trifocal->value() != 0 };
    const MeasurementWarning warning = measurementWarning(pair, settings.minAdd, settings.minAddText);
    for (const QString& note : warning.logNotes)
        w.LogErrorValue(note);
    if (warning.text.isEmpty())
        return true;
    if (platform::messageBox(warning.text + text(w, TextNr::PrintAnywayOrRemeasure), platform::MsgButtons::OkCancel,
            platform::MsgIcon::Exclamation, text(w, TextNr::WarningTitle) + text(w, TextNr::MeasuredImproperly))
        != platform::MsgAnswer::Ok)
        return false;
    return stillOnNumber(w, number);
}

// `rightTaken`: the uncut lenses' right label may be out while the left one
// is not.
void showLabelOutcome(Frm_Vistrel& w, Frm_Vistrel::LabelOutcome outcome, const QString& number, bool rightTaken)
{
    using LabelOutcome = Frm_Vistrel::LabelOutcome;
    const int language = w.LanguageNumber;
    QString failure;
    switch (outcome) {
    case LabelOutcome::Printed:
        w.Lbl_PrintSuccess->setText(number + QStringLiteral(" printed successfully..."));
        w.SaveLastReading();
        w.FirstTimePrint = false;
        return;
    case LabelOutcome::BarFieldNotCarried:
        w.Lbl_PrintSuccess->clear();
        return;
    case LabelOutcome::NotTaken: {
        const QString printer = platform::currentPrinterName();
        failure = printer.isEmpty() ? ownText(language, OwnText::NoPrinter).arg(number)
            : rightTaken            ? ownText(language, OwnText::LeftLensNotTaken).arg(number, printer)
            : platform::currentPrinterInstalled()
            ? ownText(language, OwnText::LabelNotTaken).arg(number, printer)
            : ownText(language, OwnText::PrinterNotInstalled).arg(number, printer);
        break;
    }
    case LabelOutcome::BarCodeOffPage: {
        const std::optional<platform::PrinterPaper> paper = platform::currentPaper();
        failure = ownText(language, rightTaken ? OwnText::LeftLensBarCodeOffPage : OwnText::BarCodeOffPage)
                      .arg(number, paper ? paper->name : QString());
        break;
    }
    }
    w.Lbl_PrintSuccess->setText(failure);
    w.showStatusRefusal(failure);
}

} // namespace

void Frm_Vistrel::SaveLastReading()
{
    if (Txt_SphereL->text().isEmpty() && Txt_SphereR->text().isEmpty())
        return;
    for (const auto& [saved, box] : keptTexts(*this))
        *saved = box->text();
    for (const auto& [saved, box] : keptTicks(*this))
        *saved = qint16(box->value());
}

bool Frm_Vistrel::MatchLastReading()
{
    const auto sameText = [](const auto& kept) { return *kept.first == kept.second->text(); };
    const auto sameTick = [](const auto& kept) { return *kept.first == kept.second->value(); };
    return std::ranges::all_of(keptTexts(*this), sameText) && std::ranges::all_of(keptTicks(*this), sameTick);
}

void Frm_Vistrel::Cmd_PrintSelection_Click()
{
    platform::BusyGuard guard(PrintBusy);
    if (!guard) {
        // Asked for again from a window shown meanwhile, say, or by a reading.
        showStatusRefusal(ownText(LanguageNumber, OwnText::LabelPrintBusy));
        return;
    }
    const QString number = Txt_InventoryNr->text();
    if (!awaitLabelReading(*this) || !stillOnNumber(*this, number) || !lensValuesPrintable(number))
        return;
    Txt_Status->clear();
    setBackColor(Txt_Status, QColor(255, 255, 255));

    const Settings& settings = Settings::current();
    if (valueOf(Txt_AddR) != 0 || valueOf(Txt_AddL) != 0) {
        if (!askProgressive(*this, settings, number))
            return;
    }
    if (!confirmMeasurement(*this, settings, number))
        return;

    PaperID = GetPaperID(PrinterFormName);
    // A paper the printer lacks leaves its paper as it was.
    platform::setCurrentPaperSize(PaperID);

    LabelOutcome outcome = LabelOutcome::NotTaken;
    if (settings.printDetailed)
        outcome = Cmd_PrintDetailed();
    else if (settings.printBrief)
        outcome = Cmd_PrintBrief();
    else if (settings.printBriefOnly)
        outcome = Cmd_PrintBriefOnly();
    else if (settings.printLens)
        outcome = Cmd_PrintLens();

    // Whatever happened, the automatic print does not try this number again
    // at every parse; the operator prints it again by hand.
    LastPrinted = toInteger16(leadingNumber(number)).value_or(-1);
    showLabelOutcome(*this, outcome, number, m_labelPrinter.sink().jobsTaken() > 0);
}

bool Frm_Vistrel::lensValuesPrintable(const QString& number)
{
    // Read by its leading number such a box would print as 0, as a plus
    // cylinder the minus rule made "-+0.50" does: a label of a lens nobody
    // measured. Its star keeps the pair from the save as well.
    for (const LensBox box : { LensBox::SphereR, LensBox::CylinderR, LensBox::AxisR, LensBox::AddR, LensBox::SphereL,
             LensBox::CylinderL, LensBox::AxisL, LensBox::AddL }) {
        const QString value = lensBox(box)->text();
        if (value.trimmed().isEmpty() || entry::isNumber(value))
            continue;
        const int reasons[]
            = { TextNr::SphereNotNumeric, TextNr::CylinderNotNumeric, TextNr::AxisNotNumeric, TextNr::AddNotNumeric };
        const QString fault = Translate(LanguageNumber, entry::isLeft(box) ? TextNr::LeftPrefix : TextNr::RightPrefix)
            + Translate(LanguageNumber, reasons[static_cast<int>(entry::fieldOf(box))]).trimmed();
        showStatusRefusal(ownText(LanguageNumber, OwnText::LensValueNotNumber).arg(number, fault));
        return false;
    }
    return true;
}
