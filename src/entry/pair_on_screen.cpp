#include "entry/Frm_Vistrel.h"

#include <algorithm>

// The pair as the screen last showed it, to tell an edit the operator has
// not saved from a pair shown as it is stored.

std::array<QString, 8> Frm_Vistrel::lensTexts() const
{
    std::array<QString, 8> texts;
    for (int box = 0; box < int(texts.size()); ++box)
        texts[box] = lensBox(static_cast<entry::LensBox>(box))->text();
    return texts;
}

std::array<int, 12> Frm_Vistrel::pairBoxValues() const
{
    std::array<int, 12> values;
    const CheckBox* const boxes[] = { Chk_Sunglasses, Chk_Reading, Chk_Scratched, Chk_Progressive, Chk_Bi_Trifocal,
        Chk_Male, Chk_Female, Chk_Either, Chk_Child, Chk_Small, Chk_Medium, Chk_Large };
    static_assert(std::size(boxes) == std::tuple_size_v<decltype(values)>);
    for (int box = 0; box < int(values.size()); ++box)
        values[box] = boxes[box]->value();
    return values;
}

void Frm_Vistrel::notePairShown()
{
    m_pairShown = lensTexts();
    m_pairBoxesShown = pairBoxValues();
    pairLeftScreen();
}

bool Frm_Vistrel::unsavedPairOnScreen() const
{
    const auto now = lensTexts();
    const bool empty = std::all_of(now.begin(), now.end(), [](const QString& text) { return text.isEmpty(); });
    // A stored pair given another flag, gender or size is an edit the save
    // would keep, as much as a changed lens.
    return !empty && (now != m_pairShown || pairBoxValues() != m_pairBoxesShown);
}
