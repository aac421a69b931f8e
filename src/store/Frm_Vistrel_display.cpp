#include "entry/Frm_Vistrel.h"

#include "entry/screen_colors.h"
#include "store/display_forms.h"
#include "store/number_forms.h"
#include "texts/text_numbers.h"

#include <QScopeGuard>

void Frm_Vistrel::DisplayRecord(int InventoryNr)
{
    // What it leaves on screen is stored or empty: the exit asks only about a
    // pair entered after it.
    const auto shown = qScopeGuard([this] { notePairShown(); });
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

    int errors = 0;
    const auto enter = [&](double value, bool axis, void (Frm_Vistrel::*click)()) {
        // Right-aligned in the box's places; a wider value keeps all its digits,
        // so what is saved back reads as the same number ("*" would read as 0).
        Txt_Value->setText((axis ? displayAxisValue(value) : displayLensValue(value)).rightJustified(axis ? 3 : 6));
        (this->*click)();
        if (Txt_Status->text() != Translate(LanguageNumber, TextNr::NoErrors))
            ++errors;
    };

    enter(slot.LeftSphere, false, &Frm_Vistrel::Txt_SphereL_Click);
    enter(slot.LeftCylinder, false, &Frm_Vistrel::Txt_CylinderL_Click);
    enter(slot.LeftAxis, true, &Frm_Vistrel::Txt_AxisL_Click);
    if (leadingNumber(Txt_CylinderL->text()) == 0) {
        Txt_CylinderL->clear();
        Txt_AxisL->clear();
    }
    enter(slot.RightSphere, false, &Frm_Vistrel::Txt_SphereR_Click);
    enter(slot.RightCylinder, false, &Frm_Vistrel::Txt_CylinderR_Click);
    enter(slot.RightAxis, true, &Frm_Vistrel::Txt_AxisR_Click);
    if (leadingNumber(Txt_CylinderR->text()) == 0) {
        Txt_CylinderR->clear();
        Txt_AxisR->clear();
    }

    ReCalcSE();

    enter(slot.LeftAdd, false, &Frm_Vistrel::Txt_AddL_Click);
    enter(slot.RightAdd, false, &Frm_Vistrel::Txt_AddR_Click);
    if (leadingNumber(Txt_AddL->text()) == 0 && leadingNumber(Txt_AddR->text()) == 0) {
        Txt_AddL->clear();
        Txt_AddR->clear();
    }

    showStoredMarks(slot);
    Txt_comment->setText(slot.Comment);
    Txt_DateTime->setText(Translate(LanguageNumber, TextNr::DateTime) + slot.Date + u' ' + slot.Time);
    InventoryTable[InventoryNr].ErrorFlag = errors != 0;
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

void Frm_Vistrel::showStoredMarks(const InventorySlot& slot)
{
    const std::pair<CheckBox*, bool> flags[]
        = { { Chk_Sunglasses, slot.Sunglasses }, { Chk_Reading, slot.Reading }, { Chk_Scratched, slot.Scratched },
              { Chk_Progressive, slot.Progressive }, { Chk_Bi_Trifocal, slot.BiTrifocal } };
    for (const auto& [box, stored] : flags)
        box->setValue(0);
    for (const auto& [box, stored] : flags) {
        if (stored)
            box->setValue(1);
    }
    // By gender code; any other code is either.
    CheckBox* const genders[] = { Chk_Either, Chk_Female, Chk_Male, Chk_Child };
    genders[slot.Gender >= 1 && slot.Gender <= 3 ? slot.Gender : 0]->setValue(1);
    Txt_RejectedNr->setText(strForm(slot.Rejections));
    const QString size = slot.Size;
    if (wholeTextNumber(size))
        Txt_PD->setText(size);
    else
        Txt_PD->clear();
    // The size boxes of the screen shown before must not survive a size of
    // "": Txt_PD may not have changed, so its handler did not untick them.
    for (CheckBox* sizeBox : { Chk_Small, Chk_Medium, Chk_Large })
        sizeBox->setValue(0);
    if (slot.Size.contains(u'S'))
        Chk_Small->setValue(1);
    else if (slot.Size.contains(u'M'))
        Chk_Medium->setValue(1);
    else if (slot.Size.contains(u'L'))
        Chk_Large->setValue(1);
}
