/*
 * Compares pairs by their texts, not their numbers, so "1.5" and "1.50" count as different lenses.
 */
#include "entry/shown_pair.h"

namespace entry {

bool sameLenses(const PairValues& a, const PairValues& b)
{
    for (std::size_t box = 0; box < 8; ++box) {
        if (a.lens(box) != b.lens(box))
            return false;
    }
    return true;
}

bool ShownPair::unsaved(const PairValues& onScreen) const
{
    bool empty = true;
    for (std::size_t box = 0; box < 8; ++box)
        empty = empty && onScreen.lens(box).isEmpty();
    // With all eight boxes empty, changed marks alone are not unsaved.
    return !empty && (!sameLenses(onScreen, m_pair) || onScreen.marks != m_pair.marks);
}

} // namespace entry
