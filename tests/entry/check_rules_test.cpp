/*
 * Pins down the rules that judge keyed lens values: what counts as a number, when a sphere,
 * cylinder, axis or add is at fault, and which text the status line then shows. Most rules run
 * from tables, one row for a case, so a new case is a new row. The check functions take their
 * limits and the stars already showing as arguments, so the tests need no window. The last tests
 * cover the functions built on the checks, faultText() and starredFault(), which tell again what a
 * star stands for.
 */
#include "entry/check_rules.h"

#include "texts/text_numbers.h"

#include <gtest/gtest.h>

namespace {

using namespace entry;

// Blanks around a number are accepted but a blank inside is not: " 2.00 " passes and "2. 00"
// fails. One leading sign and one point are the most a number may have, and an exponent such as
// "1e5" is refused.
TEST(IsNumber, NeedsADigitAndAtMostOnePoint)
{
    const struct {
        const char* text;
        bool number;
    } cases[] = {
        { "", false },
        { ".", false },
        { "-", false },
        { "+", false },
        { " - ", false },
        { "1", true },
        { "-1.25", true },
        { "+.5", true },
        { "1.", true },
        { " 2.00 ", true },
        { "+-1", false },
        { "--2", false },
        { "2. 00", false },
        { "1.2.3", false },
        { "1e5", false },
        { "12a", false },
    };
    // The value is quoted in the failure message, so that an empty text and one with blanks around
    // it can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(isNumber(QString::fromLatin1(c.text)), c.number) << '"' << c.text << '"';
}

// The second mark need not follow the first directly: "-2-" is a double minus just as "--2" is. A
// single mark, wherever it stands, is not at fault.
TEST(DoubleMarks, OnlyASecondMarkAfterTheFirstCounts)
{
    EXPECT_TRUE(hasDoubleMinus(u"--2"));
    EXPECT_TRUE(hasDoubleMinus(u"-2-"));
    EXPECT_FALSE(hasDoubleMinus(u"-2.00"));
    EXPECT_FALSE(hasDoubleMinus(u"2"));
    EXPECT_TRUE(hasDoubleDecimal(u"1.25.50"));
    EXPECT_FALSE(hasDoubleDecimal(u".25"));
}

// Picks the check function a table row goes to in TableOfCases.
enum class Check { Sphere, Cylinder, Axis, Add };

// One value put through one check. The expected text is 0 when there is no fault. The side matters
// to the axis check alone, which has a text for each lens, and the stars are not passed to the
// sphere check.
struct CheckCase {
    const char* behaviour;
    Check check;
    const char* value;
    bool left;
    LensStars stars; // before the check
    bool fault;
    int text;
    // Whether the check may set the status line back to valid. A value can pass and still leave
    // this false, when a star on another field must keep its message.
    bool toValid;
};

// The four flags stand for sphere, cylinder, axis and add, in that order.
constexpr LensStars None {};
constexpr LensStars SphereStar { true, false, false, false };
constexpr LensStars SphereAndCylinder { true, true, false, false };
// Set against SphereAndCylinder in the axis rows: under this star alone a passing axis clears the
// status, while with the sphere's star beside it the status stays.
constexpr LensStars CylinderStar { false, true, false, false };
constexpr LensStars AllFour { true, true, true, true };

// Limits at their design values: sphere 18, cylinder 8, add 6 and .75.
const CheckCase CheckCases[] = {
    { "a sphere equal to the maximum passes", Check::Sphere, "-18.00", false, None, false, 0, true },
    { "a sphere over the maximum is too high", Check::Sphere, "-18.25", false, None, true, TextNr::SphereTooHigh,
        false },
    { "a passing sphere clears the status whatever other stars show", Check::Sphere, "2.00", true, AllFour, false, 0,
        true },
    { "an empty sphere passes", Check::Sphere, "", true, None, false, 0, true },
    { "two minus signs in a sphere", Check::Sphere, "--2.00", true, None, true, TextNr::SphereDoubleMinus, false },
    { "two points in a sphere", Check::Sphere, "2.00.25", true, None, true, TextNr::SphereDoubleDecimal, false },
    { "a lone minus sphere is not a number", Check::Sphere, "-", true, None, true, TextNr::SphereNotNumeric, false },
    { "a lone plus sphere is not a number", Check::Sphere, "+", true, None, true, TextNr::SphereNotNumeric, false },
    { "a huge keyed sphere is too high", Check::Sphere, "99999999999999999999999", true, None, true,
        TextNr::SphereTooHigh, false },

    { "an empty cylinder is not a number", Check::Cylinder, "", true, None, true, TextNr::CylinderNotNumeric, false },
    { "a zero cylinder passes", Check::Cylinder, ".00", true, None, false, 0, true },
    { "a passing cylinder keeps the sphere's fault on the status", Check::Cylinder, "-1.00", true, SphereStar, false, 0,
        false },
    { "a plus cylinder", Check::Cylinder, "+0.50", false, None, true, TextNr::CylinderPlus, false },
    { "plus and too high shows too high", Check::Cylinder, "+9.00", false, None, true, TextNr::CylinderTooHigh, false },
    { "a minus cylinder over the maximum", Check::Cylinder, "-9.00", false, None, true, TextNr::CylinderTooHigh,
        false },
    { "the minus rule on a signed plus gives no number", Check::Cylinder, "-+1.25", true, None, true,
        TextNr::CylinderNotNumeric, false },
    { "two minus signs in a cylinder", Check::Cylinder, "--1.00", true, None, true, TextNr::CylinderDoubleMinus,
        false },
    { "two points in a cylinder", Check::Cylinder, "-1.25.50", true, None, true, TextNr::CylinderDoubleDecimal, false },

    { "axis 0 passes", Check::Axis, "0", true, None, false, 0, true },
    { "axis 180 passes", Check::Axis, "180", true, None, false, 0, true },
    { "axis 181 is too high", Check::Axis, "181", true, None, true, TextNr::AxisTooHigh, false },
    { "a negative left axis", Check::Axis, "-5", true, None, true, TextNr::AxisNegativeLeft, false },
    { "a negative right axis", Check::Axis, "-5", false, None, true, TextNr::AxisNegativeRight, false },
    { "an axis with a point", Check::Axis, "90.5", true, None, true, TextNr::AxisDecimal, false },
    { "an empty axis passes", Check::Axis, "", true, None, false, 0, true },
    { "a lone sign axis is not a number", Check::Axis, "-", true, None, true, TextNr::AxisNotNumeric, false },
    { "a passing axis under sphere and cylinder stars keeps the status", Check::Axis, "90", true, SphereAndCylinder,
        false, 0, false },
    { "a passing axis under a cylinder star alone clears the status", Check::Axis, "90", true, CylinderStar, false, 0,
        true },
    { "a huge keyed axis is too high", Check::Axis, "100000000000000000089", true, None, true, TextNr::AxisTooHigh,
        false },

    { "an empty add passes", Check::Add, "", true, None, false, 0, true },
    { "a zero add passes", Check::Add, "0", true, None, false, 0, true },
    { "an add equal to the minimum passes", Check::Add, ".75", true, None, false, 0, true },
    { "an add under the minimum is too low", Check::Add, ".50", true, None, true, TextNr::AddTooLow, false },
    { "a negative add shows too low, the last test", Check::Add, "-1.00", true, None, true, TextNr::AddTooLow, false },
    { "an add over the maximum", Check::Add, "6.25", true, None, true, TextNr::AddTooHigh, false },
    { "an add that is no number", Check::Add, "abc", true, None, true, TextNr::AddNotNumeric, false },
    { "two points in an add", Check::Add, "1.25.50", true, None, true, TextNr::AddDoubleDecimal, false },
    { "a passing add under four stars keeps the status", Check::Add, "2.00", true, AllFour, false, 0, false },
};

TEST(Checks, TableOfCases)
{
    // The limits in the calls below are the ones the table's rows are written for. With a sphere
    // limit of 18, "-18.00" passes and "-18.25" is too high, so the sign does not count and the
    // limit itself is allowed.
    for (const CheckCase& c : CheckCases) {
        // Names the row in each failure below, since the expectations themselves show just the
        // differing values.
        SCOPED_TRACE(c.behaviour);
        const QString value = QString::fromLatin1(c.value);
        CheckResult r;
        switch (c.check) {
        case Check::Sphere:
            // No stars are handed over: a passing sphere clears the status even with four stars
            // up, as the AllFour row expects.
            r = checkSphere(value, 18);
            break;
        case Check::Cylinder:
            r = checkCylinder(value, 8, c.stars);
            break;
        case Check::Axis:
            r = checkAxis(value, c.left, c.stars);
            break;
        case Check::Add:
            // The add goes through addWithoutBlanks() before it is checked, so the rows describe
            // the two steps together.
            r = checkAdd(addWithoutBlanks(value), 6, .75, c.stars);
            break;
        }
        // The three results are compared apart, because they vary independently: a passing
        // cylinder under a sphere star has no fault and text 0, yet does not set the status to
        // valid.
        EXPECT_EQ(r.fault, c.fault);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.statusToValid, c.toValid);
    }
}

