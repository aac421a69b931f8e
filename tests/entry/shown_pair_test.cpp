#include "entry/shown_pair.h"

#include <gtest/gtest.h>

namespace {

using entry::ShownPair;

const ShownPair::LensTexts Stored = { "-1.00", "-0.50", "90", "", "-1.25", "", "", "" };
const ShownPair::BoxValues StoredBoxes = { 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 1, 0 };

TEST(ShownPair, TellsAnEditFromThePairShown)
{
    ShownPair shown;
    shown.note(Stored, StoredBoxes);
    ShownPair::LensTexts otherAxis = Stored;
    otherAxis[2] = "95";
    ShownPair::BoxValues otherSize = StoredBoxes;
    otherSize[10] = 0;
    otherSize[11] = 1;
    const struct {
        const char* behaviour;
        ShownPair::LensTexts lenses;
        ShownPair::BoxValues boxes;
        bool unsaved;
    } cases[] = {
        { "the pair as it was shown", Stored, StoredBoxes, false },
        { "a lens value changed", otherAxis, StoredBoxes, true },
        { "only the frame size changed", Stored, otherSize, true },
        { "every lens box emptied", {}, StoredBoxes, false },
        { "lens boxes emptied and a flag ticked", {}, otherSize, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown.unsaved(c.lenses, c.boxes), c.unsaved) << c.behaviour;
}

TEST(ShownPair, APairTypedOnACleanScreenIsUnsaved)
{
    ShownPair shown; // nothing noted yet: the screen starts empty
    EXPECT_TRUE(shown.unsaved(Stored, {}));
    shown.note({}, {});
    EXPECT_TRUE(shown.unsaved(Stored, {}));
    shown.note(Stored, {});
    EXPECT_FALSE(shown.unsaved(Stored, {}));
}

} // namespace
