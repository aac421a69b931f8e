#include "entry/Frm_Vistrel.h"

entry::KeypadState Frm_Vistrel::keypadState() const
{
    return { Txt_Value->text(), KeypadUndoValue, PlusEntered, LastSignKey, ValueConsumed, LastFieldEntered };
}

void Frm_Vistrel::setKeypadState(const entry::KeypadState& state)
{
    KeypadUndoValue = state.undoValue;
    PlusEntered = state.plusEntered;
    LastSignKey = state.lastSignKey;
    ValueConsumed = state.valueConsumed;
    Txt_Value->setText(state.value);
    LastFieldEntered = state.lastFieldEntered;
}

void Frm_Vistrel::pressValueKey(TextBox* key)
{
    setKeypadState(entry::pressValueKey(keypadState(), key->text()));
}

void Frm_Vistrel::pressKeypadKey(entry::KeypadKey key)
{
    setKeypadState(entry::pressKey(keypadState(), key));
}

void Frm_Vistrel::Txt_Value_Change()
{
    LastFieldEntered.clear();
}

void Frm_Vistrel::resetKeypadForNewPair()
{
    setKeypadState(entry::startNewPair(keypadState()));
}