// Blanks are taken out only when the text as keyed is no number. "2. 00" becomes "2.00" and
// passes, while " 2.00 " is a number already and comes back with its blanks.
TEST(Checks, AnAddLosesItsBlanksOnlyWhenItIsNoNumber)
{
    EXPECT_EQ(addWithoutBlanks(u"2. 00"), u"2.00");
    EXPECT_FALSE(checkAdd(addWithoutBlanks(u"2. 00"), 6, .75, None).fault);
    EXPECT_EQ(addWithoutBlanks(u" 2.00 "), u" 2.00 ");
    // Blanks alone shrink to an empty text, which is a passing add and not a faulty number.
    EXPECT_EQ(addWithoutBlanks(u"   "), u"");
    EXPECT_FALSE(checkAdd(addWithoutBlanks(u"   "), 6, .75, None).fault);
    // Still no number once the blanks are gone.
    EXPECT_EQ(checkAdd(addWithoutBlanks(u"2 x"), 6, .75, None).text, TextNr::AddNotNumeric);
}

TEST(Checks, EmptyLimitsReadAsZero)
{
    EXPECT_EQ(checkSphere(u".25", 0).text, TextNr::SphereTooHigh);
    EXPECT_FALSE(checkSphere(u".00", 0).fault);
    EXPECT_FALSE(checkAdd(u".25", 6, 0, None).fault);
}

