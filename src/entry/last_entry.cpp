#include "entry/Frm_Vistrel.h"

#include "store/number_forms.h"

namespace {

// The marks Recall Last puts back: the flags and the gender, not the size.
constexpr std::size_t kRecalledMarks = static_cast<std::size_t>(PairMark::Child) + 1;

} // namespace

void Frm_Vistrel::SaveAsLast()
{
    static_cast<PairValues&>(LastEntry) = pairOnScreen();
    LastEntry.LeftStars = m_entry.leftStars;
    LastEntry.RightStars = m_entry.rightStars;
    LastEntry.StatusText = Txt_Status->text();
    LastEntry.StatusRgb = BackColor(Txt_Status).rgb();
}

void Frm_Vistrel::RecallLast()
{
    // The number box's own change handling shows the stored slot of the
    // number once navigation is in place.
    Txt_InventoryNr->setText(LastEntry.InventoryNr);

    // Each box's change handler runs before its value is held: the sphere
    // and cylinder are written, then held, then the axis and add.
    const auto recallLens = [this](bool left) {
        using entry::LensField;
        const auto put = [&](LensField field) {
            const entry::LensBox box = entry::boxOf(field, left);
            lensBox(box)->setText(LastEntry.lens(std::size_t(box)));
            colourLensBox(lensBox(box));
        };
        const auto keep = [&](LensField field) {
            const entry::LensBox box = entry::boxOf(field, left);
            lensVariable(box) = LastEntry.lens(std::size_t(box));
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
    recallLens(true);
    recallLens(false);

    Txt_Status->setText(LastEntry.StatusText);
    setBackColor(Txt_Status, QColor::fromRgb(LastEntry.StatusRgb));
    setStars(LastEntry.LeftStars, LastEntry.RightStars);
    // Each box is unticked first; the gender handlers then leave the saved
    // gender alone ticked.
    const auto flags = markBoxes();
    for (std::size_t mark = 0; mark < kRecalledMarks; ++mark) {
        flags[mark]->setValue(0);
        if (LastEntry.marks[mark])
            flags[mark]->setValue(1);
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
