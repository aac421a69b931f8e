/*
 * Moves values between the keypad, the lens boxes and the held pair, and keeps colours, stars,
 * checks and warnings in step. A click runs takeKeypadValue, which records what a double-click
 * must put back, writes the box, writes the held text and then checks the field. The double-click
 * paths first call undoClickBefore and then empty what was written. Because writing an add box
 * runs its change handler at once, the order of box and held text matters throughout.
 */
#include "entry/Frm_Vistrel.h"

#include "entry/check_rules.h"
#include "entry/screen_colors.h"
#include "options/settings.h"
#include "platform/dialogs.h"
#include "store/number_forms.h"
#include "texts/text_numbers.h"

using entry::LensBox;
using entry::LensField;

namespace {

// Indexed by LensBox, in the order of the held lens texts: left sphere, cylinder, axis and add,
// then the same for the right, so index 5 is Txt_CylinderR.
constexpr TextBox* Frm_Vistrel::*kLensBoxes[]
    = { &Frm_Vistrel::Txt_SphereL, &Frm_Vistrel::Txt_CylinderL, &Frm_Vistrel::Txt_AxisL, &Frm_Vistrel::Txt_AddL,
          &Frm_Vistrel::Txt_SphereR, &Frm_Vistrel::Txt_CylinderR, &Frm_Vistrel::Txt_AxisR, &Frm_Vistrel::Txt_AddR };

} // namespace

TextBox* Frm_Vistrel::lensBox(LensBox box) const
{
    return this->*kLensBoxes[static_cast<int>(box)];
}

QString& Frm_Vistrel::lensVariable(LensBox box)
{
    // A reference into the held pair: assigning to it changes what is saved, but not what the box
    // shows.
    return m_entry.pair.lens(static_cast<std::size_t>(box));
}

std::array<Frm_Vistrel::LensPair, 8> Frm_Vistrel::lensPairs()
{
    std::array<LensPair, 8> pairs;
    for (std::size_t index = 0; index < pairs.size(); ++index)
        pairs[index] = { this->*kLensBoxes[index], &m_entry.pair.lens(index) };
    // The pointers reach the held pair itself, so a write through them is a write to the pair.
    return pairs;
}

void Frm_Vistrel::setStar(LensBox box, bool raised)
{
    // Flag and label change together; the flag is what the entry state keeps, the label only shows
    // it.
    m_entry.star(box) = raised;
    (entry::isLeft(box) ? Lbl_StarL : Lbl_StarR)[static_cast<int>(entry::fieldOf(box))]->setVisible(raised);
}

void Frm_Vistrel::setStars(const entry::LensStars& left, const entry::LensStars& right)
{
    for (int index = 0; index < 8; ++index) {
        const auto box = static_cast<LensBox>(index);
        // The remainder gives the field within the lens: index 6 is the right axis and reads
        // right[2].
        setStar(box, (entry::isLeft(box) ? left : right)[index % 4]);
    }
}

void Frm_Vistrel::colourLensBox(TextBox* box)
{
    // Example: "-1.25" turns yellow, while "0.00" and "+1.25" are grey.
    setBackColor(box, leadingNumber(box->text()) < 0 ? LightYellow() : LightGrey());
}

