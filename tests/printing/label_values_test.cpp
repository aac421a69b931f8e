/*
 * Checks how lens values become the columns and bar-code fields of a label, and how those fields,
 * a lens letter and a last field become one Code 39 text. lensLabelValues supplies the fields,
 * flagsCode or labelSizeTag supplies the last one, and LabelBarCode joins them. The functions are
 * called directly with plain values, without a window or a printer, and most tests walk a table
 * whose row name appears in a failure through SCOPED_TRACE.
 */
#include "printing/label_bar_code.h"
#include "printing/label_values.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(LabelValues, ColumnTextsAndBarFieldsPerStyle)
{
    struct Case {
        const char* behaviour;
        LensBoxes boxes;
        bool addShown;
        LabelStyle style;
        // Four column texts come first, then the four bar fields. The padding is part of the
        // expected text, so a column that shifts by one space fails.
        LensLabelValues expected;
    };
    using S = LabelStyle;
    // Brief and Lens round the bar field to one decimal, halves away from zero: -1.25 gives -1.3
    // and -0.25 gives -.3, while Detailed keeps -1.25. The column texts keep two decimals in all
    // three styles. A value too wide for its column shows asterisks and encodes as 0: "100.00"
    // just fills the six places of the cylinder, but a sphere of 100 also needs its sign.
    const std::vector<Case> cases = {
        { "a minus lens on the detailed label keeps two decimals", { "-1.25", "-0.50", "90", "2.00" }, true,
            S::Detailed, { " -1.25", "  -.50", " 90", "  2.00", "-1.25", "-.5", "90", "2." } },
        { "the brief label rounds halves away from zero", { "-1.25", "-0.50", "90", "2.00" }, true, S::Brief,
            { " -1.25", "  -.50", " 90", "  2.00", "-1.3", "-.5", "90", "2." } },
        { "a plus sphere carries its sign and no leading zero", { "0.75", "-0.25", "180", "" }, true, S::Lens,
            { "+.75", "  -.25", "180", "", ".8", "-.3", "180", "0" } },
        { "an add without a multifocal box is left off", { "1", "0", "0", "2.00" }, false, S::Detailed,
            { "+1.00", "   .00", "000", "", "1.", "0", "0", "0" } },
        { "an add box of 0 on a multifocal pair", { "0", "", "", "0" }, true, S::Detailed,
            { "+.00", "   .00", "000", "0.00", "0", "0", "0", "0" } },
        { "an axis of 5", { "0", "-1", "5", "" }, true, S::Brief,
            { "+.00", " -1.00", " 05", "", "0", "-1.", "5", "0" } },
        { "an axis of 100", { "0", "-1", "100", "" }, true, S::Brief,
            { "+.00", " -1.00", "100", "", "0", "-1.", "100", "0" } },
        { "a negative axis", { "0", "-1", "-5", "" }, true, S::Brief,
            { "+.00", " -1.00", "000", "", "0", "-1.", "0", "0" } },
        { "an axis too wide", { "0", "-1", "1000", "" }, true, S::Brief,
            { "+.00", " -1.00", "000", "", "0", "-1.", "0", "0" } },
        { "a cylinder of 100 still fits", { "0", "100", "", "" }, true, S::Detailed,
            { "+.00", "100.00", "000", "", "0", "100.", "0", "0" } },
        { "a sphere of 100 does not, and encodes as 0", { "100", "", "", "" }, true, S::Detailed,
            { "+*****", "   .00", "000", "", "0", "0", "0", "0" } },
        { "a sphere of -100 neither", { "-100", "", "", "" }, true, S::Detailed,
            { "******", "   .00", "000", "", "0", "0", "0", "0" } },
        { "boxes without a number count as 0", { "abc", "x", "?", "" }, true, S::Brief,
            { "+.00", "   .00", "000", "", "0", "0", "0", "0" } },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        const LensLabelValues v = lensLabelValues(c.boxes, c.addShown, c.style);
        EXPECT_EQ(v.SphereText, c.expected.SphereText);
        EXPECT_EQ(v.CylinderText, c.expected.CylinderText);
        EXPECT_EQ(v.AxisText, c.expected.AxisText);
        EXPECT_EQ(v.AddText, c.expected.AddText);
        EXPECT_EQ(v.SphereBar, c.expected.SphereBar);
        EXPECT_EQ(v.CylinderBar, c.expected.CylinderBar);
        EXPECT_EQ(v.AxisBar, c.expected.AxisBar);
        EXPECT_EQ(v.AddBar, c.expected.AddBar);
    }
}

