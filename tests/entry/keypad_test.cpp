/*
 * Checks the keypad as a chain of state changes: each function takes a KeypadState and returns the
 * next one, with no window involved. A helper plays a string of keys through those functions, and
 * the tests compare the resulting value, undo value, sign marks and last box. The later tests
 * cover what happens once a box has taken the value or other code has written a new one.
 */
#include "entry/keypad.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using namespace entry;

// Keys by face; "U" undo, "C" clear, "L"/"R" the left or right sphere box
// takes the value, "S" a saved pair.
KeypadState press(const char* sequence, KeypadState state = {})
{
    // Keys are separated by spaces, so a face of several characters such as .25 is one key. A
    // token that matches no branch goes to pressValueKey as it stands. Passing a state continues
    // from it instead of from an empty keypad.
    for (const QString& key : QString::fromLatin1(sequence).split(u' ', Qt::SkipEmptyParts)) {
        if (key == u"-")
            state = pressKey(state, KeypadKey::Minus);
        else if (key == u"+")
            state = pressKey(state, KeypadKey::Plus);
        else if (key == u"U")
            state = pressKey(state, KeypadKey::Undo);
        else if (key == u"C")
            state = pressKey(state, KeypadKey::Clear);
        else if (key == u"L")
            state = takeIntoBox(state, u"LSphere", u"RSphere");
        else if (key == u"R")
            state = takeIntoBox(state, u"RSphere", u"LSphere");
        else if (key == u"S")
            state = startNewPair(state);
        else
            state = pressValueKey(state, key);
    }
    return state;
}

TEST(Keypad, Sequences)
{
    // Undo holds a single step: after 1 2 it holds "1", and neither undo nor clear replaces it, so
    // both 1 2 U U and 1 2 C U end at "1". An entered plus blocks a following minus, but undo
    // lifts that: + 2 U goes back to "+", and the minus then lands in front as "-+".
    const struct {
        const char* behaviour;
        const char* keys;
        const char* value;
    } cases[] = {
        { "a sign before the digits", "- 1 .25", "-1.25" },
        { "a sign after the digits goes in front", "1 .25 -", "-1.25" },
        { "plus then minus keeps the plus", "+ -", "+" },
        { "minus then plus", "- +", "+-" },
        { "minus twice", "- -", "--" },
        { "two quarter keys give two points", "1 .25 .50", "1.25.50" },
        { "a taken value is replaced by the next key", "2 .00 L 5", "5" },
        { "a taken value is also replaced by a sign key", "2 .00 L -", "-" },
        { "undo goes back one key", "1 2 U", "1" },
        { "undo twice gives the same value", "1 2 U U", "1" },
        { "undo after clear gives the value before the last key", "1 2 C U", "1" },
        { "undo of a plus frees both sign keys", "+ U -", "-" },
        { "undo looks at the last sign key, not the last key", "+ 2 U -", "-+" },
        { "clear frees the sign keys", "+ C -", "-" },
        { "a long digit string is kept", "1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0", "12345678901234567890" },
        { "a saved pair starts the next value empty", "2 L S 3", "3" },
        { "after a save both sign keys work again", "+ 2 L S -", "-" },
        { "after a save a plus goes in front again", "+ 2 L S 1 +", "+1" },
        { "after a save without a box the value is emptied", "+ 2 S -", "-" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(press(c.keys).value, QString::fromLatin1(c.value)) << c.behaviour << ": " << c.keys;
}

TEST(Keypad, SignMarks)
{
    EXPECT_TRUE(press("+ 2").plusEntered);
    EXPECT_EQ(press("+ 2").lastSignKey, u"Plus");
    EXPECT_EQ(press("2 -").lastSignKey, u"Minus");
    EXPECT_FALSE(press("2 -").plusEntered);
    EXPECT_TRUE(press("+ 2 U").lastSignKey.isEmpty());
    // A box takes the value: the mark stays until the twin takes it too.
    EXPECT_TRUE(press("+ 2 L").plusEntered);
    // R names LSphere as its twin, and LSphere took the value just before, so the plus mark is
    // released. Taking it twice into the same box, as in the next check, does not count as the
    // twin.
    EXPECT_FALSE(press("+ 2 L R").plusEntered);
    EXPECT_TRUE(press("+ 2 L L").plusEntered);
    // Saving resets the marks even though only one of the two boxes took the value.
    const KeypadState saved = press("+ 2 L S");
    EXPECT_FALSE(saved.plusEntered);
    EXPECT_FALSE(saved.valueConsumed);
    EXPECT_TRUE(saved.lastSignKey.isEmpty());
}

// Typing 3 after 2 L changes the value from "2" to "3", so LSphere is dropped. In 2 U L U the box
// takes an empty value and the second undo yields empty again, so LSphere stays.
TEST(Keypad, TheBoxThatTookTheValueIsForgottenWhenTheValueChanges)
{
    EXPECT_EQ(press("2 L").lastFieldEntered, u"LSphere");
    EXPECT_TRUE(press("2 L 3").lastFieldEntered.isEmpty());
    // Undo to the same value is no change.
    EXPECT_EQ(press("2 U L U").lastFieldEntered, u"LSphere");
    // The key after a taken value starts from empty, so undo leads back to empty and not to "2".
    EXPECT_TRUE(press("2 L 3").undoValue.isEmpty());
}

TEST(Keypad, AValueWrittenIntoTheBoxByOtherCodeIsTheKeypadsValue)
{
    // Writing replaces the value but leaves the undo step and the taken mark alone. After 2 3 undo
    // still holds "2", whatever was written; after 2 L the next key replaces the written "-1.00"
    // instead of extending it to "-1.005".
    const struct {
        const char* behaviour;
        const char* keys;
        const char* written;
        const char* then;
        const char* value;
    } cases[] = {
        { "the next key extends a written value no box took", "2", "-1.00", "5", "-1.005" },
        { "a box takes the written value: the next key starts anew", "2", "-1.00", "L 5", "5" },
        { "written after a box took the value: the next key starts anew", "2 L", "-1.00", "5", "5" },
        { "undo goes back past the written value", "2 3", "-1.00", "U", "2" },
        { "an emptied value starts anew", "2 L", "", "4", "4" },
    };
    for (const auto& c : cases) {
        const KeypadState written = writeValue(press(c.keys), QString::fromLatin1(c.written));
        EXPECT_EQ(written.value, QString::fromLatin1(c.written)) << c.behaviour;
        EXPECT_EQ(press(c.then, written).value, QString::fromLatin1(c.value)) << c.behaviour;
    }
    // Another value forgets the box that took the old one; the same value does not.
    EXPECT_TRUE(writeValue(press("2 L"), QStringLiteral("3")).lastFieldEntered.isEmpty());
    EXPECT_EQ(writeValue(press("2 L"), QStringLiteral("2")).lastFieldEntered, u"LSphere");
}

} // namespace