// The comparison takes case into account and knows no translated word, so any other text, the
// empty one included, counts as not left.
TEST(Checks, OnlyTheExactLeftNamesTheLeftLens)
{
    EXPECT_TRUE(isLeftSide(u"LEFT"));
    for (const char* side : { "left", "Left", "IZQUIERDA", "RIGHT", "DERECHA", "" })
        EXPECT_FALSE(isLeftSide(QString::fromLatin1(side))) << side;
}

TEST(Checks, AStarsFaultIsItsChecksLastFailingText)
{
    // Sphere, cylinder and highest add, then the lowest add.
    const CheckLimits limits { 18, 8, 6, .75 };
    const struct {
        // 0 is the sphere, 1 the cylinder, 2 the axis and 3 the add.
        int field;
        bool left;
        const char* value;
        int text;
    } cases[] = {
        { 0, true, "-18.25", TextNr::SphereTooHigh },
        { 0, true, "-2.00", 0 },
        { 1, true, "-+0.50", TextNr::CylinderNotNumeric },
        { 1, false, "", TextNr::CylinderNotNumeric },
        { 1, false, "+9.00", TextNr::CylinderTooHigh },
        { 2, true, "-5", TextNr::AxisNegativeLeft },
        { 2, false, "-5", TextNr::AxisNegativeRight },
        { 2, false, "180", 0 },
        { 3, true, ".50", TextNr::AddTooLow },
        { 3, true, "2. 00", 0 },
    };
    // The value goes in as keyed. The row with "2. 00" for the add expects 0, so faultText() has
    // to drop inner blanks itself, as the add check's callers do.
    for (const auto& c : cases)
        EXPECT_EQ(faultText(c.field, c.left, QString::fromLatin1(c.value), limits), c.text)
            << c.field << " " << c.value;
}

// The result is the sphere plus half the cylinder: -2.00 and -1.25 give -2.625, which rounds away
// from zero to "-2.63". There is no zero before the point, and empty values count as 0. -100 would
// need the seven characters of "-100.00", so six asterisks stand in its place.
TEST(SphericalEquivalent, TwoDecimalsNoBlanksAtMostSixCharacters)
{
    const struct {
        const char* sphere;
        const char* cylinder;
        const char* se;
    } cases[] = {
        { "-2.00", "-1.25", "-2.63" },
        { "+.25", "-.50", ".00" },
        { "", "", ".00" },
        { "-3.00", "-.75", "-3.38" },
        { "12.00", "-1.00", "11.50" },
        { "-100", "", "******" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(sphericalEquivalentText(QString::fromLatin1(c.sphere), QString::fromLatin1(c.cylinder)),
            QString::fromLatin1(c.se))
            << c.sphere << " " << c.cylinder;
}

} // namespace

namespace {

// Stars are followed from the left lens to the right, and within a lens from sphere to add. A star
// whose value passes by now is skipped, and the first one still failing gives the text.
TEST(Checks, TheStatusBesideTheStarsTellsTheFirstStarStillFailing)
{
    Settings settings;
    settings.maxSphere = 18;
    settings.maxCylinder = 8;
    settings.maxAdd = 6;
    settings.minAdd = .75;
    PairValues shown;
    // The limits above make this value pass, while the left axis, the right sphere and the right
    // add each fail, so a row chooses its outcome by the stars it sets.
    shown.LeftSphere = QStringLiteral("-2.00"); // passes
    shown.LeftAxis = QStringLiteral("-5");
    shown.RightSphere = QStringLiteral("-19.00");
    shown.RightADD = QStringLiteral(".50");
    const struct {
        const char* behaviour;
        LensStars left, right;
        // Holds whether a star is up, whether the left lens is meant, and the text number.
        StarredFault expected;
    } cases[] = {
        { "no star up", {}, {}, { false, false, 0 } },
        { "a star whose value passes now says nothing", { true, false, false, false }, {}, { true, true, 0 } },
        { "the left lens before the right", { false, false, true, false }, { true, false, false, false },
            { true, true, TextNr::AxisNegativeLeft } },
        { "a passing star is passed over for the next", { true, false, false, false }, { false, false, false, true },
            { true, false, TextNr::AddTooLow } },
        { "the sphere before the add of a lens", {}, { true, false, false, true },
            { true, false, TextNr::SphereTooHigh } },
    };
    for (const auto& c : cases) {
        const StarredFault fault = starredFault(c.left, c.right, shown, settings);
        EXPECT_EQ(fault.starred, c.expected.starred) << c.behaviour;
        EXPECT_EQ(fault.text, c.expected.text) << c.behaviour;
        // The side is compared only when a text is expected, as without one there is no lens for a
        // message to name.
        if (c.expected.text) {
            EXPECT_EQ(fault.leftLens, c.expected.leftLens) << c.behaviour;
        }
    }
}

} // namespace