TEST(LabelBarCode, JoinsTheBarFieldsBetweenStartAndStop)
{
    const LensLabelValues right = lensLabelValues({ "-1.25", "-0.50", "90", "2.00" }, true, LabelStyle::Brief);
    LabelFlags flags;
    // The first digit adds 8 for sunglasses, 2 for progressive and 1 for biTrifocal, which makes
    // 11, written B. The second is 2 for female, hence "B2".
    flags.sunglasses = flags.progressive = flags.biTrifocal = flags.female = true;
    const QString code = LabelBarCode(QStringLiteral("D"), right, flagsCode(flags));
    EXPECT_EQ(code, QStringLiteral("  *D-1.3/-.5/90/2./B2*"));
    // barCodeContent takes off the leading spaces and the asterisks, which are Code 39's start and
    // stop characters and no part of the data a scanner returns.
    EXPECT_EQ(barCodeContent(code), QStringLiteral("D-1.3/-.5/90/2./B2"));

    // The detailed style keeps .75 and -.25 here, where the brief one would write .8 and -.3. The
    // last field can hold a size tag as well as the flags.
    const LensLabelValues left = lensLabelValues({ "0.75", "-0.25", "180", "2.00" }, true, LabelStyle::Detailed);
    EXPECT_EQ(LabelBarCode(QStringLiteral("S"), left, QStringLiteral("MD")), QStringLiteral("  *S.75/-.25/180/2./MD*"));
    const LensLabelValues zeros = lensLabelValues({ "0", "0", "0", "0" }, false, LabelStyle::Brief);
    EXPECT_EQ(LabelBarCode(QStringLiteral("D"), zeros, QStringLiteral("00")), QStringLiteral("  *D0/0/0/0/00*"));
    // An empty last field still leaves its slash, so the number of separators stays the same.
    EXPECT_EQ(LabelBarCode(QStringLiteral("L"), zeros, QString()), QStringLiteral("  *L0/0/0/0/*"));
}

TEST(LabelBarCode, FlagCodeWeighsTheBoxes)
{
    struct Case {
        const char* behaviour;
        LabelFlags flags;
        const char* code;
    };
    // Builds a LabelFlags from a function that sets boxes on a fresh one, so a row names just the
    // boxes it ticks.
    const auto flags = [](auto set) {
        LabelFlags f;
        set(f);
        return f;
    };
    const std::vector<Case> cases = {
        { "nothing ticked", {}, "00" },
        { "Either adds nothing", flags([](LabelFlags& f) { f.either = true; }), "00" },
        { "reading only", flags([](LabelFlags& f) { f.reading = true; }), "40" },
        { "all four kinds",
            flags([](LabelFlags& f) { f.sunglasses = f.reading = f.progressive = f.biTrifocal = true; }), "F0" },
        { "scratched for a child", flags([](LabelFlags& f) { f.scratched = f.child = true; }), "0E" },
        { "scratched for a man", flags([](LabelFlags& f) { f.scratched = f.male = true; }), "0C" },
        { "for a woman", flags([](LabelFlags& f) { f.female = true; }), "02" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(flagsCode(c.flags), QString::fromLatin1(c.code));
    }
    // 9 and 10 are the two sides of the change from digits to letters, and 15 is the largest value
    // one digit can hold.
    EXPECT_EQ(GetHexDigit(9), QStringLiteral("9"));
    EXPECT_EQ(GetHexDigit(10), QStringLiteral("A"));
    EXPECT_EQ(GetHexDigit(15), QStringLiteral("F"));
}

TEST(LabelBarCode, SizeTagFromPdOrFrameSize)
{
    struct Case {
        const char* behaviour;
        // The values stand in this order: instrument, the PD it sent, small, medium, large, PD
        // box.
        SizeBoxes boxes;
        const char* tag;
    };
    const QString keypad = QStringLiteral("KEYBOARD INPUT");
    const QString la360 = QStringLiteral("HUMPHREY LA360");
    // With the keypad the PD box comes first, then the ticked size, and an instrument's PD is
    // ignored. With the LA360 just its own PD counts: 62 wins over a box of 58, and without it the
    // tag stays empty even though medium is ticked and the box is filled.
    const std::vector<Case> cases = {
        { "the PD box wins over a frame size", { keypad, {}, false, false, true, "64" }, "64" },
        { "large", { keypad, {}, false, false, true, {} }, "LG" },
        { "medium", { keypad, {}, false, true, false, {} }, "MD" },
        { "small", { keypad, {}, true, false, false, {} }, "SM" },
        { "nothing said leaves the tag empty", { keypad, "62", false, false, false, {} }, "" },
        { "the LA360 sends its own PD", { la360, "62", false, false, true, "58" }, "62" },
        { "the LA360 without a PD", { la360, {}, false, true, false, "58" }, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(labelSizeTag(c.boxes), QString::fromLatin1(c.tag));
    }
}

TEST(LabelBarCode, Code39CarriesItsOwnCharactersOnly)
{
    EXPECT_TRUE(code39Carries(QStringLiteral("D-1.3/-.5/90/2./B2")));
    EXPECT_TRUE(code39Carries(QStringLiteral("S0/0/0/0/ 62 MM$+%")));
    // The asterisk is refused because Code 39 reserves it for start and stop. Lower-case letters,
    // the comma, the colon and a carriage return are not in its plain character set.
    for (const char* text : { "62,5", "PD:62", "6*2", "md", "62\r" }) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(code39Carries(QString::fromLatin1(text)));
    }
}

} // namespace