void Frm_Vistrel::takeKeypadValue(LensBox box, SignRules rules)
{
    TextBox* target = lensBox(box);
    const LensField field = entry::fieldOf(box);
    const Settings& settings = Settings::current();
    // Works on the text in the box rather than the held one, so it must run after the box is
    // written.
    const auto signRule = [&] {
        if (rules == SignRules::Apply)
            target->setText(
                entry::signRuleText(field, pairOnScreen().lens(std::size_t(box)), settings.addMinus, settings.addPlus));
    };
    // Taken before anything is written; later it would record the effects of this click instead of
    // the state before it.
    m_clickUndo = { target, m_entry.keypad, Txt_Status->text(), BackColor(Txt_Status),
        pairOnScreen().mark(PairMark::Reading), ProgressiveLatched };

    const QString value = m_entry.keypad.value;
    target->setText(value);
    if (field == LensField::Cylinder)
        signRule();
    // The cylinder is held as the box shows it, with the sign rule applied; the other fields are
    // held first as the keypad gave them.
    lensVariable(box) = field == LensField::Cylinder ? pairOnScreen().lens(std::size_t(box)) : value;
    // A zero cylinder is shown with empty boxes and keeps its stored axis
    // out of sight; a new cylinder must not carry that axis into the save.
    if (field == LensField::Cylinder) {
        // Example: a stored cylinder 0.00 with axis 90 shows two empty boxes. Taking -1.00 clears
        // the held 90, and an axis visible in its box is kept.
        const LensBox axis = entry::boxOf(LensField::Axis, entry::isLeft(box));
        if (pairOnScreen().lens(std::size_t(axis)).isEmpty())
            lensVariable(axis).clear();
    }
    ValueConsumed = true;
    // The add's plus rule comes after its variable, which then follows the
    // box through the change handler.
    if (field == LensField::Add)
        signRule();
    colourLensBox(target);
    // The keypad value itself does not change here, so the twin box can still take it.
    setKeypadState(entry::takeIntoBox(m_entry.keypad, entry::fieldCode(box), entry::fieldCode(entry::twinOf(box))));
    // A new tick runs the box's handler, which lowers the Progressive latch; the snapshot above
    // has the earlier state.
    if (field == LensField::Add)
        Chk_Bi_Trifocal->setValue(1);

    // The check comes after box and held text are both final, signs included.
    checkField(box);
    // For an add the change handler ran the readers detection.
    if (field != LensField::Add)
        ReadingFinder();
}

void Frm_Vistrel::checkField(LensBox box)
{
    // In entry::LensField order.
    void (Frm_Vistrel::*const checks[])(const QString&)
        = { &Frm_Vistrel::CheckSphere, &Frm_Vistrel::CheckCylinder, &Frm_Vistrel::CheckAxis, &Frm_Vistrel::CheckAdd };
    (this->*checks[static_cast<int>(entry::fieldOf(box))])(lensSideOf(entry::isLeft(box)));
}

void Frm_Vistrel::undoClickBefore(TextBox* box)
{
    // A double-click arrives after the click of its first press, which took
    // the keypad value and ran the checks; the double-click alone decides.
    if (m_clickUndo.box != box)
        return;
    // These are the three fields takeIntoBox changes; value, undo value and last sign key are
    // untouched by a click and need no restoring.
    ValueConsumed = m_clickUndo.keypad.valueConsumed;
    PlusEntered = m_clickUndo.keypad.plusEntered;
    LastFieldEntered = m_clickUndo.keypad.lastFieldEntered;
    Txt_Status->setText(m_clickUndo.statusText);
    setBackColor(Txt_Status, m_clickUndo.statusColor);
    // ReaderFlagged stays: a pop-up the click showed has been seen.
    Chk_Reading->setValue(m_clickUndo.reading);
    ProgressiveLatched = m_clickUndo.ProgressiveLatched;
    // The snapshot serves once, so a later call for this box cannot bring back an outdated status
    // line.
    m_clickUndo.box = nullptr;
}

void Frm_Vistrel::emptyLensBox(LensBox box)
{
    TextBox* target = lensBox(box);
    // Undone first: done after the check, it would overwrite the status line the check may have
    // written.
    undoClickBefore(target);
    target->setText(QString());
    lensVariable(box).clear();
    setBackColor(target, LightGrey());
    checkField(box);
}

void Frm_Vistrel::clearAdd(bool left)
{
    TextBox* box = left ? Txt_AddL : Txt_AddR;
    // With SuppressAddCheck up the change handler does not copy the box, so the held add is
    // cleared explicitly below.
    box->setText(QString());
    (left ? LeftADD : RightADD).clear();
    setBackColor(box, LightGrey());
}

