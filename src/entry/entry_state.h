#pragma once

#include "entry/keypad.h"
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

// What "Recall Last Entry" puts back.
struct RecalledEntry {
    QString InventoryNr;
    std::array<QString, 4> Left, Right; // sphere, cylinder, axis, add
    QString StatusText;
    unsigned int StatusRgb = 0;
    std::array<bool, 4> LeftStars {}, RightStars {};
    // Sunglasses, Reading, Scratched, Progressive, Bi_Trifocal, Male, Female, Either, Child.
    std::array<bool, 9> Flags {};
    QString PD;
    QString Comment;
};

// The pair on the entry screen and everything the entry keeps about it; the
// window's boxes only show it.
struct EntryState {
    PairValues pair; // the held pair, as it will be saved
    KeypadState keypad;
    bool minusEntered = false; // kept, read by nothing
    ShownPair shown; // the pair as last shown or stored
    PrintedLabel printed;
    RecalledEntry recall;
};

} // namespace entry
