/*
 * These tests pin down the rules that decide whether a pair of glasses may be printed and what
 * goes on its label. Most of them walk a table of cases: each row starts from a new pair, applies
 * one small change or setting, calls the rule and compares the result with the row's expectation.
 * SCOPED_TRACE puts the row's description into a failure message, since the assertions in a loop
 * share their source lines. The tests share no mutable state, so rows can be added or moved as
 * long as they keep to the values keyedPair() supplies.
 */
#include "options/settings.h"
#include "printing/print_rules.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// A bifocal for a woman, medium frame, as the keypad leaves it.
PairValues keyedPair()
{
    // The rows below depend on these exact texts. Both adds are 2.00, so a rule about adds applies
    // until a row empties or changes the boxes, and the bifocal mark is what holds back the clear
    // glass warning.
    PairValues pair;
    pair.InventoryNr = QStringLiteral("00123");
    pair.RightSphere = QStringLiteral("-1.25");
    pair.RightCylinder = QStringLiteral("-0.50");
    pair.RightAxis = QStringLiteral("90");
    pair.RightADD = QStringLiteral("2.00");
    pair.LeftSphere = QStringLiteral("0.75");
    pair.LeftCylinder = QStringLiteral("-0.25");
    pair.LeftAxis = QStringLiteral("180");
    pair.LeftADD = QStringLiteral("2.00");
    pair.mark(PairMark::BiTrifocal) = true;
    pair.mark(PairMark::Female) = true;
    pair.mark(PairMark::Medium) = true;
    pair.Comment = QStringLiteral("bent");
    pair.Initials = QStringLiteral("ab");
    return pair;
}

using Change = std::function<void(PairValues&)>;

