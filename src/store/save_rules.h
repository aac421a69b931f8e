#pragma once

#include "store/pair_values.h"
#include "store/save_outcome.h"

#include <QString>

#include <array>
#include <optional>

// The record save's decisions, on the entry's values and the settings:
// whether a request ends silently, is refused, or goes on to its questions.

struct SaveState {
    SaveRequest request = SaveRequest::Operator;
    bool FormStartup = false;
    bool KeyboardNoSave = false;
    bool SingleLensSeen = false;
    bool RewriteInventoryInProgress = false;
    PairValues pair; // as held, as it will be saved
    // The error stars, by field: sphere, cylinder, axis, add.
    std::array<bool, 4> leftStars {}, rightStars {};
    double inventoryNr = 0; // the number box's leading number
    double lowestAllowed = 0; // the options' lowest allowed number
    // The highest number the next start loads (the options' maximum of
    // locations, 32401 at most); 0 when none is known.
    double highestLoaded = 0;
    // A line would go into the file: a folder, and "No File Output" unticked.
    bool lineWanted = true;
    // The number's slot holds a stored pair: its date and time.
    std::optional<QString> storedPairStamp;
};

struct SaveDecision {
    enum class Verdict {
        Go, // ask what `ask...` says, then write
        EndSilently, // a start-up or keyboard request: nothing, not a word
        Refuse, // the status line shows the refusal
    };
    Verdict verdict = Verdict::Go;
    // The refusal: a string-table number, or 0 for a number the next start
    // would not load, as `numberRefusal` says.
    int refusalText = 0;
    enum class NumberRefusal { None, TooLow, TooHigh };
    NumberRefusal numberRefusal = NumberRefusal::None;
    bool clearFormStartup = false;
    bool clearKeyboardNoSave = false;
    bool askClearGlass = false;
    bool askReplace = false;
};

SaveDecision decideSave(const SaveState& state);

// The refusals of a number the next start would not load, in the operator's
// language; `highest` is the maximum of locations.
QString numberTooLowText(int language);
QString numberTooHighText(int language, const QString& highest);

// Questions the string table has no text for (2 Spanish, any other English),
// naming a pair by its number and the date and time it was stored.
QString replaceStoredPairQuestion(int language, const QString& number, const QString& stamp);
QString replaceStoredPairTitle(int language);
QString clearStoredPairQuestion(int language, const QString& number, const QString& stamp);
QString clearStoredPairTitle(int language);

// What is about to replace the pair on screen: the exit, another number, a
// load that ends on the stored slot, or the last entry recalled.
enum class LeavingPair { Exit, OtherNumber, Load, Recall };
QString unsavedPairQuestion(int language, LeavingPair leaving);

// The append failed although the folder is there (a full disk, a locked or
// read-only file): what the success label and the Retry box say. The box words
// the writer's `reason` unless worded already, and ends with what to do first.
QString pairNotSavedLabel(int language);
QString pairNotSavedTitle(int language);
QString pairNotSavedText(int language, const QString& path, const QString& reason, bool reasonWorded = false);
