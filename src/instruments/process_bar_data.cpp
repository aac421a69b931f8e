/*
 * Turns the text of one scan into entries on the main window. The text is prepared, written back
 * to the scan box and classified, then handled as a lens code, as a printed line read by OCR, or
 * as a command. The two lens paths refuse a lens that is already filled before they write anything
 * to its fields, then run the main window's checks on each value they enter. A lens code ends in
 * the error or the OK banner, while an OCR line reports a refusal on the status line.
 */
#include "instruments/Frm_BarReader.h"

#include "app/forms.h"
#include "entry/Frm_Vistrel.h"
#include "entry/screen_colors.h"
#include "options/settings.h"
#include "platform/dialogs.h"
#include "store/number_forms.h"
#include "texts/own_texts.h"
#include "texts/text_numbers.h"

using namespace bardata;

namespace {

// The main window's boxes with their variables of one lens.
struct LensFields {
    // Each pair points at a box and its variable in the main window, so a copy of this struct
    // still writes to the same fields.
    Frm_Vistrel::LensPair sphere, cylinder, axis, add;
};

LensFields fieldsOf(Frm_Vistrel& main, Lens lens)
{
    const bool left = lens == Lens::Left;
    const auto pairs = main.lensPairs();
    const auto pair
        = [&](entry::LensField field) { return pairs[static_cast<std::size_t>(entry::boxOf(field, left))]; };
    using entry::LensField;
    return { pair(LensField::Sphere), pair(LensField::Cylinder), pair(LensField::Axis), pair(LensField::Add) };
}

// Lens::None would come out as Right, so callers rule it out first.
Lens otherLens(Lens lens)
{
    return lens == Lens::Right ? Lens::Left : Lens::Right;
}

// Only ticks: FrameSize::None meets the null entry and leaves the boxes as they are. The enum's
// order and this array must stay in step.
void tickSize(Frm_Vistrel& main, FrameSize size)
{
    // In FrameSize order: None, Small, Medium, Large.
    CheckBox* const boxes[] = { nullptr, main.Chk_Small, main.Chk_Medium, main.Chk_Large };
    if (CheckBox* box = boxes[static_cast<int>(size)])
        box->setValue(1);
}

} // namespace

void Frm_BarReader::ProcessBarData()
{
    Frm_Vistrel& main = Forms::Vistrel();
    const PreparedScan scan = prepareScan(Txt_BarData->text(), main.pairOnScreen().RightSphere.isEmpty());
    // The prepared text replaces the raw scan both in the box and in m_scans, so what was parsed
    // and what is shown agree.
    Txt_BarData->setText(scan.text);
    m_scans.parsedAs(scan.text);
    const ScanKind kind = classifyScan(scan.text);
    if (kind == ScanKind::LensCode)
        applyLensCode(scan);
    else if (kind == ScanKind::OcrLine)
        applyOcrLine(scan.text);
    else
        applyCommand(kind);
}

void Frm_BarReader::applyCommand(ScanKind kind)
{
    Frm_Vistrel& main = Forms::Vistrel();
    // The scans that tick a box of the main window.
    const std::pair<ScanKind, CheckBox * Frm_Vistrel::*> ticks[] = { { ScanKind::Male, &Frm_Vistrel::Chk_Male },
        { ScanKind::Female, &Frm_Vistrel::Chk_Female }, { ScanKind::Either, &Frm_Vistrel::Chk_Either },
        { ScanKind::Child, &Frm_Vistrel::Chk_Child }, { ScanKind::ReadingGlasses, &Frm_Vistrel::Chk_Reading },
        { ScanKind::Progressive, &Frm_Vistrel::Chk_Progressive }, { ScanKind::Bifocal, &Frm_Vistrel::Chk_Bi_Trifocal },
        { ScanKind::Small, &Frm_Vistrel::Chk_Small }, { ScanKind::Medium, &Frm_Vistrel::Chk_Medium },
        { ScanKind::Large, &Frm_Vistrel::Chk_Large }, { ScanKind::Sunglasses, &Frm_Vistrel::Chk_Sunglasses },
        { ScanKind::Scratched, &Frm_Vistrel::Chk_Scratched } };
    // A scan found in the table is finished here and does not reach the switch below.
    for (const auto& [scan, box] : ticks) {
        if (scan == kind) {
            (main.*box)->setValue(1);
            return;
        }
    }
    // Most of these run the form's own click handlers, so a scanned command takes the same path as
    // its button.
    switch (kind) {
    case ScanKind::Last:
        Cmd_LastBlank_Click();
        break;
    case ScanKind::Print:
        Cmd_Print_Click();
        break;
    case ScanKind::Next:
        Cmd_NextBlank_Click();
        break;
    case ScanKind::Clear:
        Cmd_ClearRecord_Click();
        break;
    case ScanKind::RightClear:
        clearLens(Lens::Right);
        break;
    case ScanKind::LeftClear:
        clearLens(Lens::Left);
        break;
    // Reset unticks these four boxes only; sex, size and Chk_Bi_Trifocal are not touched here.
    case ScanKind::Reset:
        for (CheckBox* box : { main.Chk_Sunglasses, main.Chk_Reading, main.Chk_Scratched, main.Chk_Progressive })
            box->setValue(0);
        break;
    case ScanKind::Save:
        Cmd_Save_Click();
        break;
    default:
        break;
    }
}

