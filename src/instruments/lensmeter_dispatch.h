#pragma once

#include "instruments/lensmeter_parsers.h"

#include <QStringView>

#include <array>
#include <span>

// The instruments as data: for each key, what runs before its parsers, the
// left and right lens's parsers, and what runs after them.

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
    // The lens markers every message holds once, one found again starting a second
    // message; none where markers are single letters or positions count from the start.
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

// Whether a complete reading holds the start of a second message, not the first
// sent again: an interrupted message and the next, or two readings without the
// silence between them, whose lenses the parsers would mix.
bool holdsSeveralMessages(const DispatchRow& row, QStringView reading);

// Whether the reading box shows the parse buffer after this parse.
bool readingShown(const DispatchRow& row, const LensmeterParse& parse);
