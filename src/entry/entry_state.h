#pragma once

#include "entry/check_rules.h"
#include "entry/keypad.h"
#include "entry/lens_rules.h"
#include "entry/shown_pair.h"
#include "store/pair_values.h"

#include <QString>

namespace entry {

// The label last printed, as the print saw the screen: the number, the lens
// and PD boxes and the marks. A print of the same pair again is asked about.
using PrintedLabel = PairValues;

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
// - a stored zero cylinder shows as empty cylinder and axis boxes; the held
//   cylinder and axis keep the stored values until a new cylinder is taken;
// - a lensmeter reading that found one lens only is not taken: the held lens
//   texts stay as they were; the instrument's PD texts are held, never shown;
// - with keyboard entry a print first copies the boxes (and the PD box into
//   pd) into the held pair.
struct EntryState {
    PairValues pair; // the held pair, as it will be saved
    KeypadState keypad;
    bool minusEntered = false; // kept, read by nothing
    // The error stars, in LensField order; a star up refuses the save but the
    // rewrite's.
    LensStars leftStars {}, rightStars {};
    ShownPair shown; // the pair as last shown or stored
    PrintedLabel printed;
    RecalledEntry recall;
    // What the entry learnt of the pair on screen: the instrument found one
    // lens only; Progressive was ticked by hand; the comment has its tag; the
    // reading-glasses message was shown; field 16 of the record being saved.
    bool singleLensSeen = false, progressiveLatched = false, commentTagged = false, readerFlagged = false;
    QString genderCode;
    // The number each eye's low-add message was last shown for; 0 = none.
    qint16 lowAddShownLeft = 0, lowAddShownRight = 0;

    bool& star(LensBox box) { return (isLeft(box) ? leftStars : rightStars)[std::size_t(fieldOf(box))]; }
    bool star(LensBox box) const { return (isLeft(box) ? leftStars : rightStars)[std::size_t(fieldOf(box))]; }
};

} // namespace entry
