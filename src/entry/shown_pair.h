#pragma once

#include "store/pair_values.h"

namespace entry {

// The eight lens texts of two pairs are the same.
bool sameLenses(const PairValues& a, const PairValues& b);

// The pair as the screen last showed it, stored or just cleared, to tell an
// edit the operator has not saved from a pair shown as it is stored.
class ShownPair {
public:
    void note(const PairValues& shown) { m_pair = shown; }
    // Only the lens texts and the twelve marks count: a new flag, gender or size
    // is an edit the save would keep; empty lens boxes hold no pair.
    bool unsaved(const PairValues& onScreen) const;

private:
    PairValues m_pair;
};

} // namespace entry
