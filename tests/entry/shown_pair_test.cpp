/*
 * Checks how ShownPair tells a pair edited on screen from the one last passed to note(). unsaved()
 * compares the screen with that noted pair: lens texts and marks count, the comment, PD and number
 * do not, and a screen without lens texts has nothing to save. sameLenses() is the narrower
 * comparison, blind to the marks.
 */
#include "entry/shown_pair.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using entry::ShownPair;

PairValues stored()
{
    PairValues pair;
    pair.LeftSphere = QStringLiteral("-1.00");
    pair.LeftCylinder = QStringLiteral("-0.50");
    pair.LeftAxis = QStringLiteral("90");
    pair.RightSphere = QStringLiteral("-1.25");
    pair.mark(PairMark::Scratched) = true;
    pair.mark(PairMark::Male) = true;
    pair.mark(PairMark::Medium) = true;
    pair.Comment = QStringLiteral("as stored");
    return pair;
}

// Starts from a fresh stored() on each call, so one case's edit cannot reach the next.
PairValues edited(const std::function<void(PairValues&)>& edit)
{
    PairValues pair = stored();
    edit(pair);
    return pair;
}

// Leaves marks and comment alone, which lets the cases below show that a ticked flag without a
// lens is not unsaved.
void emptyLenses(PairValues& pair)
{
    for (std::size_t box = 0; box < 8; ++box)
        pair.lens(box).clear();
}

TEST(ShownPair, TellsAnEditFromThePairShown)
{
    ShownPair shown;
    shown.note(stored());
    const struct {
        const char* behaviour;
        PairValues onScreen;
        bool unsaved;
    } cases[] = {
        { "the pair as it was shown", stored(), false },
        { "a lens value changed", edited([](PairValues& p) { p.LeftAxis = QStringLiteral("95"); }), true },
        { "only the frame size changed", edited([](PairValues& p) {
             p.mark(PairMark::Medium) = false;
             p.mark(PairMark::Large) = true;
         }),
            true },
        { "only the comment, PD and number changed", edited([](PairValues& p) {
             p.Comment = QStringLiteral("other");
             p.PD = QStringLiteral("62");
             p.InventoryNr = QStringLiteral("00058");
         }),
            false },
        { "every lens box emptied", edited(emptyLenses), false },
        { "lens boxes emptied and a flag ticked", edited([](PairValues& p) {
             emptyLenses(p);
             p.mark(PairMark::Sunglasses) = true;
         }),
            false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown.unsaved(c.onScreen), c.unsaved) << c.behaviour;
}

TEST(ShownPair, APairTypedOnACleanScreenIsUnsaved)
{
    // Marks are dropped so that the lens texts alone have to make the pair unsaved against an
    // empty one.
    const PairValues typed = edited([](PairValues& p) { p.marks = {}; });
    ShownPair shown; // nothing noted yet: the screen starts empty
    EXPECT_TRUE(shown.unsaved(typed));
    shown.note(PairValues {});
    EXPECT_TRUE(shown.unsaved(typed));
    // Noting the typed pair makes it the new reference, so the same screen is no longer unsaved.
    shown.note(typed);
    EXPECT_FALSE(shown.unsaved(typed));
}

TEST(ShownPair, SameLensesComparesTheEightLensTextsOnly)
{
    EXPECT_TRUE(entry::sameLenses(stored(), edited([](PairValues& p) { p.marks = {}; })));
    EXPECT_FALSE(entry::sameLenses(stored(), edited([](PairValues& p) { p.RightADD = QStringLiteral("2.00"); })));
}

} // namespace