// Empties box and variable alike, since later code reads one or the other: the refusal looks at
// the sphere box, Make ADDs Equal at the add variable. The star loop relies on the LensField
// values 0 to 3 being the four fields of a lens.
void Frm_BarReader::clearLens(Lens lens)
{
    Frm_Vistrel& main = Forms::Vistrel();
    const LensFields fields = fieldsOf(main, lens);
    for (const Frm_Vistrel::LensPair& field : { fields.sphere, fields.cylinder, fields.axis, fields.add }) {
        field.box->clear();
        field.variable->clear();
    }
    for (int field = 0; field < 4; ++field)
        main.setStar(entry::boxOf(static_cast<entry::LensField>(field), lens == Lens::Left), false);
    main.Txt_Status->clear();
    setBackColor(main.Txt_Status, White());
}

// The sphere box alone decides whether a lens counts as filled. With right filled and left empty,
// a right scan gets sideText; with both filled it gets bothText. True means the caller must stop.
bool Frm_BarReader::refuseFilledLens(Lens lens, const QString& bothText, const QString& sideText)
{
    Frm_Vistrel& main = Forms::Vistrel();
    if (fieldsOf(main, lens).sphere.box->text().isEmpty())
        return false;
    const bool otherFilled = !fieldsOf(main, otherLens(lens)).sphere.box->text().isEmpty();
    main.showStatusRefusal(otherFilled ? bothText : sideText);
    return true;
}

void Frm_BarReader::applyLensCode(const PreparedScan& scan)
{
    Frm_Vistrel& main = Forms::Vistrel();
    const LensCode code = splitLensCode(scan);
    if (code.lens == Lens::None) {
        raiseEntryError();
        return;
    }
    const bool right = code.lens == Lens::Right;
    const bool refused = right
        ? refuseFilledLens(code.lens, text(TextNr::BothEnteredSaveNow), text(TextNr::RightAlreadyEntered))
        : refuseFilledLens(code.lens, text(TextNr::BothEnteredLeft), main.lensText(true, TextNr::AlreadyEntered));
    if (refused)
        return;

    // Set only after the refusal, so a refused scan leaves the earlier tail in place.
    RemainingBarText = code.tail;
    const QString side = main.lensSideOf(!right);
    const LensFields fields = fieldsOf(main, code.lens);
    const LensFields other = fieldsOf(main, otherLens(code.lens));
    main.Txt_comment->setText(text(TextNr::Barcoded));

    const auto enter = [](const Frm_Vistrel::LensPair& field, const QString& value) {
        *field.variable = value;
        field.box->setText(value);
    };
    // Each value goes into variable and box before its check runs, and the colouring follows the
    // check so that it sees the checked box.
    enter(fields.sphere, code.sphere);
    main.CheckSphere(side);
    Frm_Vistrel::colourLensBox(fields.sphere.box);
    enter(fields.cylinder, code.cylinder);
    main.CheckCylinder(side);
    Frm_Vistrel::colourLensBox(fields.cylinder.box);
    enter(fields.axis, code.axis);
    main.CheckAxis(side);
    // Read from the variable after the check, not from the code. A cylinder of 0 has no axis: 0
    // with axis 90 leaves both fields empty. The axis text from the settings is therefore used
    // only with a cylinder other than 0.
    if (leadingNumber(*fields.cylinder.variable) == 0) {
        enter(fields.cylinder, {});
        enter(fields.axis, {});
    } else if (scan.uncutLensCode) {
        enter(fields.axis, Settings::current().lensAxisText);
    }

    *fields.add.variable = code.add;
    // A zero add is emptied before the copy below, so the other lens is not given a zero.
    if (leadingNumber(*fields.add.variable) == 0) {
        fields.add.variable->clear();
        fields.add.box->clear();
    }
    // Make ADDs Equal fills only an add still empty; a code for that lens
    // overwrites it later with its own.
    if (Settings::current().addEqual && other.add.variable->isEmpty())
        enter(other.add, *fields.add.variable);
    fields.add.box->setText(*fields.add.variable);
    main.CheckAdd(side);

    // The tail means different things by side: flag digits after a right lens, PD and size after a
    // left one.
    if (right) {
        DecodeFlagDigits(code.tail);
    } else {
        main.pd = code.tail.toUpper();
        Txt_PD->setText(main.pd);
        // The save empties the main PD box but not this copy: the next pair
        // with the same PD must still reach the main window.
        main.Txt_PD->setText(main.pd);
        tickSize(main, sizeOfTail(main.pd));
    }

    // Tested last, on the box as the checks left it.
    if (fields.sphere.box->text().isEmpty())
        raiseEntryError();
    else
        raiseOkBanner(code.lens);
}

