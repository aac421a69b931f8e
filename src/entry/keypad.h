#pragma once

#include <QString>
#include <QStringView>

// The on-screen keypad as a small state machine: the value it builds, one
// level of undo, and the sign marks that decide whether a sign key may act.
namespace entry {

struct KeypadState {
    QString value; // what Txt_Value shows
    QString undoValue; // KeypadUndoValue
    bool plusEntered = false; // a "+" stands in front: both sign keys rest
    QString lastSignKey; // "Minus", "Plus" or ""
    bool valueConsumed = false;
    QString lastFieldEntered; // code of the box that took the value; "" once it changed
};

enum class KeypadKey { Minus, Plus, Undo, Clear };

// A value key: a digit, ".00", ".25", ".50" or ".75".
KeypadState pressValueKey(KeypadState state, QStringView face);
KeypadState pressKey(KeypadState state, KeypadKey key);
// A lens box (code "LSphere", ...) or the PD box ("PD", no twin) takes the value;
// the twin of the box that last took it clears the plus mark, so "Both" works.
KeypadState takeIntoBox(KeypadState state, QStringView code, QStringView twinCode);
// A value written into the keypad's box by other code than a key (a stored
// slot shown, a reading): it forgets the box that took the old one.
KeypadState writeValue(KeypadState state, const QString& value);
// A saved pair: the next pair starts with an empty value and no sign marks.
KeypadState startNewPair(KeypadState state);

} // namespace entry
