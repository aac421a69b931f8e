#pragma once

#include "entry/check_rules.h"
#include "entry/keypad.h"
#include "entry/lens_rules.h"
#include "entry/shown_pair.h"
#include "store/pair_values.h"

#include <QString>

#include <array>

namespace entry {

// The label last printed, as the print saw the screen; a print of the same
// pair again is asked about.
struct PrintedLabel {
    QString InventoryNr, SphereL, CylinderL, AxisL, AddL, SphereR, CylinderR, AxisR, AddR, PD;
    std::array<qint16, kPairMarks> ticks {}; // PairMark order, 0 or 1
};

// What "Recall Last Entry" puts back: the pair as the boxes showed it, with
// its stars and status line.
struct RecalledEntry : PairValues {
    LensStars LeftStars {}, RightStars {};
    QString StatusText;
    unsigned int StatusRgb = 0;
};

// The pair on the entry screen and everything the entry keeps about it; the
// window's boxes and stars only show it.
//
// Where the boxes and the held pair differ, on purpose, the held pair is what
// is saved:
// - a zero cylinder is shown as empty cylinder and axis boxes; the held axis
//   keeps its value until a new cylinder is taken;
// - a reading a lensmeter parse found but did not complete (one lens) fills
//   the held pair without showing it, until the next reading or save;
// - keyboard entry's print takes the boxes as they show, the save the held pair.
struct EntryState {
    PairValues pair; // the held pair, as it will be saved
    KeypadState keypad;
    bool minusEntered = false; // kept, read by nothing
    // The error stars, in LensField order; a star up refuses the save.
    LensStars leftStars {}, rightStars {};
    ShownPair shown; // the pair as last shown or stored
    PrintedLabel printed;
    RecalledEntry recall;

    bool& star(LensBox box) { return (isLeft(box) ? leftStars : rightStars)[std::size_t(fieldOf(box))]; }
    bool star(LensBox box) const { return (isLeft(box) ? leftStars : rightStars)[std::size_t(fieldOf(box))]; }
};

} // namespace entry