void Frm_Vistrel::emptyAdds(LensBox clicked)
{
    undoClickBefore(lensBox(clicked));
    // The adds go together: emptying one empties both lenses and unticks the bi/trifocal box.
    ClearLeftAdd();
    ClearRightAdd();
    Chk_Bi_Trifocal->setValue(0);
    setStar(clicked, false);
}

void Frm_Vistrel::addChanged(bool left)
{
    ReadingFinder();
    // While this is up the held add does not follow the box, so the code that raises it must write
    // the held text itself.
    if (SuppressAddCheck)
        return;
    const PairValues shown = pairOnScreen();
    QString& variable = left ? LeftADD : RightADD;
    variable = left ? shown.LeftADD : shown.RightADD;
    const double add = leadingNumber(variable);
    // Both bounds are exclusive. With a minimum of 1.00, an add of 0.75 is low, while 0 and 1.00
    // are not; without the bi/trifocal mark none is.
    const bool low = add > 0 && add < Settings::current().minAdd && shown.mark(PairMark::BiTrifocal);
    Label* label = left ? Lbl_LeftAddLow : Lbl_RightAddLow;
    label->setVisible(low);
    if (low)
        warnLowAdd(left);
    // The held add may have changed since the call at the top, so the detection runs again.
    ReadingFinder();
}

void Frm_Vistrel::warnLowAdd(bool left)
{
    if (!LowAddPopupFlag)
        return;
    const double number = leadingNumber(Txt_InventoryNr->text());
    qint16& lastWarned = left ? LastLeftFlagNumber : LastRightFlagNumber;
    // One message per number and eye: further changes to the left add of pair 120 stay quiet,
    // while its right add can still warn once.
    if (number == lastWarned)
        return;
    // Stored before the message box opens, since events go on while it waits. A number without a
    // 16-bit form is stored as 0, which means none.
    lastWarned = toInteger16(number).value_or(0);

    const QString heading = lensText(left, TextNr::AddTooLow);
    const QString lastLine
        = left ? Translate(LanguageNumber, TextNr::LowAddLeftLastLine) : QStringLiteral("Remeasure or set pair aside.");
    const QString lineBreak = QStringLiteral("\r\n");
    platform::messageBox(
        heading + lineBreak + Translate(LanguageNumber, TextNr::LowAddFirstLine) + lineBreak + lastLine,
        platform::MsgButtons::Ok, platform::MsgIcon::Critical, heading);
    // A low add read from a lensmeter is a faulty reading: logged, and the
    // reading discarded so that it is not printed as measured.
    if (Settings::current().diagnostic)
        LogErrorValue(heading);
}

void Frm_Vistrel::reverseSphereSign(bool left)
{
    TextBox* box = left ? Txt_SphereL : Txt_SphereR;
    // An empty result means there is nothing to reverse, and box and held text stay as they are.
    const auto reversed = entry::reversedSphere(box->text());
    if (!reversed)
        return;
    // The box is written first because the held text is then read back from it.
    box->setText(*reversed);
    colourLensBox(box);
    (left ? LeftSphere : RightSphere) = box->text();
    // The SE box and the Reading flag follow the new sign; still no check.
    ReCalcSE();
    ReadingFinder();
}

void Frm_Vistrel::Txt_PD_Click()
{
    // The PD takes the value without sign rule or check. A changed text also runs Txt_PD_Change,
    // which unticks the sizes.
    Txt_PD->setText(m_entry.keypad.value);
    setKeypadState(entry::takeIntoBox(m_entry.keypad, u"PD", {}));
    setBackColor(Txt_PD, LightGrey());
}

void Frm_Vistrel::Txt_PD_Change()
{
    // A new PD text and a ticked size do not stand together; unticking leaves the PD text alone.
    for (CheckBox* size : { Chk_Small, Chk_Medium, Chk_Large })
        size->setValue(0);
}
