#pragma once

// What became of a request to save the pair on screen.
enum class SaveOutcome {
    Saved, // the line is in the file, the screen cleared, the number advanced
    ClearedWithoutFile, // file output off: nothing written, yet cleared and advanced
    Dropped, // a start-up or keyboard request ended silently
    Refused, // an entry check refused it; the status line says why
    Declined, // the operator did not confirm clear glass or replacing a stored pair
    WriteFailed, // the file could not be written; Abort or Ignore kept the entry
    Busy, // a load, rewrite or other save was running
};

// The pair left the screen: a caller holding a newer reading may show it.
inline bool pairTaken(SaveOutcome outcome)
{
    return outcome == SaveOutcome::Saved || outcome == SaveOutcome::ClearedWithoutFile;
}

// Who asks for the save. Only the lensmeter's hand-over and the sorted
// rewrite may end silently: an operator who asked must learn why nothing was saved.
enum class SaveRequest {
    Operator, // the button, the bar-code window's Save and "SAVE", the exit's Yes
    HandOver, // the next complete reading on the lensmeter line
    Rewrite, // the sorted rewrite, slot by slot
};
