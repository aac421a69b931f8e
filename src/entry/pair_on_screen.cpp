#include "entry/Frm_Vistrel.h"

entry::ShownPair::LensTexts Frm_Vistrel::lensTexts() const
{
    entry::ShownPair::LensTexts texts;
    for (int box = 0; box < int(texts.size()); ++box)
        texts[box] = lensBox(static_cast<entry::LensBox>(box))->text();
    return texts;
}

entry::ShownPair::BoxValues Frm_Vistrel::pairBoxValues() const
{
    entry::ShownPair::BoxValues values;
    const CheckBox* const boxes[] = { Chk_Sunglasses, Chk_Reading, Chk_Scratched, Chk_Progressive, Chk_Bi_Trifocal,
        Chk_Male, Chk_Female, Chk_Either, Chk_Child, Chk_Small, Chk_Medium, Chk_Large };
    static_assert(std::size(boxes) == std::tuple_size_v<entry::ShownPair::BoxValues>);
    for (int box = 0; box < int(values.size()); ++box)
        values[box] = boxes[box]->value();
    return values;
}

void Frm_Vistrel::notePairShown()
{
    m_entry.shown.note(lensTexts(), pairBoxValues());
    pairLeftScreen();
}

bool Frm_Vistrel::unsavedPairOnScreen() const
{
    return m_entry.shown.unsaved(lensTexts(), pairBoxValues());
}

PairValues Frm_Vistrel::pairOnScreen() const
{
    PairValues pair = m_entry.pair;
    pair.InventoryNr = Txt_InventoryNr->text();
    for (std::size_t box = 0; box < 8; ++box)
        pair.lens(box) = lensBox(static_cast<entry::LensBox>(box))->text();
    const auto boxes = pairBoxValues();
    for (std::size_t mark = 0; mark < kPairMarks; ++mark)
        pair.marks[mark] = boxes[mark] != 0;
    pair.PD = Txt_PD->text();
    pair.Comment = Txt_comment->text();
    pair.Initials = Txt_Initials->text();
    pair.RejectedNr = Txt_RejectedNr->text();
    return pair;
}
