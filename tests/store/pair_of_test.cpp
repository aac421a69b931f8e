/*
 * Checks what pairOf() makes of a stored slot for the screen: the texts of the eight lens boxes,
 * the stars on rejected values and the boxes ticked. Each table test takes a fresh storedSlot(),
 * changes the columns its case names and passes it on with settings that turn the sign rules on or
 * off. The last test follows the same slot through rewriteSlot() to the line that is saved, where
 * a value may differ from the one shown.
 */
#include "store/sorted_rewrite.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <string>

namespace {

// The two differ only in their last two flags, so a case that gives another result under kNoRules
// owes it to the sign rules alone.
const RewriteSettings kBothRules { 20, 6, 4, 0.75, true, true };
const RewriteSettings kNoRules { 20, 6, 4, 0.75, false, false };

// A pair that raises no star under kBothRules, so a star in a test comes from the one column its
// case changed. Gender, rejections and the marks are not set here; a test that depends on them
// sets them itself.
InventorySlot storedSlot()
{
    InventorySlot slot;
    slot.Occupied = true;
    slot.LeftSphere = -2.5;
    slot.LeftCylinder = -0.75;
    slot.LeftAxis = 90;
    slot.LeftAdd = 2;
    slot.RightSphere = 0.5;
    slot.RightCylinder = -1;
    slot.RightAxis = 180;
    slot.RightAdd = 2;
    slot.Size = QStringLiteral("M");
    slot.Comment = QStringLiteral("box 4");
    slot.Date = QStringLiteral("1/17/2022");
    slot.Time = QStringLiteral("3:05:09 PM");
    return slot;
}

// Joined with bars so that one comparison covers all eight boxes and an emptied one still shows:
// with both adds emptied, the text has two bars side by side after the axis 90 and ends in a bar.
QString lensTexts(const PairValues& pair)
{
    QStringList texts;
    for (std::size_t box = 0; box < 8; ++box)
        texts << pair.lens(box);
    return texts.join(u'|');
}

TEST(PairOf, LensTextsAreTheDisplayFormsAfterTheSignRules)
{
    const struct {
        const char* name;
        double leftCylinder, leftAdd, rightAdd;
        RewriteSettings settings;
        const char* texts; // left sphere, cylinder, axis, add, then the right
        // The text before the sign rules: a stored 1.25 is shown as -1.25 under kBothRules, but
        // stays 1.25 here.
        const char* keyedLeftCylinder;
    } cases[] = {
        { "minus_cylinder_kept", -0.75, 2, 2, kBothRules, "-2.50|-.75|90|2.00|.50|-1.00|180|2.00", "-.75" },
        { "plus_cylinder_gets_a_minus", 1.25, 2, 2, kBothRules, "-2.50|-1.25|90|2.00|.50|-1.00|180|2.00", "1.25" },
        { "plus_cylinder_without_the_rule", 1.25, 2, 2, kNoRules, "-2.50|1.25|90|2.00|.50|-1.00|180|2.00", "1.25" },
        { "minus_add_made_plus", -0.75, -1.25, 2, kBothRules, "-2.50|-.75|90|1.25|.50|-1.00|180|2.00", "-.75" },
        { "minus_add_without_the_rule", -0.75, -1.25, 2, kNoRules, "-2.50|-.75|90|-1.25|.50|-1.00|180|2.00", "-.75" },
        { "one_zero_add_stays", -0.75, 0, 1.5, kBothRules, "-2.50|-.75|90|.00|.50|-1.00|180|1.50", "-.75" },
        { "both_zero_adds_are_emptied", -0.75, 0, 0, kBothRules, "-2.50|-.75|90||.50|-1.00|180|", "-.75" },
        { "zero_cylinder_keeps_its_texts", 0, 2, 2, kBothRules, "-2.50|.00|90|2.00|.50|-1.00|180|2.00", ".00" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InventorySlot slot = storedSlot();
        slot.LeftCylinder = c.leftCylinder;
        slot.LeftAdd = c.leftAdd;
        slot.RightAdd = c.rightAdd;
        const SlotOnScreen shown = pairOf(slot, c.settings);
        EXPECT_EQ(lensTexts(shown.pair).toStdString(), c.texts);
        EXPECT_EQ(shown.keyed(1), QString::fromLatin1(c.keyedLeftCylinder));
        EXPECT_EQ(shown.keyed(2), QStringLiteral("90"));
        // Both adds must be zero. With 0 and 1.5 nothing is emptied, and the zero is shown as .00.
        EXPECT_EQ(shown.addsEmptied, c.leftAdd == 0 && c.rightAdd == 0);
        // Tracked for each eye, apart from the text: a zero cylinder is marked as not shown
        // although its box text is still .00. The right cylinder stays -1 in these cases, so its
        // mark must hold whatever the left one does.
        EXPECT_EQ(shown.cylinderShown[0], c.leftCylinder != 0);
        EXPECT_TRUE(shown.cylinderShown[1]);
    }
}

TEST(PairOf, ChecksRaiseTheStarsOfTheValuesTheyReject)
{
    const struct {
        const char* name;
        void (*change)(InventorySlot&);
        RewriteSettings settings;
        // Counted within one eye: 0 sphere, 1 cylinder, 2 axis, 3 add. The two sign cases need
        // kNoRules, since kBothRules would turn the signs round, as the test above shows.
        int leftStar, rightStar; // the star raised, -1 for none
    } cases[] = {
        { "a_valid_pair", [](InventorySlot&) {}, kBothRules, -1, -1 },
        { "sphere_beyond_the_limit", [](InventorySlot& s) { s.LeftSphere = -25; }, kBothRules, 0, -1 },
        { "plus_cylinder_without_the_minus_rule", [](InventorySlot& s) { s.RightCylinder = 1.25; }, kNoRules, -1, 1 },
        { "axis_beyond_180", [](InventorySlot& s) { s.RightAxis = 181; }, kBothRules, -1, 2 },
        { "minus_add_without_the_plus_rule", [](InventorySlot& s) { s.LeftAdd = -1.25; }, kNoRules, 3, -1 },
        { "add_below_the_lowest", [](InventorySlot& s) { s.RightAdd = 0.5; }, kBothRules, -1, 3 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InventorySlot slot = storedSlot();
        c.change(slot);
        const SlotOnScreen shown = pairOf(slot, c.settings);
        // All four stars of both eyes are compared, so a star raised too many fails as well as a
        // missing one. The -1 equals no index and so expects none.
        for (int star = 0; star < 4; ++star) {
            EXPECT_EQ(shown.leftStars[star], star == c.leftStar) << "left " << star;
            EXPECT_EQ(shown.rightStars[star], star == c.rightStar) << "right " << star;
        }
        EXPECT_EQ(shown.error, c.leftStar >= 0 || c.rightStar >= 0);
    }
}

TEST(PairOf, MarksAreTheBoxesTheScreenTicks)
{
    const struct {
        const char* name;
        qint16 gender;
        const char* size;
        PairMark genderMark;
        // A letter is found anywhere in the size: XL ticks Large, and SM ticks Small but not
        // Medium. A size that is a number, such as 62.5, ticks nothing and goes to PD instead.
        int sizeMark; // PairMark of the size box ticked, -1 for none
        const char* pd;
    } cases[] = {
        { "female_medium", 1, "M", PairMark::Female, int(PairMark::Medium), "" },
        { "male_small_of_two_letters", 2, "SM", PairMark::Male, int(PairMark::Small), "" },
        { "child_large_within_a_word", 3, "XL", PairMark::Child, int(PairMark::Large), "" },
        { "either", 0, "L", PairMark::Either, int(PairMark::Large), "" },
        { "gender_7_shows_as_either", 7, "63", PairMark::Either, -1, "63" },
        { "negative_gender_shows_as_either", -1, "62.5", PairMark::Either, -1, "62.5" },
        { "no_size", 2, "", PairMark::Male, -1, "" },
        { "size_without_a_letter_or_number", 2, "abc", PairMark::Male, -1, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        InventorySlot slot = storedSlot();
        slot.Gender = c.gender;
        slot.Size = QString::fromLatin1(c.size);
        slot.Reading = true;
        slot.BiTrifocal = true;
        slot.Rejections = 2;
        const PairValues pair = pairOf(slot, kBothRules).pair;
        // Goes through the whole group, to show that the expected box is ticked and the others are
        // not.
        for (const PairMark gender : { PairMark::Either, PairMark::Female, PairMark::Male, PairMark::Child })
            EXPECT_EQ(pair.mark(gender), gender == c.genderMark) << int(gender);
        for (const PairMark size : { PairMark::Small, PairMark::Medium, PairMark::Large })
            EXPECT_EQ(pair.mark(size), int(size) == c.sizeMark) << int(size);
        EXPECT_EQ(pair.PD, QString::fromLatin1(c.pd));
        EXPECT_TRUE(pair.mark(PairMark::Reading));
        EXPECT_TRUE(pair.mark(PairMark::BiTrifocal));
        EXPECT_FALSE(pair.mark(PairMark::Sunglasses));
        EXPECT_EQ(pair.RejectedNr, QStringLiteral(" 2"));
        EXPECT_EQ(pair.Comment, QStringLiteral("box 4"));
    }
}

TEST(PairOf, TheRewriteSavesTheShownSlotWithItsStoredStamp)
{
    InventorySlot slot = storedSlot();
    slot.LeftAdd = 0;
    slot.RightAdd = 0;
    slot.BiTrifocal = true;
    slot.Gender = 7;
    slot.Rejections = 3;
    slot.Comment = QStringLiteral("a,b");
    const RewrittenSlot rewritten = rewriteSlot(57, slot, kBothRules);
    // Shown ticked, saved unticked: both add boxes are empty.
    EXPECT_TRUE(pairOf(slot, kBothRules).pair.mark(PairMark::BiTrifocal));
    // Slot number first, stored date and time last. In " 30" the 3 is the rejections and the 0 is
    // the code for Either, as which gender 7 is shown.
    EXPECT_EQ(RecordFields(rewritten.shown.pair, rewritten.stamp).record().line(),
        QStringLiteral("57,-2.50,-.75,90,,.50,-1.00,180,, 0,0,0,0,0,M, 30,a-b,1/17/2022,3:05:09 PM"));
}

} // namespace
