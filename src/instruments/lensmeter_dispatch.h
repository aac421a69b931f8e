#pragma once

#include "instruments/lensmeter_parsers.h"

#include <QStringView>

#include <array>
#include <span>

// The instruments the program reads, as data: for each instrument key, what
// runs before its parsers, the parsers of the left and the right lens, and
// what runs after them.

enum class BeforeParsers {
    Nothing,
    PalTicksOrUnticks, // Progressive exactly when "PAL" occurs
    PalRule, // ticked on "PAL", else unticked unless latched
    ProgressiveKeyword, // the LA360's keyword and "ADD :" set both flag boxes
    VX40Positions, // FindVX40Positions
};

enum class AfterParsers {
    Nothing,
    LensChekPlusPD, // the PD box from "<R+L>"
    LA360PD,
    SumPD, // pd = left PD + right PD, when both lenses were found
    MakeAddsEqual, // a missing add takes the other lens's, when the option is on
    VL3000PD,
};

struct DispatchRow {
    QStringView key;
    BeforeParsers before;
    void (*both)(LensmeterParse&); // a parser that reads both lenses at once
    bool (*lens)(LensmeterParse&, bool left); // run for the left lens, then the right
    AfterParsers after;
    QStringView sumPattern; // for SumPD
    bool readingShownOnlyWhenFound; // Txt_Reading keeps its text when no lens was found
    // Texts every message of the model holds once, its lens markers: one
    // found again further on starts a second message. None where the
    // markers are single letters or positions count from the buffer's start.
    std::array<QStringView, 4> messageMarkers;
};

// Every row, in the order the keys are compared.
std::span<const DispatchRow> dispatchTable();

// The first row whose key equals `TypeLensmeter` exactly; nullptr for keys
// without a parser (keypad and bar-code entry).
const DispatchRow* findDispatchRow(QStringView TypeLensmeter);

// Runs the row on the parse. An empty parse buffer holds no reading and
// changes nothing: no lens found, no box changed.
void runDispatchRow(const DispatchRow& row, LensmeterParse& parse);

// Whether a complete reading holds the start of a second message that is
// not the first one sent again byte for byte: an interrupted message and the
// one after it, or two readings without the silence between them. The
// parsers would take the left lens from one and the right from the other.
bool holdsSeveralMessages(const DispatchRow& row, QStringView reading);

// Whether the reading box shows the parse buffer after this parse.
bool readingShown(const DispatchRow& row, const LensmeterParse& parse);
