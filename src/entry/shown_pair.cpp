#include "entry/shown_pair.h"

#include <algorithm>

namespace entry {

void ShownPair::note(const LensTexts& lenses, const BoxValues& boxes)
{
    m_lenses = lenses;
    m_boxes = boxes;
}

bool ShownPair::unsaved(const LensTexts& lenses, const BoxValues& boxes) const
{
    const bool empty = std::all_of(lenses.begin(), lenses.end(), [](const QString& text) { return text.isEmpty(); });
    return !empty && (lenses != m_lenses || boxes != m_boxes);
}

} // namespace entry
