/*
 * Computes the next keypad state for each key press and each box that takes the value. The
 * functions get the state by copy and return the changed copy, so nothing happens on screen until
 * the caller stores and shows the result. A taken value stays in place, marked as consumed, so
 * that a second box can take it too; the next digit or sign key then starts a fresh one.
 */
#include "entry/keypad.h"

namespace entry {

namespace {

// Any change of the value forgets the box that took the old one.
void setValue(KeypadState& state, const QString& value)
{
    // Writing the same value again keeps the box code, which the twin test in takeIntoBox depends
    // on.
    if (value != state.value)
        state.lastFieldEntered.clear();
    state.value = value;
}

void startValueIfConsumed(KeypadState& state)
{
    if (!state.valueConsumed)
        return;
    setValue(state, QString());
    state.valueConsumed = false;
    state.plusEntered = false;
}

} // namespace

KeypadState pressValueKey(KeypadState state, QStringView face)
{
    startValueIfConsumed(state);
    // Saved after a consumed value is dropped, so Undo cannot bring that one back. Example: "-2"
    // and then ".25" give "-2.25", and Undo returns to "-2".
    state.undoValue = state.value;
    setValue(state, state.value + face.toString());
    return state;
}

KeypadState pressKey(KeypadState state, KeypadKey key)
{
    switch (key) {
    case KeypadKey::Minus:
    case KeypadKey::Plus:
        // Comes before the plus test, since it also lowers the plus mark of a value already taken.
        startValueIfConsumed(state);
        if (state.plusEntered)
            break;
        state.undoValue = state.value;
        if (key == KeypadKey::Minus) {
            // The sign goes in front of what is there, so it may be pressed last: "2.25" becomes
            // "-2.25".
            setValue(state, u'-' + state.value);
            state.lastSignKey = QStringLiteral("Minus");
        } else {
            setValue(state, u'+' + state.value);
            state.plusEntered = true;
            state.lastSignKey = QStringLiteral("Plus");
        }
        break;
    case KeypadKey::Undo:
        setValue(state, state.undoValue);
        if (state.lastSignKey == u"Plus")
            state.plusEntered = false;
        state.lastSignKey.clear();
        break;
    case KeypadKey::Clear:
        setValue(state, QString());
        state.plusEntered = false;
        state.lastSignKey.clear();
        break;
    }
    return state;
}

KeypadState takeIntoBox(KeypadState state, QStringView code, QStringView twinCode)
{
    state.valueConsumed = true;
    // The empty check matters for the PD box: lastFieldEntered is empty after a change of value
    // and would otherwise equal its empty twin code.
    if (!twinCode.isEmpty() && state.lastFieldEntered == twinCode)
        state.plusEntered = false;
    state.lastFieldEntered = code.toString();
    return state;
}

KeypadState writeValue(KeypadState state, const QString& value)
{
    setValue(state, value);
    return state;
}

KeypadState startNewPair(KeypadState state)
{
    setValue(state, QString());
    state.valueConsumed = false;
    state.plusEntered = false;
    state.lastSignKey.clear();
    return state;
}

} // namespace entry
