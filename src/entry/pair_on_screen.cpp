/*
 * Gathers the screen's boxes into one PairValues and compares it with the pair last noted as
 * shown, which is how an unsaved edit is found.
 */
#include "entry/Frm_Vistrel.h"

std::array<CheckBox*, kPairMarks> Frm_Vistrel::markBoxes() const
{
    // A box's position here is its index in PairValues::marks, so both must keep the same order.
    return { Chk_Sunglasses, Chk_Reading, Chk_Scratched, Chk_Progressive, Chk_Bi_Trifocal, Chk_Male, Chk_Female,
        Chk_Either, Chk_Child, Chk_Small, Chk_Medium, Chk_Large };
}

void Frm_Vistrel::notePairShown()
{
    m_entry.shown.note(pairOnScreen());
    pairLeftScreen();
}

bool Frm_Vistrel::unsavedPairOnScreen() const
{
    return m_entry.shown.unsaved(pairOnScreen());
}

PairValues Frm_Vistrel::pairOnScreen() const
{
    // Starting from the entry's own pair keeps fields that are not read from a box below.
    PairValues pair = m_entry.pair;
    pair.InventoryNr = Txt_InventoryNr->text();
    for (std::size_t box = 0; box < 8; ++box)
        pair.lens(box) = lensBox(static_cast<entry::LensBox>(box))->text();
    const auto boxes = markBoxes();
    for (std::size_t mark = 0; mark < kPairMarks; ++mark)
        pair.marks[mark] = boxes[mark]->value() != 0;
    pair.PD = Txt_PD->text();
    pair.Comment = Txt_comment->text();
    pair.Initials = Txt_Initials->text();
    pair.RejectedNr = Txt_RejectedNr->text();
    return pair;
}
