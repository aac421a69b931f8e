#pragma once

#include "entry/entry_state.h"
#include "printing/label_layouts.h"
#include "printing/measurement_warning.h"
#include "store/pair_values.h"

#include <QString>

#include <array>
#include <optional>

struct Settings;

// The first lens box, right lens first, whose text is no number, in the
// operator's words ("Left: Cylinder must be numeric!"); nullopt when none.
std::optional<QString> unprintableLens(const PairValues& pair, int language);

// The last label's snapshot of the pair (SaveLastReading); MatchLastReading
// compares the pair's snapshot with it.
entry::PrintedLabel printedLabelOf(PairValues pair);

// The VisionX VX40's pair with an add, its reading on screen and print after
// measurement off, is asked about when the reading carried no lens type.
enum class ProgressiveCheck { None, Ask, ReadLensType };
ProgressiveCheck progressiveCheck(const PairValues& pair, const Settings& settings, const QString& typeLensmeter,
    bool readingOnScreen, int ltypPosition);

std::optional<LabelStyle> labelStyle(const Settings& settings);
// What a label takes of the window besides the pair and the options.
struct LabelScreen {
    QString sizeTag, date, leftSE, rightSE;
    std::array<bool, 4> gendersShown {}; // Male, Female, Either, Child
    bool printInventoryNr = false;
};
LabelInput labelInput(LabelStyle style, const PairValues& pair, const Settings& settings, const LabelScreen& screen);
