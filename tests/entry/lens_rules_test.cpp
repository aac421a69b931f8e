/*
 * Checks the rules that turn keyed lens values into other text: the sign rules, the reversal of a
 * sphere and the transposition of sphere, cylinder and axis. The functions under test take and
 * return text, so the expected results fix the written form as well as the value, down to a
 * missing leading zero. Most tests loop over a table whose rows carry a description that is
 * printed on failure.
 */
#include "entry/check_rules.h"
#include "entry/lens_rules.h"
#include "texts/text_numbers.h"

#include <gtest/gtest.h>

namespace {

using namespace entry;

QString q(const char* text)
{
    return QString::fromLatin1(text);
}

// A field code is the letter of the eye followed by a short field name. The twin keeps the field
// and changes the eye, which is tried from left to right and back.
TEST(LensBoxes, CodesAndTwins)
{
    EXPECT_EQ(fieldCode(LensBox::SphereL), u"LSphere");
    EXPECT_EQ(fieldCode(LensBox::CylinderR), u"RCyl");
    EXPECT_EQ(fieldCode(LensBox::AxisL), u"LAxis");
    EXPECT_EQ(fieldCode(LensBox::AddR), u"RAdd");
    EXPECT_EQ(twinOf(LensBox::AxisL), LensBox::AxisR);
    EXPECT_EQ(twinOf(LensBox::AddR), LensBox::AddL);
}

// The two switches belong to different fields: addMinus acts on the cylinder and addPlus on the
// add, and the sphere keeps its text with both on. The minus goes before the text as keyed unless
// one is there already. 1E999 is beyond the range of a double, so there is no value to rewrite and
// the text stays.
TEST(SignRules, CylinderMinusRuleAndAddPlusRule)
{
    const struct {
        const char* behaviour;
        LensField field;
        const char* text;
        bool addMinus, addPlus;
        const char* result;
    } cases[] = {
        { "a plus cylinder gets a minus", LensField::Cylinder, "1.25", true, true, "-1.25" },
        { "leading blanks go before the minus", LensField::Cylinder, "  1.25", true, true, "-1.25" },
        { "a written plus sign stays", LensField::Cylinder, "+1.25", true, true, "-+1.25" },
        { "a minus cylinder is left alone", LensField::Cylinder, "-1.25", true, true, "-1.25" },
        { "the minus rule off keeps a plus cylinder", LensField::Cylinder, "1.25", false, true, "1.25" },
        { "a negative add becomes plus with two decimals", LensField::Add, "-2", true, true, "2.00" },
        { "a half add", LensField::Add, "-1.5", true, true, "1.50" },
        { "an empty add becomes .00", LensField::Add, "", true, true, ".00" },
        { "the plus rule off keeps the add", LensField::Add, "-2", true, false, "-2" },
        { "spheres have no rule", LensField::Sphere, "1.25", true, true, "1.25" },
        { "a value beyond any number keeps its text", LensField::Add, "1E999", true, true, "1E999" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(signRuleText(c.field, q(c.text), c.addMinus, c.addPlus), q(c.result)) << c.behaviour;
}

// A positive result has no plus sign here, unlike in a transposition, and zero gets no minus.
// Empty input gives no value at all instead of a zero.
TEST(SphereReversal, NegatesWithTwoDecimals)
{
    EXPECT_EQ(reversedSphere(u"-2.00"), q("2.00"));
    EXPECT_EQ(reversedSphere(u".50"), q("-.50"));
    EXPECT_EQ(reversedSphere(u"1.25"), q("-1.25"));
    EXPECT_EQ(reversedSphere(u".00"), q(".00"));
    EXPECT_EQ(reversedSphere(u""), std::nullopt);
}

// The first three texts go into transpose and the last three must come out; an empty newAxis means
// that the result is an empty text.
struct TransposeCase {
    const char* behaviour;
    const char* sphere;
    const char* cylinder;
    const char* axis;
    const char* newSphere;
    const char* newCylinder;
    const char* newAxis;
};

// The new sphere is sphere plus cylinder, the cylinder changes its sign and the axis turns by 90:
// -2.00 and +1.50 at 90 become -.50 and -1.50 at 0. Axes below 90 go up and the others down, so 45
// gives 135 and 135 gives 45. The axis of twenty zeros stays the same because 90 is less than half
// the step between neighbouring doubles of that size.
const TransposeCase TransposeCases[] = {
    { "plus cylinder to minus", "-2.00", "+1.50", "90", "-.50", "-1.50", "0" },
    { "minus cylinder to plus", "-1.00", "-0.75", "180", "-1.75", "+.75", "90" },
    { "axis 45 becomes 135", "+1.00", "-.50", "45", "+.50", "+.50", "135" },
    { "axis 135 becomes 45", "+1.00", "-.50", "135", "+.50", "+.50", "45" },
    { "no cylinder and no axis leave the axis empty", "-3.00", "", "", "-3.00", ".00", "90" },
    { "axis 90 without cylinder gives an empty axis", "-3.00", "", "90", "-3.00", ".00", "" },
    { "half axes round to the even neighbour", "-1.00", "-1.00", "0.5", "-2.00", "+1.00", "90" },
    { "the other half rounds up to even", "-1.00", "-1.00", "1.5", "-2.00", "+1.00", "92" },
    { "a huge keyed axis is computed in floating point", "-1.00", "-1.00", "100000000000000000000", "-2.00", "+1.00",
        "100000000000000000000" },
};

TEST(Transposition, TableOfCases)
{
    for (const TransposeCase& c : TransposeCases) {
        SCOPED_TRACE(c.behaviour);
        const auto t = transpose(q(c.sphere), q(c.cylinder), q(c.axis));
        // The result is an optional and must hold a value before it is read; a failure here ends
        // the test, so later rows are not tried.
        ASSERT_TRUE(t);
        EXPECT_EQ(t->sphere, q(c.newSphere));
        EXPECT_EQ(t->cylinder, q(c.newCylinder));
        EXPECT_EQ(t->axis, q(c.newAxis));
    }
}

TEST(Transposition, AHugeAxisIsLeftForTheAxisCheckToReport)
{
    // Forty nines are too many for a 64-bit integer but fit a double; four hundred overflow a
    // double as well. In both cases transpose must still return an axis that checkAxis finds too
    // high.
    for (const QString& axis : { QString(40, u'9'), QString(400, u'9') }) {
        const auto t = transpose(u"-1.00", u"-1.00", axis);
        ASSERT_TRUE(t);
        EXPECT_EQ(checkAxis(t->axis, true, {}).text, TextNr::AxisTooHigh) << t->axis.size();
    }
}

// Empty texts pass as absent, while text that doesn't read as a number names its field. With both
// cylinder and axis wrong, the cylinder is the one returned.
TEST(Transposition, AValueThatIsNoNumberIsNamed)
{
    const struct {
        const char* behaviour;
        const char* sphere;
        const char* cylinder;
        const char* axis;
        std::optional<LensField> wrong;
    } cases[] = {
        { "all numbers", "-2.00", "+1.50", "90", std::nullopt },
        { "an empty cylinder and axis are absent, not wrong", "-2.00", "", "", std::nullopt },
        { "a cylinder with two signs", "-1.00", "-+0.50", "90", LensField::Cylinder },
        { "a lone sign in the axis", "-1.00", "-.50", "-", LensField::Axis },
        { "an axis with two points", "-1.00", "-.50", "9.0.", LensField::Axis },
        { "a sphere with two minus signs", "--1.00", "-.50", "90", LensField::Sphere },
        { "the first wrong one is named", "-1.00", "1.2.3", "x", LensField::Cylinder },
    };
    for (const auto& c : cases)
        EXPECT_EQ(notTransposable(
                      QString::fromLatin1(c.sphere), QString::fromLatin1(c.cylinder), QString::fromLatin1(c.axis)),
            c.wrong)
            << c.behaviour;
}

TEST(Transposition, NothingWithoutASphere)
{
    EXPECT_EQ(transpose(u"", u"-1.00", u"90"), std::nullopt);
}

// The start values are written just as transpose writes its results, with signs and without
// leading zeros, because the comparison is by text. An axis of 180 would not suit this table: it
// goes to 90 and then to 0.
TEST(Transposition, TwiceGivesBackTheValues)
{
    const struct {
        const char* sphere;
        const char* cylinder;
        const char* axis;
    } starts[] = { { "-2.00", "+1.50", "90" }, { "+3.25", "-.75", "10" }, { "-.50", "-2.00", "0" },
        { "+1.00", "-.25", "179" } };
    for (const auto& s : starts) {
        const auto once = transpose(q(s.sphere), q(s.cylinder), q(s.axis));
        ASSERT_TRUE(once);
        const auto twice = transpose(once->sphere, once->cylinder, once->axis);
        ASSERT_TRUE(twice);
        EXPECT_EQ(twice->sphere, q(s.sphere));
        EXPECT_EQ(twice->cylinder, q(s.cylinder));
        EXPECT_EQ(twice->axis, q(s.axis));
    }
}

} // namespace
