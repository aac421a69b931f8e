#pragma once

#include <QString>

#include <array>

namespace entry {

// The pair as the screen last showed it, stored or just cleared, to tell an
// edit the operator has not saved from a pair shown as it is stored.
class ShownPair {
public:
    // The eight lens boxes in entry::LensBox order; the flag, gender and
    // size boxes.
    using LensTexts = std::array<QString, 8>;
    using BoxValues = std::array<int, 12>;

    void note(const LensTexts& lenses, const BoxValues& boxes);
    // A stored pair given another flag, gender or size is an edit the save
    // would keep, as much as a changed lens; empty lens boxes hold no pair.
    bool unsaved(const LensTexts& lenses, const BoxValues& boxes) const;

private:
    LensTexts m_lenses;
    BoxValues m_boxes {};
};

} // namespace entry