// The rule looks for an empty text, not for a number: a single blank in one box is enough to show
// the reading, and only two empty boxes hide it.
TEST(PrintRules, AReadingIsShownWhenEitherSphereBoxHoldsAText)
{
    const struct {
        const char* behaviour;
        const char *right, *left;
        bool shown;
    } cases[] = {
        { "both spheres", "-1.25", "0.75", true },
        { "only the right sphere", "-2.00", "", true },
        { "only the left sphere", "", "+.25", true },
        { "a blank counts as a text", " ", "", true },
        { "both empty", "", "", false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The pair is built without keyedPair() so that no other lens value or mark can account
        // for the result.
        PairValues pair;
        pair.RightSphere = QString::fromLatin1(c.right);
        pair.LeftSphere = QString::fromLatin1(c.left);
        EXPECT_EQ(pair.sphereShown(), c.shown);
    }
}

TEST(PrintRules, ALensTextThatIsNoNumberIsNamedRightLensFirst)
{
    // The faulty texts are near misses of numbers: two signs in a row, the letter O in place of a
    // zero in the axis, and two decimal points in the sphere.
    const struct {
        const char* behaviour;
        int language;
        Change change;
        const char* fault; // nullptr: the pair prints
    } cases[] = {
        { "every box a number", 1, [](PairValues&) {}, nullptr },
        { "empty and blank boxes print", 1,
            [](PairValues& p) {
                // One box is empty and the other holds two blanks, and both pass. A blank that
                // makes a sphere count as shown is therefore no fault when it comes to printing.
                p.LeftADD.clear();
                p.RightADD = QStringLiteral("  ");
            },
            nullptr },
        { "the two signs of the minus rule", 1, [](PairValues& p) { p.LeftCylinder = QStringLiteral("-+0.50"); },
            "Left: Cylinder must be numeric!" },
        { "in Spanish", 2, [](PairValues& p) { p.LeftCylinder = QStringLiteral("-+0.50"); },
            "Izquierda: \u00a1El cilindro debe ser num\u00e9rico!" },
        { "the right lens is named first", 1,
            [](PairValues& p) {
                // Both lenses are faulty here. The function returns a single text, so the right
                // axis being named shows that the right lens is checked before the left cylinder.
                p.LeftCylinder = QStringLiteral("-+0.50");
                p.RightAxis = QStringLiteral("9O");
            },
            "Right: Axis must be numeric!" },
        { "a sphere", 1, [](PairValues& p) { p.RightSphere = QStringLiteral("1..25"); },
            "Right: Sphere must be numeric!" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        PairValues pair = keyedPair();
        c.change(pair);
        const std::optional<QString> fault = unprintableLens(pair, c.language);
        // This has to be an ASSERT: if a fault is expected and none comes back, the dereference
        // below would read an empty optional. It leaves the whole test, so later rows do not run
        // after such a failure.
        ASSERT_EQ(fault.has_value(), c.fault != nullptr);
        if (c.fault) {
            // toStdString() yields UTF-8, so the Spanish row matches only when the compiler also
            // encodes narrow literals as UTF-8.
            EXPECT_EQ(fault->toStdString(), c.fault);
        }
    }
}

// Any one of the snapshot's 22 items changed makes another pair; what is
// written beside it does not.
TEST(PrintRules, TheLastLabelsPairIsTheNumberTheLensesTheMarksAndThePd)
{
    // The texts are compared as they stand, not as numbers: 00123 differs from 123, and an axis of
    // 180 differs from the same axis with a trailing blank.
    const struct {
        const char* behaviour;
        Change change;
        bool same;
    } cases[] = {
        { "nothing changed", [](PairValues&) {}, true },
        { "the comment", [](PairValues& p) { p.Comment += QStringLiteral("Manually by: AB"); }, true },
        { "the initials", [](PairValues& p) { p.Initials = QStringLiteral("cd"); }, true },
        { "the rejections", [](PairValues& p) { p.RejectedNr = QStringLiteral("2"); }, true },
        { "the instrument's PD", [](PairValues& p) { p.pd = QStringLiteral("62"); }, true },
        { "the number as shown, leading zeros and all", [](PairValues& p) { p.InventoryNr = QStringLiteral("123"); },
            false },
        { "a lens text, character for character", [](PairValues& p) { p.LeftAxis = QStringLiteral("180 "); }, false },
        { "the right add", [](PairValues& p) { p.RightADD.clear(); }, false },
        { "a flag", [](PairValues& p) { p.mark(PairMark::Scratched) = true; }, false },
        { "a gender", [](PairValues& p) { p.mark(PairMark::Female) = false; }, false },
        { "a frame size", [](PairValues& p) { p.mark(PairMark::Large) = true; }, false },
        { "the PD box", [](PairValues& p) { p.PD = QStringLiteral("64"); }, false },
    };
    // One snapshot of the unchanged pair serves every row. Each row changes its own new pair, so
    // changes do not add up.
    const entry::PrintedLabel printed = printedLabelOf(keyedPair());
    EXPECT_TRUE(printed.Comment.isEmpty()) << "the snapshot keeps no comment";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        PairValues pair = keyedPair();
        c.change(pair);
        EXPECT_EQ(printedLabelOf(pair) == printed, c.same);
    }
    // A default snapshot stands for the time before the first label. If it equalled a keyed pair,
    // that pair would pass for the one last printed.
    EXPECT_FALSE(printedLabelOf(keyedPair()) == entry::PrintedLabel {}) << "before any label";
}

TEST(PrintRules, TheVisionXAsksOrReadsTheLensTypeOfAPairWithAnAdd)
{
    const QString visionX = QStringLiteral("VISIONX VX40");
    struct Case {
        const char* behaviour;
        QString instrument;
        bool printAfterMeasurementOff;
        bool readingOnScreen;
        int ltypPosition;
        Change change;
        ProgressiveCheck check;
    };
    // The first row meets every condition for asking, and each later row departs from it in one
    // respect, so its result can be put down to that. The position alone separates three outcomes:
    // 5 asks, 8 reads the lens type, and 0 does nothing.
    const Case cases[] = {
        { "no lens type in the reading", visionX, true, true, 5, [](PairValues&) {}, ProgressiveCheck::Ask },
        { "the lens type's place in the reading", visionX, true, true, 8, [](PairValues&) {},
            ProgressiveCheck::ReadLensType },
        { "no VisionX reading since the start", visionX, true, true, 0, [](PairValues&) {}, ProgressiveCheck::None },
        { "print after measurement on", visionX, false, true, 5, [](PairValues&) {}, ProgressiveCheck::None },
        { "no reading on screen", visionX, true, false, 5, [](PairValues&) {}, ProgressiveCheck::None },
        { "another instrument", QStringLiteral("REICHERT AL200"), true, true, 5, [](PairValues&) {},
            ProgressiveCheck::None },
        { "already progressive", visionX, true, true, 5, [](PairValues& p) { p.mark(PairMark::Progressive) = true; },
            ProgressiveCheck::None },
        { "adds of 0", visionX, true, true, 5,
            [](PairValues& p) {
                // Both boxes must change, because one remaining add of 2.00 would still lead to
                // asking, as the last row shows. The text 0.00 is not empty yet counts as no add,
                // so the rule goes by the value.
                p.RightADD = QStringLiteral("0.00");
                p.LeftADD.clear();
            },
            ProgressiveCheck::None },
        { "one add is enough", visionX, true, true, 5, [](PairValues& p) { p.RightADD.clear(); },
            ProgressiveCheck::Ask },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Settings settings;
        // The two options are set as opposites, so no row runs with both on or both off.
        settings.afterMeasurementPrintOff = c.printAfterMeasurementOff;
        settings.afterMeasurementPrint = !c.printAfterMeasurementOff;
        PairValues pair = keyedPair();
        c.change(pair);
        EXPECT_EQ(progressiveCheck(pair, settings, c.instrument, c.readingOnScreen, c.ltypPosition), c.check);
    }
}

TEST(PrintRules, TheMeasurementWarningReadsEachBoxByItsLeadingNumber)
{
    Settings settings;
    // The limit is passed twice, as a number to compare with and as the text to show, which is why
    // the message says .75 and not 0.75.
    settings.minAdd = 0.75;
    settings.minAddText = QStringLiteral(".75");
    PairValues pair = keyedPair();
    // This one value raises two warnings in the same text: it differs from the right add of 2.00
    // by 1.25, and it equals the limit, which still counts as too low.
    pair.LeftADD = QStringLiteral("0.75");
    const MeasurementWarning warning = measurementWarning(pair, settings.minAdd, settings.minAddText);
    EXPECT_TRUE(warning.text.startsWith(QStringLiteral("Left & right add difference")));
    EXPECT_TRUE(warning.text.contains(QStringLiteral("less than or equal to .75.")));

    // Clear glass, unless it is a bifocal.
    for (QString* box : { &pair.RightSphere, &pair.RightCylinder, &pair.LeftSphere, &pair.LeftCylinder })
        *box = QStringLiteral("0.25");
    // With both adds empty, no add warning is left to fill the text. The lenses now all read 0.25,
    // and only the bifocal mark keeps the result empty; once it is cleared below, the same values
    // bring the clear glass warning.
    pair.LeftADD = pair.RightADD = QString();
    EXPECT_TRUE(measurementWarning(pair, settings.minAdd, settings.minAddText).text.isEmpty());
    pair.mark(PairMark::BiTrifocal) = false;
    EXPECT_TRUE(measurementWarning(pair, settings.minAdd, settings.minAddText)
                    .text.startsWith(QStringLiteral("Glasses are clear glass")));
}

TEST(PrintRules, TheOptionsChooseOneStyleInTheirOrder)
{
    const struct {
        const char* behaviour;
        bool detailed, brief, briefOnly, lens;
        std::optional<LabelStyle> style;
    } cases[] = {
        { "detailed", true, false, false, false, LabelStyle::Detailed },
        { "brief", false, true, false, false, LabelStyle::Brief },
        { "text only", false, false, true, false, LabelStyle::BriefOnly },
        { "uncut lenses", false, false, false, true, LabelStyle::Lens },
        { "the first in order wins", false, true, false, true, LabelStyle::Brief },
        { "none chosen", false, false, false, false, std::nullopt },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Settings settings;
        // All four options are assigned in every row, so a default in Settings cannot decide the
        // style. With brief and uncut lenses both on, brief wins; with none on, the result is an
        // empty optional.
        settings.printDetailed = c.detailed;
        settings.printBrief = c.brief;
        settings.printBriefOnly = c.briefOnly;
        settings.printLens = c.lens;
        EXPECT_EQ(labelStyle(settings), c.style);
    }
}

TEST(PrintRules, TheLabelsInputComesFromThePairTheOptionsAndTheScreen)
{
    Settings settings;
    settings.addSE = true;
    settings.printBriefOnlyStock = QStringLiteral("30336 Short Address Label");
    // The members are filled by position, so swapping two texts would still compile. The left
    // value comes before the right one, and both fit the keyed lenses: 0.75 plus half of -0.25 is
    // 0.625, shown as +.63, and -1.25 plus half of -0.50 is -1.50.
    const LabelScreen screen { QStringLiteral("MD"), QStringLiteral("12/15/2026"), QStringLiteral("+.63"),
        QStringLiteral("-1.50"), { true, true, true, true }, true };
    const LabelInput input = labelInput(LabelStyle::Brief, keyedPair(), settings, screen);
    EXPECT_EQ(input.style, LabelStyle::Brief);
    EXPECT_EQ(input.right.sphere, QStringLiteral("-1.25"));
    EXPECT_EQ(input.left.add, QStringLiteral("2.00"));
    // The second digit belongs to the gender: the table below gives 02 for a woman with no other
    // mark.
    EXPECT_EQ(flagsCode(input.flags), QStringLiteral("12"));
    EXPECT_TRUE(input.anAddBoxFilled);
    EXPECT_EQ(input.sizeTag, QStringLiteral("MD"));
    EXPECT_EQ(input.comment, QStringLiteral("bent"));
    EXPECT_EQ(input.initials, QStringLiteral("ab"));
    EXPECT_EQ(input.inventoryNr, QStringLiteral("00123"));
    EXPECT_TRUE(input.printInventoryNr && input.showSE);
    EXPECT_EQ(input.leftSE, QStringLiteral("+.63"));
    EXPECT_FALSE(input.shortAddressStock) << "the small fonts are the text-only style's";
    // Stock and settings are the same as in the check above; only the style differs, so the style
    // decides whether the stock's name matters.
    EXPECT_TRUE(labelInput(LabelStyle::BriefOnly, keyedPair(), settings, screen).shortAddressStock);

    // shownIndex is the gender's place in gendersShown and must follow that array's order: man,
    // woman, either, child.
    const struct {
        const char* behaviour;
        PairMark gender;
        std::size_t shownIndex;
        const char* code;
        const char* flagLine;
    } genders[] = {
        { "a man", PairMark::Male, 0, "04", " [ For Male      ( d ) ]" },
        { "a woman", PairMark::Female, 1, "02", " [ For Female      ( d ) ]" },
        { "either, which the code does not carry", PairMark::Either, 2, "00", " [ Either M/F      ( d ) ]" },
        { "a child", PairMark::Child, 3, "06", " [ For Child      ( d ) ]" },
    };
    for (const auto& g : genders) {
        SCOPED_TRACE(g.behaviour);
        PairValues pair;
        pair.mark(g.gender) = true;
        // A copy is taken so that hiding a box in one row does not carry over to the next.
        LabelScreen shown = screen;
        LabelFlags flags = labelInput(LabelStyle::Brief, pair, settings, shown).flags;
        EXPECT_EQ(flagsCode(flags), QString::fromLatin1(g.code));
        EXPECT_EQ(flagLineText(flags, false, QStringLiteral("d")), QString::fromLatin1(g.flagLine));
        // A gender box the instrument's layout hides says nothing of the pair.
        shown.gendersShown[g.shownIndex] = false;
        // The mark is still set on the pair, so the flags must be built again for the hidden box
        // to take effect. For either gender the code is 00 both times, and only the flag line
        // shows the difference: its square brackets disappear and just the text in round brackets
        // remains.
        flags = labelInput(LabelStyle::Brief, pair, settings, shown).flags;
        EXPECT_EQ(flagsCode(flags), QStringLiteral("00"));
        EXPECT_EQ(flagLineText(flags, false, QStringLiteral("d")), QStringLiteral(" ( d )"));
    }
}

} // namespace
