#include "entry/Frm_Vistrel.h"

void Frm_Vistrel::setKeypadState(const entry::KeypadState& state)
{
    m_entry.keypad = state;
    Txt_Value->setText(state.value);
}

void Frm_Vistrel::pressValueKey(TextBox* key)
{
    setKeypadState(entry::pressValueKey(m_entry.keypad, key->text()));
}

void Frm_Vistrel::pressKeypadKey(entry::KeypadKey key)
{
    setKeypadState(entry::pressKey(m_entry.keypad, key));
}

void Frm_Vistrel::Txt_Value_Change()
{
    // The keypad's own change is held already; a value written into the box
    // from elsewhere (a stored slot shown, a reading) becomes the keypad's.
    if (Txt_Value->text() != m_entry.keypad.value)
        m_entry.keypad = entry::writeValue(m_entry.keypad, Txt_Value->text());
}

void Frm_Vistrel::resetKeypadForNewPair()
{
    setKeypadState(entry::startNewPair(m_entry.keypad));
}
