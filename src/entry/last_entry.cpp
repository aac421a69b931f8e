#include "entry/Frm_Vistrel.h"

#include "store/number_forms.h"

void Frm_Vistrel::SaveAsLast()
{
    LastEntry.InventoryNr = Txt_InventoryNr->text();
    for (int field = 0; field < 4; ++field) {
        LastEntry.Left[field] = lensBox(entry::boxOf(static_cast<entry::LensField>(field), true))->text();
        LastEntry.Right[field] = lensBox(entry::boxOf(static_cast<entry::LensField>(field), false))->text();
    }
    LastEntry.StatusText = Txt_Status->text();
    LastEntry.StatusRgb = BackColor(Txt_Status).rgb();
    for (int star = 0; star < 4; ++star) {
        LastEntry.LeftStars[star] = Visible(Lbl_StarL[star]);
        LastEntry.RightStars[star] = Visible(Lbl_StarR[star]);
    }
    const CheckBox* flags[] = { Chk_Sunglasses, Chk_Reading, Chk_Scratched, Chk_Progressive, Chk_Bi_Trifocal, Chk_Male,
        Chk_Female, Chk_Either, Chk_Child };
    for (std::size_t i = 0; i < LastEntry.Flags.size(); ++i)
        LastEntry.Flags[i] = flags[i]->isChecked();
    LastEntry.PD = Txt_PD->text();
    LastEntry.Comment = Txt_comment->text();
}

void Frm_Vistrel::RecallLast()
{
    // The number box's own change handling shows the stored slot of the
    // number once navigation is in place.
    Txt_InventoryNr->setText(LastEntry.InventoryNr);

    const auto recallLens = [this](bool left, const std::array<QString, 4>& values) {
        using entry::LensField;
        const auto put = [&](LensField field) {
            const entry::LensBox box = entry::boxOf(field, left);
            lensBox(box)->setText(values[static_cast<int>(field)]);
            colourLensBox(lensBox(box));
        };
        const auto keep = [&](LensField field) {
            const entry::LensBox box = entry::boxOf(field, left);
            lensVariable(box) = values[static_cast<int>(field)];
        };
        put(LensField::Sphere);
        put(LensField::Cylinder);
        keep(LensField::Sphere);
        keep(LensField::Cylinder);
        put(LensField::Axis);
        put(LensField::Add);
        keep(LensField::Axis);
        keep(LensField::Add);
    };
    recallLens(true, LastEntry.Left);
    recallLens(false, LastEntry.Right);

    Txt_Status->setText(LastEntry.StatusText);
    setBackColor(Txt_Status, QColor::fromRgb(LastEntry.StatusRgb));
    for (int star = 0; star < 4; ++star) {
        Lbl_StarL[star]->setVisible(LastEntry.LeftStars[star]);
        Lbl_StarR[star]->setVisible(LastEntry.RightStars[star]);
    }
    // Each box is unticked first; the gender handlers then leave the saved
    // gender alone ticked.
    CheckBox* flags[] = { Chk_Sunglasses, Chk_Reading, Chk_Scratched, Chk_Progressive, Chk_Bi_Trifocal, Chk_Male,
        Chk_Female, Chk_Either, Chk_Child };
    for (std::size_t i = 0; i < LastEntry.Flags.size(); ++i) {
        flags[i]->setValue(0);
        if (LastEntry.Flags[i])
            flags[i]->setValue(1);
    }
    Txt_PD->setText(LastEntry.PD);
    Txt_comment->setText(LastEntry.Comment);
}

void Frm_Vistrel::Cmd_RecallLast_Click()
{
    // The recalled entry takes the boxes of a pair still unsaved.
    if (!mayLeaveUnsavedPair(LeavingPair::Recall))
        return;
    RecallLast();
    // The pair just saved, back as it is stored, is no pair to save again;
    // once its number was cleared, only the screen holds it.
    if (storedPairStamp(leadingNumber(Txt_InventoryNr->text())))
        notePairShown();
}
