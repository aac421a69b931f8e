#pragma once

#include "store/pair_values.h"

#include <optional>

// Whether the pair on screen looks like reading glasses, and what the entry
// screen does about it.
namespace entry {

enum class ReadersVerdict {
    AddPresent, // an add box holds text: never readers
    Undecided, // leave the Reading flag as it is
    NotReaders,
    Readers,
};

// `pair` as the boxes show it. Inclusive limits: a sphere difference or cylinder
// of 0.25, a mean sphere at the minimum or at the maximum plus 0.125 all count.
ReadersVerdict judgeReaders(const PairValues& pair, double minReader, double maxReader);

struct ReadersSettings {
    bool autoDetect = false; // the detection may tick and untick Reading
    bool flagReaders = false; // a pop-up is wanted
    bool readerFlagged = false; // the pop-up came for this pair already
    bool writeSorted = false; // the sorted rewrite runs: no pop-up
};

struct ReadersAction {
    std::optional<bool> reading; // the Reading flag to set, if any
    bool popup = false;
};

ReadersAction readersAction(ReadersVerdict verdict, const ReadersSettings& settings);

} // namespace entry
