/*
 * Checks the text layout of each label style without a printer: a label is laid out into a
 * recording sink, and its lines are compared one by one. A line is described by a letter for its
 * font, its size, a bar and its text, so a change of font, size or spacing shows up as well as a
 * change of wording. The tests start from one common pair and change just the fields they are
 * about.
 */
#include "line_text.h"
#include "printing/label_layouts.h"
#include "recording_sink.h"

#include <gtest/gtest.h>

namespace {

// One pair for every style: a bifocal for a woman, medium frame.
LabelInput fixturePair(LabelStyle style)
{
    LabelInput input;
    input.style = style;
    input.right = { "-1.25", "-0.50", "90", "2.00" };
    input.left = { "0.75", "-0.25", "180", "2.00" };
    input.flags.biTrifocal = true;
    input.flags.female = true;
    // Set by hand, because the layouts take this as given; a test that empties the add boxes must
    // clear it too.
    input.anAddBoxFilled = true;
    input.sizeTag = QStringLiteral("MD");
    input.date = QStringLiteral("12/15/2026");
    input.comment = QStringLiteral("bent");
    input.initials = QStringLiteral("ab");
    // Five digits on purpose: the styles for finished glasses print the last four, [ 0042 ], while
    // the uncut lenses print all five.
    input.inventoryNr = QStringLiteral("00042");
    input.printInventoryNr = true;
    // The spherical equivalents arrive as finished text and are printed unchanged, including the
    // leading space that shows as { .88}.
    input.leftSE = QStringLiteral(" .88");
    input.rightSE = QStringLiteral("-1.50");
    return input;
}

// Lays the label out and returns one list of described lines for each job. A refused label fails
// the test here, and the list then holds just the jobs that got through.
QList<QStringList> printed(const LabelInput& input)
{
    RecordingSink sink;
    EXPECT_TRUE(printLabel(sink, input));
    QList<QStringList> jobs;
    for (const auto& job : sink.jobs)
        jobs.append(described(job));
    return jobs;
}

TEST(LabelLayouts, DetailedLabel)
{
    // The text lines keep two decimals and drop the zero before the point, so -0.50 becomes -.50,
    // while the bar codes also drop trailing zeros: -.5, and 2. for 2.00. Each code is printed
    // twice, in two fonts. The right lens's code ends with the flags and the left one's with the
    // size, so a scanner needs both for the whole record.
    const QList<QStringList> expected = { {
        "C6| ",
        "C10|OD Sph    Cyl  Axis   Add   OS Sph    Cyl   Axis   Add  PD",
        "C10|      -1.25   -.50   90    2.00    +.75    -.25  180    2.00  MD",
        "C10| [ BiFocal, For Female      ( 12/15/2026 ) ]",
        "D15|  *D-1.25/-.5/90/2./12*",
        "F15|  *D-1.25/-.5/90/2./12*",
        "C10|       OD:    -1.25     -.50   90    2.00  FLAGS   12/15/2026",
        "D15|  *S.75/-.25/180/2./MD*",
        "F15|  *S.75/-.25/180/2./MD*",
        "C10|       OS:   +.75     -.25   180     2.00   MD          [ 0042 ]",
        "C10|( bent by: AB)",
    } };
    EXPECT_EQ(printed(fixturePair(LabelStyle::Detailed)), expected);
}

TEST(LabelLayouts, BriefLabelWithSphericalEquivalents)
{
    LabelInput input = fixturePair(LabelStyle::Brief);
    input.showSE = true;
    input.printInventoryNr = false;
    input.comment.clear();
    input.initials.clear();
    // The brief label's codes hold one decimal, rounded away from zero at the half: -1.25 becomes
    // -1.3, .75 becomes .8 and -.25 becomes -.3. The detailed label keeps -1.25. With the
    // equivalents shown the lens lines are longer and set in 12 instead of 14.
    const QList<QStringList> expected = { {
        "C3| ",
        "C12|OD:  -1.25   -.50   90  {-1.50}   2.00         ",
        "C12|OS: +.75   -.25  180  { .88}   2.00         PD:MD",
        "C10| [ BiFocal, For Female      ( 12/15/2026 ) ]",
        "C4| ",
        "D15|  *D-1.3/-.5/90/2./12*",
        "F15|  *D-1.3/-.5/90/2./12*",
        "F2| ",
        "D15|  *S.8/-.3/180/2./MD*",
        "F15|  *S.8/-.3/180/2./MD*",
        "F4| ",
        "C10|( )",
    } };
    EXPECT_EQ(printed(input), expected);

    input.showSE = false;
    input.printInventoryNr = true;
    // Takes the two lens lines after the blank spacer. With no job at all, value(0) gives an empty
    // list and the comparison fails without a crash.
    const QStringList lensLines = printed(input).value(0).mid(1, 2);
    EXPECT_EQ(lensLines,
        QStringList({ "C14|OD:  -1.25   -.50   90    2.00         [ 0042 ]",
            "C14|OS: +.75   -.25  180    2.00         PD:MD" }));
}

TEST(LabelLayouts, TextOnlyLabelOnTheShortStock)
{
    LabelInput input = fixturePair(LabelStyle::BriefOnly);
    input.shortAddressStock = true;
    input.showSE = true;
    // The short stock gets smaller type, 8 for the lenses and 6 for the flags. This style has no
    // bar code lines at all.
    const QList<QStringList> expected = { {
        "C6| ",
        "C8|OD:  -1.25   -.50   90 {-1.50}   2.00   [0042]",
        "C8|OS: +.75   -.25  180 { .88}   2.00   PD:MD",
        "C6| [ BiFocal, For Female      ( 12/15/2026 ) ]",
        "C6|( bent by: AB)",
    } };
    EXPECT_EQ(printed(input), expected);

    input.shortAddressStock = false;
    input.showSE = false;
    input.printInventoryNr = false;
    input.comment.clear();
    // With the comment empty its line is left out altogether, unlike on the brief label, which
    // prints "( )".
    const QList<QStringList> plain = { {
        "C6| ",
        "C14|OD:  -1.25   -.50   90   2.00   ",
        "C14|OS: +.75   -.25  180   2.00   PD:MD",
        "C10| [ BiFocal, For Female      ( 12/15/2026 ) ]",
    } };
    EXPECT_EQ(printed(input), plain);
}

TEST(LabelLayouts, UncutLensesTwoJobsWithTheirOwnCodes)
{
    LabelInput input = fixturePair(LabelStyle::Lens);
    // The leading spaces must be trimmed before the number goes between its brackets.
    input.inventoryNr = QStringLiteral("  00042");
    input.printInventoryNr = false; // the uncut lenses show the number anyway
    // The right lens comes first, then the left, each as a job of its own. Both codes start with
    // L, so just the last field differs in kind: flags (12) on the right, size (MD) on the left.
    const QList<QStringList> expected = {
        {
            "C2| ",
            "C14| SPH:  -1.25  CYL:  -.50  [00042] - R",
            "D15|  *L-1.3/-.5/90/2./12*",
            "F15|  *L-1.3/-.5/90/2./12*",
            "F2| ",
            "C8|  ( bent by: AB)",
        },
        {
            "C2| ",
            "C14| SPH: +.75  CYL:  -.25  [00042] - L",
            "D15|  *L.8/-.3/180/2./MD*",
            "F15|  *L.8/-.3/180/2./MD*",
            "F2| ",
            "C8|  ( bent by: AB)",
        },
    };
    EXPECT_EQ(printed(input), expected);
}

TEST(LabelLayouts, ProgressiveAddIsPrintedAndEncoded)
{
    LabelInput input = fixturePair(LabelStyle::Brief);
    input.flags.biTrifocal = false;
    input.flags.progressive = true;
    const QStringList job = printed(input).value(0);
    EXPECT_EQ(job.value(1), QStringLiteral("C14|OD:  -1.25   -.50   90    2.00         [ 0042 ]"));
    EXPECT_EQ(job.value(3), QStringLiteral("C10| [ Progressive, For Female      ( 12/15/2026 ) ]"));
    // The last field is two flag digits. The first is 2 for a progressive where a bifocal has 1;
    // the second is 2 for a woman in both.
    EXPECT_EQ(job.value(5), QStringLiteral("D15|  *D-1.3/-.5/90/2./22*"));

    // With neither kind of multifocal flagged, the add is left blank in the text and is 0 in the
    // code, although the boxes still hold 2.00.
    input.flags.progressive = false;
    const QStringList plain = printed(input).value(0);
    EXPECT_EQ(plain.value(1), QStringLiteral("C14|OD:  -1.25   -.50   90           [ 0042 ]"));
    EXPECT_EQ(plain.value(5), QStringLiteral("D15|  *D-1.3/-.5/90/0/02*"));
}

TEST(LabelLayouts, FlagAndCommentLines)
{
    LabelFlags all;
    all.sunglasses = all.reading = all.progressive = all.biTrifocal = all.scratched = all.either = true;
    // With both multifocal flags set, the line names the progressive and not the bifocal.
    EXPECT_EQ(flagLineText(all, true, QStringLiteral("1/2/2027")),
        QStringLiteral(" [ Sunglasses, Reading, Progressive, Scratched, Either M/F      ( 1/2/2027 ) ]"));
    LabelFlags bifocal;
    bifocal.biTrifocal = true;
    // With the second argument false, a bifocal is not named. No other flag is set, so the square
    // brackets go too and the date stands alone.
    EXPECT_EQ(flagLineText(bifocal, false, QStringLiteral("1/2/2027")), QStringLiteral(" ( 1/2/2027 )"));

    struct Case {
        const char* behaviour;
        LabelStyle style;
        const char* comment;
        const char* initials;
        // An absent value means that no line is printed, which is not the same as a line with
        // empty brackets.
        std::optional<QString> line;
    };
    // Initials are added just when the comment does not already name someone: "bent by: CD" keeps
    // CD and does not gain AB.
    const std::vector<Case> cases = {
        { "initials in capitals", LabelStyle::Detailed, "bent", "ab", QStringLiteral("( bent by: AB)") },
        { "a tagged comment keeps its tag", LabelStyle::BriefOnly, "bent by: CD", "ab",
            QStringLiteral("( bent by: CD)") },
        { "no initials", LabelStyle::Lens, "bent", "", QStringLiteral("  ( bent)") },
        { "an empty comment prints nothing", LabelStyle::Detailed, "", "ab", std::nullopt },
        { "except on the brief label", LabelStyle::Brief, "", "", QStringLiteral("( )") },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        EXPECT_EQ(commentLineText(c.style, QString::fromLatin1(c.comment), QString::fromLatin1(c.initials)), c.line);
    }
}

TEST(LabelLayouts, RefusedJobStopsTheUncutLenses)
{
    RecordingSink sink;
    // Refuses from the first job on. The left lens must not be sent once the right one has failed,
    // or half a pair would be labelled.
    sink.refuseFrom = 0;
    EXPECT_FALSE(printLabel(sink, fixturePair(LabelStyle::Lens)));
    EXPECT_TRUE(sink.jobs.isEmpty());

    LabelInput odd = fixturePair(LabelStyle::Brief);
    // Code 39 has no comma, so the field cannot be encoded and is handed back for the operator to
    // be told.
    odd.sizeTag = QStringLiteral("62,5");
    EXPECT_EQ(uncarriedBarField(odd), QStringLiteral("62,5"));
    odd.sizeTag = QString(40, u'6');
    EXPECT_EQ(uncarriedBarField(odd), std::nullopt);
    // Digits alone can all be encoded, so here it is the length that counts: 40 pass and 90 do
    // not.
    odd.sizeTag = QString(90, u'6');
    EXPECT_EQ(uncarriedBarField(odd), odd.sizeTag);
    // The text-only style prints no bar code, so even the overlong size stands in no one's way.
    odd.style = LabelStyle::BriefOnly;
    EXPECT_EQ(uncarriedBarField(odd), std::nullopt);
}

} // namespace