void Frm_BarReader::DecodeFlagDigits(const QString& Tail)
{
    // The qualifier is needed: the bare name would find this member function instead of the one in
    // bardata.
    const FlagDigits flags = bardata::DecodeFlagDigits(Tail);
    if (!flags.valid) {
        const QString CRLF = QStringLiteral("\r\n");
        const QString message = text(TextNr::BarFlagsErrorFirstLine) + CRLF + text(TextNr::BarFlagsErrorFirstLine + 1)
            + CRLF + CRLF + text(TextNr::BarFlagsErrorFirstLine + 2) + CRLF + CRLF
            + text(TextNr::BarFlagsErrorFirstLine + 3) + CRLF + text(TextNr::BarFlagsErrorFirstLine + 4);
        // The message does not end the method; the boxes are still reset and ticked from flags
        // afterwards.
        platform::messageBox(
            message, platform::MsgButtons::Ok, platform::MsgIcon::Critical, text(TextNr::BarFlagsErrorTitle));
    }
    // The table below only ticks, so ticks left from the previous right lens have to go first.
    // These are the reader form's own boxes, not the main window's.
    for (CheckBox* box :
        { Chk_Bi_Trifocal, Chk_Progressive, Chk_Reading, Chk_Sunglasses, Chk_Scratched, Chk_Male, Chk_Female })
        box->setValue(0);
    Chk_Either->setValue(1);
    Chk_Child->setValue(0);

    const std::pair<CheckBox*, bool> ticks[] = {
        { Chk_Bi_Trifocal, flags.biTrifocal },
        { Chk_Progressive, flags.progressive },
        { Chk_Reading, flags.reading },
        { Chk_Sunglasses, flags.sunglasses },
        { Chk_Scratched, flags.scratched },
        { Chk_Either, flags.gender == Gender::Either },
        { Chk_Female, flags.gender == Gender::Female },
        { Chk_Male, flags.gender == Gender::Male },
        { Chk_Child, flags.gender == Gender::Child },
    };
    for (const auto& [box, ticked] : ticks) {
        if (ticked)
            box->setValue(1);
    }
}

void Frm_BarReader::applyOcrLine(const QString& prepared)
{
    Frm_Vistrel& main = Forms::Vistrel();
    const QString cleaned = cleanOcrLine(prepared);
    Txt_BarData->setText(cleaned);
    m_scans.parsedAs(cleaned);
    const OcrReading reading = readOcrLine(cleaned);
    const Lens lens = reading.lens;
    if (lens == Lens::None) {
        // A product code or any other text the reader met: nothing is taken,
        // and the volunteer must know the scan was not lost on the way.
        main.showStatusRefusal(ownText(main.languageInForce(), OwnText::ScanNotUsed));
        return;
    }
    if (refuseFilledLens(
            lens, text(TextNr::BothEnteredLeft), main.lensText(lens == Lens::Left, TextNr::AlreadyEntered)))
        return;

    const LensFields fields = fieldsOf(main, lens);
    const Frm_Vistrel::LensPair pairs[] = { fields.sphere, fields.cylinder, fields.axis, fields.add };
    // Words are taken by position: sphere, cylinder, axis, add. Three words leave the add and
    // Chk_Bi_Trifocal alone, and words after the fourth are ignored.
    for (qsizetype index = 0; index < reading.words.size() && index < 4; ++index) {
        const Frm_Vistrel::LensPair& field = pairs[index];
        field.box->setText(reading.words[index]);
        if (index == 3) {
            // An add read from a printed line marks a multifocal pair.
            *field.variable = field.box->text();
            main.Chk_Bi_Trifocal->setValue(1);
        }
        // The check works on the box, and the variable is copied from it afterwards so that it
        // holds the checked text.
        main.checkField(entry::boxOf(static_cast<entry::LensField>(index), lens == Lens::Left));
        *field.variable = field.box->text();
    }
    // A PD field gives either a PD or a size, and the size counts only when the PD is empty.
    if (reading.hasPdField) {
        if (reading.pd.isEmpty())
            tickSize(main, reading.size);
        else
            main.Txt_PD->setText(reading.pd);
    }
}

// The tick count starts again at 0 with each error, so a second error is timed from its own start.
void Frm_BarReader::raiseEntryError()
{
    EntryErrorShown = true;
    EntryErrorTicks = 0;
    RightOkShown = LeftOkShown = false;
    Lbl_EntryError->show();
}

// Each side has its own label, count and flag, so a left scan does not cut short the OK of the
// right one.
void Frm_BarReader::raiseOkBanner(Lens lens)
{
    Lbl_EntryError->hide();
    if (lens == Lens::Right) {
        Lbl_RightOK->show();
        RightOkTicks = 0;
        RightOkShown = true;
    } else {
        Lbl_LeftOK->show();
        LeftOkTicks = 0;
        LeftOkShown = true;
    }
}
