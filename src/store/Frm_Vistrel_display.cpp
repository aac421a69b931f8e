#include "entry/Frm_Vistrel.h"

#include "entry/screen_colors.h"
#include "options/settings.h"
#include "store/sorted_rewrite.h"
#include "texts/text_numbers.h"

#include <QScopeGuard>

#include <utility>

void Frm_Vistrel::DisplayRecord(int InventoryNr)
{
    // What it leaves on screen is stored or empty: the exit asks only about a
    // pair entered after it.
    const auto noted = qScopeGuard([this] { notePairShown(); });
    if (!::InventoryTable::isSlot(InventoryNr))
        return;
    // A copy: a pop-up of the checks lets events run, and they may change the table.
    const InventorySlot slot = InventoryTable[InventoryNr];

    // Every box's check raises its own star again; a star left from the pair
    // shown before would make a valid record's checks report its fault.
    lowerAllStars();
    if (!slot.Occupied) {
        showVacantSlot();
        return;
    }

    const SlotOnScreen shown = pairOf(slot, slotRules());
    int errors = 0;
    void (Frm_Vistrel::*const clicks[])() = { &Frm_Vistrel::Txt_SphereL_Click, &Frm_Vistrel::Txt_CylinderL_Click,
        &Frm_Vistrel::Txt_AxisL_Click, &Frm_Vistrel::Txt_AddL_Click, &Frm_Vistrel::Txt_SphereR_Click,
        &Frm_Vistrel::Txt_CylinderR_Click, &Frm_Vistrel::Txt_AxisR_Click, &Frm_Vistrel::Txt_AddR_Click };
    const auto enter = [&](std::size_t box) {
        // Right-aligned in the box's places; a wider value keeps all its digits,
        // so what is saved back reads as the same number ("*" would read as 0).
        Txt_Value->setText(shown.keyed(box).rightJustified(box % 4 == 2 ? 3 : 6));
        (this->*clicks[box])();
        if (Txt_Status->text() != Translate(LanguageNumber, TextNr::NoErrors))
            ++errors;
    };
    // Each lens's sphere, cylinder and axis, then the adds.
    for (const std::size_t first : { 0, 4 }) {
        for (std::size_t box = first; box < first + 3; ++box)
            enter(box);
        if (!shown.cylinderShown[first / 4]) {
            lensBox(entry::LensBox(first + 1))->clear();
            lensBox(entry::LensBox(first + 2))->clear();
        }
    }
    ReCalcSE();
    enter(3);
    enter(7);
    if (shown.addsEmptied) {
        Txt_AddL->clear();
        Txt_AddR->clear();
    }

    showStoredMarks(shown.pair);
    Txt_comment->setText(shown.pair.Comment);
    Txt_DateTime->setText(Translate(LanguageNumber, TextNr::DateTime) + slot.Date + u' ' + slot.Time);
    InventoryTable[InventoryNr].ErrorFlag = errors != 0;
}

RewriteSettings Frm_Vistrel::slotRules()
{
    const Settings& options = Settings::current();
    return { options.maxSphere, options.maxCylinder, options.maxAdd, options.minAdd, options.addMinus,
        options.addPlus };
}

void Frm_Vistrel::showVacantSlot()
{
    Txt_Status->setText(QString());
    setBackColor(Txt_Status, QColor(255, 255, 255));
    for (const auto& [box, variable] : { std::pair { Txt_SphereL, &LeftSphere }, { Txt_CylinderL, &LeftCylinder },
             { Txt_SphereR, &RightSphere }, { Txt_CylinderR, &RightCylinder } }) {
        box->clear();
        setBackColor(box, LightGrey());
        variable->clear();
    }
    for (TextBox* box : { Txt_AxisL, Txt_AddL, Txt_AxisR, Txt_AddR })
        box->clear();
    for (QString* variable : { &LeftAxis, &RightAxis, &LeftADD, &RightADD })
        variable->clear();
    Chk_Either->setValue(1);
    for (CheckBox* flag : { Chk_Sunglasses, Chk_Reading, Chk_Scratched, Chk_Progressive, Chk_Bi_Trifocal })
        flag->setValue(0);
    Txt_PD->clear();
    Chk_Medium->setValue(1);
    Txt_DateTime->clear();
    Txt_RejectedNr->clear();
    Txt_comment->setText(QString());
}

void Frm_Vistrel::showStoredMarks(const PairValues& shown)
{
    // In PairMark order: five flags, four genders, three sizes.
    const auto boxes = markBoxes();
    const auto show = [&](std::size_t from, std::size_t to, bool untickFirst) {
        for (std::size_t mark = from; untickFirst && mark < to; ++mark)
            boxes[mark]->setValue(0);
        for (std::size_t mark = from; mark < to; ++mark) {
            if (shown.marks[mark])
                boxes[mark]->setValue(1);
        }
    };
    show(0, 5, true);
    show(5, 9, false);
    Txt_RejectedNr->setText(shown.RejectedNr);
    if (shown.PD.isEmpty())
        Txt_PD->clear();
    else
        Txt_PD->setText(shown.PD);
    // The size boxes of the screen shown before must not survive a size of
    // "": Txt_PD may not have changed, so its handler did not untick them.
    show(9, 12, true);
}
