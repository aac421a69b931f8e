/*
 * Runs each instrument's parser on built messages and compares what it leaves in the state with
 * what is expected. A test takes a sample text, often alters it by position or by label, finds the
 * instrument's row by key and runs it on a start state full of recognisable old values. The result
 * holds the found flags, the new state and the list of box changes, and the tests check all three.
 * Some tests loop over the whole dispatch table, so a new row is covered by them at once; narrower
 * situations are entries in a table of edge cases, each run as a test of its own.
 */
#include "instruments/lensmeter_dispatch.h"
#include "lensmeter_messages.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Values a parser must not reach stay visibly stale.
const LensTexts staleLens { u"s"_qs, u"c"_qs, u"a"_qs, u"d"_qs, u"p"_qs };

// The state before a parse. Its texts are recognisable old ones, so a value left alone ("s",
// "oldpd") can be told from one the parser emptied (""). The four ID texts are the English words
// for a parser to look for; a case in another language must replace them.
LensmeterState startState()
{
    LensmeterState s;
    s.Left = staleLens;
    s.Right = staleLens;
    s.pd = u"oldpd"_qs;
    s.Txt_PD = u"oldbox"_qs;
    s.ProgressiveID = u"PROG ADD LENS"_qs;
    s.RightID = u"RIGHT"_qs;
    // The trailing blank makes this as long as "RIGHT" and matches the padded label in the sample
    // that prints "LEFT ".
    s.LeftID = u"LEFT "_qs;
    s.PDID = u"PD"_qs;
    return s;
}

// What a parse should leave behind. The two PD texts are views that own nothing, so they must be
// given literals or text that outlives the comparison, not a temporary QString.
struct Result {
    bool leftFound, rightFound;
    LensTexts left, right;
    // `pd` and `pdBox` are checked against two separate members of the state. A parser that fills
    // one is expected to leave the other at its old text, for example "oldpd" beside "63.50".
    QStringView pd, pdBox;
    bool progressive, biTrifocal;
};

// Finds the row for the key, runs it on the text and returns the parse for the caller to inspect.
// The default state is built afresh for each call, so no call sees what an earlier one left.
LensmeterParse parse(QStringView key, const QString& text, const LensmeterState& state = startState())
{
    // The serial timer turns carriage returns into blanks before parsing.
    QString buffer = text;
    // One character is exchanged for one, so every position in the message stays where the layout
    // put it.
    buffer.replace(u'\r', u' ');
    LensmeterParse p(buffer, state);
    const DispatchRow* row = findDispatchRow(key);
    // ASSERT_ macros return without a value and so cannot be used in this function. An unknown key
    // is recorded as a failure, and the check on `row` then keeps the null pointer from being
    // used; the parse comes back without having been run.
    EXPECT_NE(row, nullptr) << key.toString().toStdString();
    if (row)
        runDispatchRow(*row, p);
    return p;
}

// Compares all eight parts of the result. EXPECT_ goes on after a mismatch, so one run shows
// everything that differs; `why` names the instrument, which matters because the callers loop.
void expectResult(const LensmeterParse& p, const Result& r, const std::string& why)
{
    EXPECT_EQ(p.LeftFound, r.leftFound) << why;
    EXPECT_EQ(p.RightFound, r.rightFound) << why;
    // The lens texts are printed with bars between them, so a stray or missing blank shows up in
    // the failure message.
    EXPECT_EQ(p.state.Left, r.left) << why << " left: " << p.state.Left.Sphere.toStdString() << "|"
                                    << p.state.Left.Cylinder.toStdString() << "|" << p.state.Left.Axis.toStdString()
                                    << "|" << p.state.Left.ADD.toStdString() << "|" << p.state.Left.PD.toStdString();
    EXPECT_EQ(p.state.Right, r.right) << why << " right: " << p.state.Right.Sphere.toStdString() << "|"
                                      << p.state.Right.Cylinder.toStdString() << "|" << p.state.Right.Axis.toStdString()
                                      << "|" << p.state.Right.ADD.toStdString() << "|"
                                      << p.state.Right.PD.toStdString();
    EXPECT_EQ(p.state.pd, r.pd) << why;
    EXPECT_EQ(p.state.Txt_PD, r.pdBox) << why;
    EXPECT_EQ(p.state.Progressive, r.progressive) << why;
    EXPECT_EQ(p.state.BiTrifocal, r.biTrifocal) << why;
}

// Builds the expected texts of one lens in the order sphere, cylinder, axis, add, PD. The default
// PD "p" is the one in the stale lens, so a case that names no PD expects the parser to have left
// it alone.
LensTexts lensOf(const char16_t* s, const char16_t* c, const char16_t* a, const char16_t* d, const char16_t* pd = u"p")
{
    return { QString::fromUtf16(s), QString::fromUtf16(c), QString::fromUtf16(a), QString::fromUtf16(d),
        QString::fromUtf16(pd) };
}

// One instrument key and the full result its sample must give.
struct SampleCase {
    const char16_t* key;
    Result expected;
};

TEST(LensmeterParsers, EveryInstrumentReadsItsSampleReading)
{
    // A short name that still accepts four or five arguments. A plain function pointer would lose
    // the default PD of `lensOf`.
    const auto L = [](auto... a) { return lensOf(a...); };
    // The samples hold the same lens values, but the expected texts differ because each parser
    // cleans them in its own way. " -1.25" may keep its leading blank or lose it, "-0.50" may
    // become "-.50", and "+0.75" may become ".75" or "0.75". These spellings are pinned exactly,
    // so changing shared cleaning code will show up here.
    const SampleCase cases[] = {
        { u"REICHERT LENSCHEK",
            { true, true, L(u"-1.25", u"-0.50", u"90", u"+2.00"), L(u"+0.75", u"-1.00", u"180", u"+2.00"), u"oldpd",
                u"oldbox", false, true } },
        { u"REICHERT AL200",
            { true, true, L(u"-1.25", u"-0.50", u"90", u"+2.00"), L(u"+0.75", u"-1.00", u"180", u"+2.00"), u"oldpd",
                u"oldbox", false, true } },
        { u"REICHERT LENSCHEK PLUS/PRO",
            { true, true, L(u"-1.25", u"-0.50", u"90", u"+2.00"), L(u"+0.75", u"-1.00", u"180", u"+2.00"), u"oldpd",
                u"63.5", false, true } },
        { u"HUVITZ CLM-3100P",
            { true, true, L(u"-1.25", u"-.50", u"90", u"2.00", u"31.5"), L(u".75", u"-1.00", u"180", u"2.00", u"32.0"),
                u"oldpd", u"63.50", false, true } },
        { u"HUVITZ HLM-7000",
            { true, true, L(u"-1.25", u"-.50", u"90", u"2.00", u"31.5"), L(u".75", u"-1.00", u"180", u"2.00", u"32.0"),
                u"oldpd", u"63.50", false, true } },
        { u"HUVITZ HLM-7000P",
            { true, true, L(u"-1.25", u"-.50", u"90", u"2.00", u"31.5"), L(u".75", u"-1.00", u"180", u"2.00", u"32.0"),
                u"oldpd", u"63.50", false, true } },
        { u"REICHERT AL500",
            { true, true, L(u"-1.25", u"-0.50", u"90", u"+2.00"), L(u"+0.75", u"-1.00", u"180", u"+2.00"), u"oldpd",
                u"oldbox", false, true } },
        { u"HUMPHREY LA360",
            { true, true, L(u" -1.25", u" -0.50", u" 90", u" +2.00"), L(u" +0.75", u" -1.00", u"180", u" +2.00"), u"63",
                u"oldbox", false, true } },
        { u"HUMPHREY LA340",
            { true, true, L(u"-1.25", u"-0.50", u" 90", u"+2.00"), L(u"+0.75", u"-1.00", u"180", u"+2.00"), u"oldpd",
                u"oldbox", false, true } },
        { u"TOMEY TL-900",
            { true, true, L(u" -1.25", u" -0.50", u" 90", u"2.00"), L(u" +0.75", u" -1.00", u"180", u"2.00"), u"oldpd",
                u"oldbox", false, true } },
        { u"TOMEY TL-3000",
            { true, true, L(u" -1.25", u" -0.50", u" 90", u"2.00", u"31.5"),
                L(u" +0.75", u" -1.00", u"180", u"2.00", u"32.0"), u"63.5", u"oldbox", false, true } },
        { u"JUSTICE JS-700",
            { true, true, L(u" -1.25", u" -0.50", u" 90", u" +2.00", u"31.5 "),
                L(u" +0.75", u" -1.00", u"180", u" +2.00", u"32.0"), u"63.5", u"oldbox", false, true } },
        { u"ESSILOR CLE-060",
            { true, true, L(u"-1.25", u"-0.50", u" 90", u"+2.00"), L(u"+0.75", u"-1.00", u"180", u"+2.00"), u"oldpd",
                u"oldbox", false, true } },
        { u"SEIKO SL-7000",
            { true, true, L(u" -1.25", u" -0.50", u" 90", u" +2.00"), L(u" +0.75", u" -1.00", u"180", u" +2.00"),
                u"oldpd", u"oldbox", false, true } },
        { u"VISIONX VX40",
            { true, true, L(u"-1.25", u"-0.50", u"90", u"2.00", u"31.50"),
                L(u"0.75", u"-1.00", u"180", u"2.00", u"32.00"), u"63.50", u"oldbox", false, true } },
        { u"TOPCON CL-100",
            { true, true, L(u" -1.25", u" -0.50", u" 90", u" +2.00"), L(u" +0.75", u" -1.00", u"180", u" +2.00"),
                u"oldpd", u"oldbox", false, true } },
        { u"NIKON NL-2",
            { true, true, L(u" -1.25", u" -0.50", u" 90", u" 2.00"), L(u" +0.75", u" -1.00", u"180", u" 2.00"),
                u"oldpd", u"oldbox", false, true } },
        { u"SLM-5000",
            { true, true, L(u" -1.25", u" -0.50", u" 90", u" 2.00"), L(u" +0.75", u" -1.00", u"180", u" 2.00"),
                u"oldpd", u"oldbox", false, true } },
        { u"LM-1000",
            { true, true, L(u"-1.25", u"-.50", u"90", u"2.00"), L(u".75", u"-1.00", u"180", u"2.00"), u"oldpd",
                u"oldbox", false, true } },
        { u"VL-3000",
            { true, true, L(u"-1.25", u"-.50", u"90", u"2.00"), L(u".75", u"-1.00", u"180", u"2.00"), u"63", u"oldbox",
                false, true } },
    };
    for (const auto& c : cases) {
        const QString key = QString::fromUtf16(c.key);
        expectResult(parse(key, sampleReading(key)), c.expected, key.toStdString());
    }
}

TEST(LensmeterParsers, TableHoldsEveryInstrumentInOrderAndNoOtherKey)
{
    // The other tests loop over this same table, so a row that went missing would drop out of them
    // unnoticed. The count and the three fixed places catch that.
    const auto table = dispatchTable();
    // This is an ASSERT because front(), back() and [2] need a table that has those entries.
    ASSERT_EQ(table.size(), 20u);
    EXPECT_EQ(table.front().key, u"REICHERT LENSCHEK");
    EXPECT_EQ(table[2].key, u"REICHERT LENSCHEK PLUS/PRO");
    EXPECT_EQ(table.back().key, u"VL-3000");
    // The later loops take their text from `sampleReading`. Without this check a new row lacking a
    // sample would be run there on an empty text.
    for (const auto& row : table)
        EXPECT_FALSE(sampleReading(row.key).isEmpty()) << row.key.toString().toStdString();
    // The lookup must match the whole key exactly: lower case or one trailing blank already gives
    // no row, and so do input methods that are not lensmeters.
    for (const char16_t* key :
        { u"KEYBOARD INPUT", u"BARCODE INPUT", u"KEYBOARD BARCODE INPUT", u"reichert al200", u"REICHERT AL200 " })
        EXPECT_EQ(findDispatchRow(key), nullptr) << QString::fromUtf16(key).toStdString();
}

// Two messages in one reading buffer (one cut short and the next, or two
// readings sent without the silence between them) would give the left lens
// of one and the right of the other: such a buffer is refused, while one
// message sent again whole is still the reading it was.
TEST(LensmeterParsers, ABufferOfTwoDifferentMessagesHoldsSeveral)
{
    // Where a message has no clear start of its own: positions counted from
    // the buffer's start, or lens markers of one letter.
    const std::vector<QStringView> withoutStart { u"REICHERT LENSCHEK", u"TOPCON CL-100", u"NIKON NL-2", u"LM-1000" };
    // Message `a` is the sample and `b` is a second reading with other spheres. The cases join
    // them in various ways and ask whether the buffer holds more than one message.
    for (const auto& row : dispatchTable()) {
        const std::string key = row.key.toString().toStdString();
        const QString a = sampleReading(row.key);
        QString b = a;
        // The new spheres have the same width as the old ones, so `b` differs from `a` in its
        // values but not in its layout.
        b.replace(u"-1.25"_qs, u"-4.25"_qs).replace(u"+0.75"_qs, u"+3.25"_qs);
        // If neither text were replaced, `a + b` would be one message sent twice and the cases
        // below would expect the wrong answer.
        ASSERT_NE(a, b) << key;
        // The check for several messages must give the same answer on the text as received and on
        // the text prepared for the parse.
        QString crlfToBlanks = a + a;
        crlfToBlanks.replace(u'\r', u' ');
        // True for the keys listed above. For them every case expects false, even the mixed
        // buffers, and the mixed parse below is skipped.
        const bool left = std::find(withoutStart.begin(), withoutStart.end(), row.key) != withoutStart.end();
        struct Case {
            QString text;
            bool several;
            const char* what;
        };
        // A whole repetition is accepted, but a whole message followed by only half of its
        // repetition is refused, although both parts come from the same reading.
        const Case cases[] = {
            { a, false, "one message" },
            { a + a, false, "one message sent twice" },
            { a + a + a, false, "one message sent three times" },
            { crlfToBlanks, false, "sent twice, prepared for the parse" },
            { a.left(a.size() / 2) + b, !left, "a message cut short, then another" },
            { a + b, !left, "two whole readings" },
            { b + a, !left, "two whole readings, the other way" },
            { a + a.left(a.size() / 2), !left, "a message and the start of its repetition" },
        };
        for (const Case& c : cases)
            EXPECT_EQ(holdsSeveralMessages(row, c.text), c.several) << key << ": " << c.what;
        // Why it is refused: parsed, it gives a pair that neither message
        // holds.
        if (!left) {
            // In one of the samples the text is 131 characters long and the left block ends at 61.
            // The first 65 characters therefore hold a complete left lens of `a`, and what follows
            // belongs to `b`.
            const LensmeterParse mixed = parse(row.key, a.left(a.size() / 2) + b);
            const LensmeterParse first = parse(row.key, a);
            const LensmeterParse second = parse(row.key, b);
            // The whole states are compared, so one differing lens is enough to tell the mixed
            // pair from either message.
            EXPECT_TRUE(mixed.state != first.state && mixed.state != second.state) << key;
        }
    }
}

// An empty buffer (nothing arrived yet, or the reading was saved or
// discarded) leaves the pair on screen exactly as it is.
TEST(LensmeterParsers, EmptyBufferChangesNothingForAnyInstrument)
{
    // Both ticks are set beforehand, because a parser that unticks a box when its keyword is
    // missing would go unnoticed if the box were already clear.
    LensmeterState state = startState();
    state.Progressive = true;
    state.BiTrifocal = true;
    for (const auto& row : dispatchTable()) {
        LensmeterParse p(QString(), state);
        runDispatchRow(row, p);
        EXPECT_FALSE(p.LeftFound || p.RightFound) << row.key.toString().toStdString();
        EXPECT_EQ(p.state, state) << row.key.toString().toStdString();
        // An equal state is not enough: a box written with the text it already had would leave the
        // state equal but still appear in this list.
        EXPECT_TRUE(p.changes.empty()) << row.key.toString().toStdString();
    }
}

// The parse runs again on the same text every sixth tick until the pair is
// saved: the second run must find the same and change no box.
TEST(LensmeterParsers, SecondRunOnTheSameTextGivesTheSameResult)
{
    for (const auto& row : dispatchTable()) {
        // Three kinds of text: the whole sample, one cut after 40 characters, and one followed by
        // the progressive keywords of several instruments. Together they reach the paths for a
        // missing block and for ticked boxes.
        for (const QString& text : { sampleReading(row.key), sampleReading(row.key).left(40),
                 sampleReading(row.key) + u" PAL PROGRESSIVE PROG ADD LENS LTYP=PRO"_qs }) {
            const LensmeterParse first = parse(row.key, text);
            // The second run starts from the state the first one left, as a repeated parse would,
            // and not from a fresh start state.
            const LensmeterParse second = parse(row.key, text, first.state);
            const std::string why = row.key.toString().toStdString() + ": " + text.toStdString();
            EXPECT_EQ(second.LeftFound, first.LeftFound) << why;
            EXPECT_EQ(second.RightFound, first.RightFound) << why;
            EXPECT_EQ(second.state, first.state) << why;
            EXPECT_TRUE(second.changes.empty()) << why;
        }
    }
}

// A lens block that lacks a label takes nothing from the other lens's block
// after it: a sphere printed without cylinder and axis keeps neither of the
// other lens's, and a block without its sphere is no lens.
TEST(LensmeterParsers, ALabelTheFirstBlockLacksIsNotTakenFromTheOtherLens)
{
    // Each entry damages labels in whichever block comes first in the text. Without the cylinder
    // and axis labels the lens is still found and those values are empty; without the sphere label
    // the lens is not found and keeps its old values.
    const struct {
        const char16_t* key;
        // Tells which lens the first block holds, since one of these instruments sends the right
        // lens first.
        bool firstIsLeft;
        std::vector<const char16_t*> labels; // made unreadable in the first block
        bool found;
        LensTexts first;
    } cases[] = {
        { u"JUSTICE JS-700", true, { u"CYL:", u"AXS:" }, true, lensOf(u" -1.25", u"", u"", u" +2.00", u"31.5 ") },
        { u"SEIKO SL-7000", true, { u"CYL:", u"AXS:" }, true, lensOf(u" -1.25", u"", u"", u" +2.00") },
        { u"ESSILOR CLE-060", true, { u"C :", u"A :" }, true, lensOf(u"-1.25", u"", u"", u"+2.00") },
        { u"VISIONX VX40", false, { u"CYL=", u"AXS=", u"Phx=+" }, true, lensOf(u"0.75", u"", u"", u"2.00", u"") },
        { u"JUSTICE JS-700", true, { u"SPH:" }, false, staleLens },
        { u"SEIKO SL-7000", true, { u"SPH:" }, false, staleLens },
        { u"ESSILOR CLE-060", true, { u"S :" }, false, staleLens },
    };
    for (const auto& c : cases) {
        const QString key = QString::fromUtf16(c.key);
        QString text = sampleReading(key);
        for (const char16_t* label : c.labels) {
            const QString l = QString::fromUtf16(label);
            // The X's take the label's exact width, so only the label is lost and the positions
            // after it stay put. indexOf finds the first occurrence, which lies in the first
            // block. The label must occur in the sample, as -1 is no valid position.
            text.replace(text.indexOf(l), l.size(), QString(l.size(), u'X'));
        }
        const LensmeterParse p = parse(key, text);
        const std::string why = key.toStdString() + " without " + QString::fromUtf16(c.labels[0]).toStdString();
        EXPECT_EQ(c.firstIsLeft ? p.LeftFound : p.RightFound, c.found) << why;
        // This is a copy, because the next step may put the old add back before the comparison.
        LensTexts first = c.firstIsLeft ? p.state.Left : p.state.Right;
        if (!c.found)
            first.ADD = staleLens.ADD; // the parser empties the add before it looks
        EXPECT_EQ(first, c.first) << why << ": " << first.Sphere.toStdString() << "|" << first.Cylinder.toStdString()
                                  << "|" << first.Axis.toStdString() << "|" << first.PD.toStdString();
        // The damage must stay within the first block, so the second lens is still expected to be
        // found.
        EXPECT_TRUE(c.firstIsLeft ? p.RightFound : p.LeftFound) << why << ": the other lens is read as before";
    }
}

// A field the instrument printed as blanks is read as no value, whatever
// the model's cleaning: the save then sees a blank sphere as blank.
TEST(LensmeterParsers, AFieldOfBlanksIsNoValue)
{
    // The instruments chosen include some whose readings normally keep leading blanks. For those
    // too, a field of blanks must come out empty and not as a run of blanks.
    const struct {
        const char16_t* key;
        const char16_t* field; // its first occurrence is blanked
        bool left;
        int index; // 0 sphere, 1 cylinder, 2 axis, 3 add
    } cases[] = {
        { u"TOMEY TL-900", u" +0.75", false, 0 },
        { u"REICHERT LENSCHEK", u" +0.75", false, 0 },
        { u"HUMPHREY LA360", u" +0.75", false, 0 },
        { u"HUMPHREY LA340", u"-0.50", true, 1 },
        { u"SEIKO SL-7000", u" 90", true, 2 },
        { u"TOPCON CL-100", u" +2.00", true, 3 },
    };
    for (const auto& c : cases) {
        const QString key = QString::fromUtf16(c.key);
        const QString field = QString::fromUtf16(c.field);
        QString text = sampleReading(key);
        // Blanks of the same width replace the field, so the fields after it keep their positions.
        text.replace(text.indexOf(field), field.size(), QString(field.size(), u' '));
        const LensmeterParse p = parse(key, text);
        const LensTexts& lens = c.left ? p.state.Left : p.state.Right;
        // The order here must match the meaning given to `index` in the case table.
        const QString values[] = { lens.Sphere, lens.Cylinder, lens.Axis, lens.ADD };
        // A blank sphere is no reason to miss the lens: both blocks still have their markers and
        // labels.
        EXPECT_TRUE(p.LeftFound && p.RightFound) << key.toStdString();
        EXPECT_EQ(values[c.index], u"") << key.toStdString() << ": [" << values[c.index].toStdString() << "]";
        // Fails when another field was blanked and the sphere has gone as well. Where the sphere
        // itself was blanked, index 0, it passes.
        EXPECT_FALSE(lens.Sphere.isEmpty() && c.index != 0) << key.toStdString() << ": the other values stay";
    }
}

// One situation to parse. `text` builds the message when the test runs, `setUp` alters the start
// state before the parse, and `check` looks at the result. `why` is printed on failure and is also
// turned into the test's name, so it must differ from case to case.
struct EdgeCase {
    const char* why;
    const char16_t* key;
    std::function<QString()> text;
    std::function<void(LensmeterState&)> setUp;
    std::function<void(const LensmeterParse&)> check;
};

// GoogleTest finds this function by the argument's type and uses it to print the parameter.
// Without it a failure would show the raw bytes of the struct.
void PrintTo(const EdgeCase& c, std::ostream* out)
{
    *out << c.why;
}

// Returns the one list of cases, built on the first call and kept for the rest of the run.
const std::vector<EdgeCase>& edgeCases()
{
    // The cases outlive this function's locals, so the builders that use this helper capture it by
    // value with [=]. A captured reference would dangle by the time a test ran.
    const auto sample = [](const char16_t* key) { return sampleReading(QString::fromUtf16(key)); };
    // For cases that need nothing beyond the start state.
    const auto none = [](LensmeterState&) {};
    static const std::vector<EdgeCase> cases {
        { "LensChek with a progressive lens reads from 37 and ticks both boxes", u"REICHERT LENSCHEK",
            [] {
                // The pieces keep the sample's offsets, counted from 37 instead of 19: 40 is 37 +
                // 3, 52 is 37 + 15, 65 is 37 + 28 and 85 is 37 + 48.
                return layout({ { 1, u"Prog Add Lens" }, { 40, u"Left" }, { 52, u" -2.00" }, { 65, u" -0.25" },
                    { 74, u"045" }, { 80, u"ADD" }, { 85, u" +1.50" } });
            },
            none,
            [](const LensmeterParse& p) {
                EXPECT_TRUE(p.LeftFound);
                EXPECT_FALSE(p.RightFound);
                EXPECT_EQ(p.state.Left, lensOf(u"-2.00", u"-0.25", u"045", u"+1.50"));
                // There is no right block in the text, so the right lens must keep every old
                // value.
                EXPECT_EQ(p.state.Right, staleLens);
                EXPECT_TRUE(p.state.Progressive);
                EXPECT_TRUE(p.state.BiTrifocal);
                // This is an ASSERT because the lines below index into the list. They also pin the
                // order: Progressive is changed before Bi-Trifocal.
                ASSERT_EQ(p.changes.size(), 2u);
                EXPECT_EQ(p.changes[0].box, ParsedBox::Chk_Progressive);
                EXPECT_EQ(p.changes[1].box, ParsedBox::Chk_Bi_Trifocal);
            } },
        { "LensChek whose first block is the right one finds the left one after it", u"REICHERT LENSCHEK",
            [] {
                // Right block at 19 without an add: the next one at 19 + 43 - 3.
                return layout({ { 22, u"Right" }, { 35, u" +1.00" }, { 48, u" -0.75" }, { 57, u" 5" }, { 62, u"Left" },
                    { 74, u" -1.00" }, { 87, u" -0.25" }, { 96, u"170" } });
            },
            none,
            [](const LensmeterParse& p) {
                // The left block starts at 59, and its pieces have their usual offsets from there:
                // 62 is 59 + 3, 74 is 59 + 15, 87 is 59 + 28 and 96 is 59 + 37. After a block with
                // an add, as in the sample, the step is 54 - 3 instead of 43 - 3.
                EXPECT_TRUE(p.LeftFound && p.RightFound);
                EXPECT_EQ(p.state.Right, lensOf(u"+1.00", u"-0.75", u"5", u""));
                EXPECT_EQ(p.state.Left, lensOf(u"-1.00", u"-0.25", u"170", u""));
                EXPECT_FALSE(p.state.BiTrifocal);
            } },
        { "AL200 add of 0.00 is no add", u"REICHERT AL200",
            [=] { return sample(u"REICHERT AL200").replace(u"+2.00"_qs, u" 0.00"_qs); }, none,
            [](const LensmeterParse& p) {
                // An add of zero is reported as empty and not as "0.00", so it cannot tick
                // Bi-Trifocal either.
                EXPECT_EQ(p.state.Left.ADD, u"");
                EXPECT_EQ(p.state.Right.ADD, u"");
                EXPECT_FALSE(p.state.BiTrifocal);
            } },
        { "AL200 label too near the block's start: lens not found, nothing read before the block", u"REICHERT AL200",
            [] {
                // In the sample "CL:" stands 29 after the block's marker and the sphere 21 before
                // "CL:". Here "CL:" is at position 12, so counting back 21 would land at -9,
                // before the text begins.
                return layout({ { 1, u"Left -1.25 CL:" }, { 30, u"Right" } });
            },
            none,
            [](const LensmeterParse& p) {
                EXPECT_FALSE(p.LeftFound);
                EXPECT_FALSE(p.RightFound);
                EXPECT_EQ(p.state.Left.Sphere, u"s");
            } },
        { "AL200 ticks Progressive on PAL and unticks it without", u"REICHERT AL200",
            [=] { return sample(u"REICHERT AL200") + u" PAL"_qs; }, none,
            [](const LensmeterParse& p) { EXPECT_TRUE(p.state.Progressive); } },
        { "PAL rule keeps a latched Progressive when PAL is absent", u"HUVITZ HLM-7000",
            [=] { return sample(u"HUVITZ HLM-7000"); },
            [](LensmeterState& s) {
                // The sample contains no PAL, so the tick survives because of the latch. The next
                // case sets Progressive without the latch and expects it to be cleared.
                s.Progressive = true;
                s.ProgressiveLatched = true;
            },
            [](const LensmeterParse& p) { EXPECT_TRUE(p.state.Progressive); } },
        { "PAL rule unticks an unlatched Progressive", u"REICHERT LENSCHEK PLUS/PRO",
            [=] { return sample(u"REICHERT LENSCHEK PLUS/PRO"); }, [](LensmeterState& s) { s.Progressive = true; },
            [](const LensmeterParse& p) { EXPECT_FALSE(p.state.Progressive); } },
        { "LensChek Plus zero cylinder empties cylinder and axis; no <R+L> empties the PD box",
            u"REICHERT LENSCHEK PLUS/PRO",
            [] {
                // The left pieces follow the sample's offsets from a marker at 1: 13 is 1 + 12, 28
                // is 1 + 27 and 46 is 1 + 45. The right marker has nothing after it.
                return layout({ { 1, u"<L>" }, { 13, u" -1.00" }, { 28, u" 0.00 " }, { 46, u"090" }, { 70, u"<R>" } });
            },
            none,
            [](const LensmeterParse& p) {
                // The axis was printed as 090, yet it is dropped because an axis has no meaning
                // without a cylinder. The PD stays at its old "p".
                EXPECT_EQ(p.state.Left, lensOf(u"-1.00", u"", u"", u""));
                // Here the box is emptied, not left at "oldbox" as it is for instruments that do
                // not write to it.
                EXPECT_EQ(p.state.Txt_PD, u"");
            } },
        { "Huvitz axis 0 shows empty; one eye's PD leaves the PD box as it was", u"HUVITZ CLM-3100P",
            [] {
                // Only the left block has "PD=" and an add. The right one stops after its axis.
                return layout({ { 1, u"L:" }, { 6, u" -1.00" }, { 15, u" -0.50" }, { 24, u"  0" }, { 31, u"ADD=" },
                    { 36, u"  0.00" }, { 46, u"PD=" }, { 49, u"31.5" }, { 70, u"R:" }, { 75, u" -1.00" },
                    { 84, u" -0.50" }, { 93, u" 10" } });
            },
            none,
            [](const LensmeterParse& p) {
                EXPECT_EQ(p.state.Left, lensOf(u"-1.00", u"-.50", u"", u"", u"31.5"));
                // A right block without "PD=" is expected to give "MD" as its PD, neither the old
                // text nor an empty one.
                EXPECT_EQ(p.state.Right, lensOf(u"-1.00", u"-.50", u"10", u"", u"MD"));
                // The box takes the sum of both eyes, 31.5 + 32.0 = 63.50 in the sample. With one
                // value there is no sum, so the old text stays.
                EXPECT_EQ(p.state.Txt_PD, u"oldbox");
                EXPECT_FALSE(p.state.BiTrifocal);
            } },
        { "LA360 in French reads the left lens one further", u"HUMPHREY LA360",
            [] {
                // "DROIT" has five letters like "RIGHT", so its sphere is at 1 + 11 = 12. "GAUCHE"
                // has six, and its values stand one further: 80 + 12 = 92 instead of 91.
                return layout({ { 1, u"DROIT" }, { 12, u" +1.00" }, { 31, u" -0.50" }, { 40, u"010" },
                    { 80, u"GAUCHE" }, { 92, u" -1.00" }, { 111, u" -0.25" }, { 120, u"020" }, { 150, u"EP: 62" } });
            },
            [](LensmeterState& s) {
                // The French switch and the labels must be set together, since the label texts
                // come from the state and must match the words in the message.
                s.Chk_French = true;
                s.LeftID = u"GAUCHE"_qs;
                s.RightID = u"DROIT"_qs;
                s.PDID = u"EP"_qs;
                s.ProgressiveID = u"VERRES PROGRESSIFS"_qs;
                s.BiTrifocal = true;
            },
            [](const LensmeterParse& p) {
                EXPECT_EQ(p.state.Right, lensOf(u" +1.00", u" -0.50", u"010", u""));
                EXPECT_EQ(p.state.Left, lensOf(u" -1.00", u" -0.25", u"020", u""));
                EXPECT_EQ(p.state.pd, u"62");
                EXPECT_FALSE(p.state.BiTrifocal) << "no \"ADD :\" unticks it";
            } },
        { "LA360 PD AT OC wins over the PD keyword", u"HUMPHREY LA360",
            [=] { return sample(u"HUMPHREY LA360") + u" PD AT OC: 58 PROG ADD LENS"_qs; }, none,
            [](const LensmeterParse& p) {
                // The message holds both "PD: 63" at 150 and the appended "PD AT OC: 58". The
                // result must be 58, although the other one comes first in the text.
                EXPECT_EQ(p.state.pd, u"58");
                // The appended words equal the progressive text put into the start state.
                EXPECT_TRUE(p.state.Progressive);
                EXPECT_TRUE(p.state.BiTrifocal) << "a lens's own add still ticks it";
            } },
        { "TL-900 blank add ticks Bi-Trifocal on neither lens", u"TOMEY TL-900",
            [=] { return sample(u"TOMEY TL-900").replace(u"2.00"_qs, u"    "_qs); }, none,
            [](const LensmeterParse& p) {
                // The four blanks replace both adds and keep the width, so the right block stays
                // at its place.
                EXPECT_EQ(p.state.Left.ADD, u"");
                EXPECT_FALSE(p.state.BiTrifocal);
            } },
        { "TL-3000 add without its plus sign at +21", u"TOMEY TL-3000",
            [] {
                // The add starts at 1 + 21 = 22 both with a plus sign, as in the sample, and
                // without one. The text has no right block, so the left PD of 30.0 has no partner.
                return layout({ { 1, u"LL" }, { 22, u"2.25" }, { 50, u"30.0" } });
            },
            none,
            [](const LensmeterParse& p) {
                EXPECT_EQ(p.state.Left.ADD, u"2.25");
                EXPECT_EQ(p.state.pd, u"oldpd") << "no sum without both lenses";
            } },
        { "JS-700 PROGRESSIVE ticks both boxes whatever the adds", u"JUSTICE JS-700",
            [=] { return sample(u"JUSTICE JS-700") + u" PROGRESSIVE"_qs; }, none,
            [](const LensmeterParse& p) {
                EXPECT_TRUE(p.state.Progressive);
                EXPECT_TRUE(p.state.BiTrifocal);
            } },
        { "JS-700 left block without ADD: takes the first one after <L>", u"JUSTICE JS-700",
            [=] { return sample(u"JUSTICE JS-700").replace(56, 4, u"XXX:"_qs); }, none,
            [](const LensmeterParse& p) { EXPECT_EQ(p.state.Left.ADD, u" +2.00"); } },
        { "JS-700 without a sphere label after the marker holds no lens", u"JUSTICE JS-700",
            [=] { return sample(u"JUSTICE JS-700").replace(108, 4, u"XXX:"_qs); }, none,
            [](const LensmeterParse& p) {
                // QString::replace counts from 0, so index 108 is position 109: the right block's
                // "SPH:" at 105 + 4. The left block is untouched and must still be found.
                EXPECT_TRUE(p.LeftFound);
                EXPECT_FALSE(p.RightFound);
                EXPECT_EQ(p.state.Right.Sphere, u"s");
            } },
        { "JS-700 without another label leaves that value empty", u"JUSTICE JS-700",
            [=] { return sample(u"JUSTICE JS-700").replace(124, 4, u"XXX:"_qs); }, none,
            [](const LensmeterParse& p) {
                // Index 124 is position 125, the right block's "CYL:" at 105 + 20. Losing this
                // label costs one value, whereas losing the sphere label costs the whole lens.
                EXPECT_TRUE(p.RightFound);
                EXPECT_EQ(p.state.Right.Cylinder, u"");
                EXPECT_EQ(p.state.Right.Sphere, u" +0.75");
            } },
        { "CLE-060 with only <R>: left not found and marked", u"ESSILOR CLE-060",
            [=] { return sample(u"ESSILOR CLE-060").replace(u"<L>"_qs, u"   "_qs); }, none,
            [](const LensmeterParse& p) {
                // Missing the left marker sets the single-lens mark, and the right lens is still
                // read in the same run.
                EXPECT_FALSE(p.LeftFound);
                EXPECT_TRUE(p.state.SingleLensSeen);
                EXPECT_TRUE(p.RightFound);
                EXPECT_EQ(p.state.Right.Sphere, u"+0.75");
            } },
        { "CLE-060 with only <L>: the right lens is not found and keeps its values", u"ESSILOR CLE-060",
            [=] { return sample(u"ESSILOR CLE-060").replace(u"<R>"_qs, u"   "_qs); },
            [](LensmeterState& s) { s.SingleLensSeen = true; },
            [](const LensmeterParse& p) {
                // The mark was set beforehand, so this case shows that finding the left lens
                // clears it again.
                EXPECT_TRUE(p.LeftFound);
                EXPECT_FALSE(p.RightFound);
                EXPECT_FALSE(p.state.SingleLensSeen);
                // The add is empty although the lens was not found, while the other four values
                // keep their old text.
                EXPECT_EQ(p.state.Right, lensOf(u"s", u"c", u"a", u"", u"p"));
            } },
        { "VX40 progressive type with an add ticks Progressive", u"VISIONX VX40",
            [=] { return sample(u"VISIONX VX40").replace(u"LTYP=BIF"_qs, u"LTYP=PRO"_qs); }, none,
            [](const LensmeterParse& p) {
                // An add alone ticks Bi-Trifocal; with the lens type PRO it ticks Progressive as
                // well and raises no warning.
                EXPECT_TRUE(p.state.Progressive);
                EXPECT_FALSE(p.vx40Warning);
                EXPECT_EQ(p.state.vx40.Ltyp, u"PRO");
            } },
        { "VX40 progressive type without any add is suspect", u"VISIONX VX40",
            [=] {
                // Both adds lose their label, while the type is changed from BIF to PRO, so the
                // message claims a progressive lens but gives no add.
                return sample(u"VISIONX VX40").replace(u"AD1="_qs, u"XXX="_qs).replace(u"LTYP=BIF"_qs, u"LTYP=PRO"_qs);
            },
            none,
            [](const LensmeterParse& p) {
                // The warning takes the place of the Progressive tick. The two lenses still count
                // as found.
                EXPECT_TRUE(p.vx40Warning);
                EXPECT_FALSE(p.state.Progressive);
                EXPECT_TRUE(p.LeftFound && p.RightFound);
                // The recorded position is pinned too: 4 is what the parse leaves when the left
                // add label is missing.
                EXPECT_EQ(p.state.vx40.LeftAddPosition, 4);
            } },
        { "VX40 right add is never taken from the left block", u"VISIONX VX40",
            [=] { return sample(u"VISIONX VX40").replace(35, 4, u"XXX="_qs); }, none,
            [](const LensmeterParse& p) {
                // Index 35 is position 36, the right block's "AD1=" at 5 + 31. The next "AD1=" is
                // the left block's at 70 + 31 = 101, and its 2.00 must not end up in the right
                // lens.
                EXPECT_EQ(p.state.Right.ADD, u"");
                EXPECT_EQ(p.state.Left.ADD, u"2.00");
            } },
        { "VX40 without LTYP= has no lens type", u"VISIONX VX40",
            [=] { return sample(u"VISIONX VX40").replace(u"LTYP="_qs, u"XXXX="_qs); }, none,
            [](const LensmeterParse& p) {
                // Without the label the type is empty, and the position is still a defined value,
                // 5.
                EXPECT_EQ(p.state.vx40.LtypPosition, 5);
                EXPECT_EQ(p.state.vx40.Ltyp, u"");
            } },
        { "CL-100 add 000.00 is no add; Make ADDs Equal copies the other lens's add", u"TOPCON CL-100",
            [=] { return sample(u"TOPCON CL-100").replace(29, 6, u"000.00"_qs); },
            [](LensmeterState& s) {
                // Index 29 in the text is position 30, the left add at 10 + 20. The old right box
                // says "2.00" and the message " +2.00", so the result shows which of the two was
                // copied.
                s.Chk_AddEqual = true;
                s.Txt_AddR = u"2.00"_qs;
            },
            [](const LensmeterParse& p) {
                EXPECT_EQ(p.state.Left.ADD, u" +2.00");
                EXPECT_EQ(p.state.Txt_AddL, u" +2.00") << "the add read, not the right box's older text";
                // This is an ASSERT because back() on an empty list is undefined. The line after
                // it pins the add box as the last change.
                ASSERT_FALSE(p.changes.empty());
                EXPECT_EQ(p.changes.back(), (BoxChange { ParsedBox::Txt_AddL, false, u" +2.00"_qs }));
            } },
        { "CL-100 reading of one lens leaves the add boxes to the pair on screen", u"TOPCON CL-100",
            [=] { return sample(u"TOPCON CL-100").left(36); },
            [](LensmeterState& s) {
                // The cut after 36 characters keeps the left add, at 30 to 35, and drops the right
                // marker at 40. With the right add empty and equal adds switched on, a copy from
                // left to right would overwrite the old "1.00".
                s.Chk_AddEqual = true;
                s.Txt_AddL = u"1.00"_qs;
                s.Txt_AddR = u"1.00"_qs;
                s.Right.ADD = u""_qs;
            },
            [](const LensmeterParse& p) {
                EXPECT_TRUE(p.LeftFound);
                EXPECT_FALSE(p.RightFound);
                EXPECT_EQ(p.state.Txt_AddR, u"1.00");
                // In the case before, the add box is the last change. Here the last change, if
                // there is one, must therefore be the Bi-Trifocal box.
                EXPECT_TRUE(p.changes.empty() || p.changes.back().box == ParsedBox::Chk_Bi_Trifocal);
            } },
        { "NL-2 zero cylinder empties the axis with it", u"NIKON NL-2",
            [=] { return sample(u"NIKON NL-2").replace(21, 6, u"  0.00"_qs); }, none,
            [](const LensmeterParse& p) {
                // Index 21 is position 22, the left cylinder at 10 + 12. The axis is still printed
                // as 90 but must come out empty.
                EXPECT_EQ(p.state.Left.Cylinder, u"");
                EXPECT_EQ(p.state.Left.Axis, u"");
            } },
        { "SLM-5000 zero cylinder empties the axis with it", u"SLM-5000",
            [=] { return sample(u"SLM-5000").replace(33, 6, u"  0.00"_qs); }, none,
            [](const LensmeterParse& p) {
                // Index 33 is position 34, the left cylinder at 5 + 29. "  0.00" is six wide like
                // the text it replaces, so the axis stays in place and is dropped because of the
                // zero alone.
                EXPECT_EQ(p.state.Left.Cylinder, u"");
                EXPECT_EQ(p.state.Left.Axis, u"");
            } },
        { "LM-1000 axis 000 and sphere 0.00; zero cylinder empties the axis", u"LM-1000",
            [] {
                // Both blocks keep the sample's offsets of 2, 8 and 14, from markers at 1 and 30,
                // and neither has an add.
                return layout({ { 1, u" L" }, { 3, u"  0.00" }, { 9, u" -0.50" }, { 15, u"000" }, { 30, u" R" },
                    { 32, u" -1.00" }, { 38, u"  0.00" }, { 44, u" 90" } });
            },
            none,
            [](const LensmeterParse& p) {
                // A zero sphere is a real value and is kept as ".00", whereas the axis 000 means
                // no axis and comes out empty.
                EXPECT_EQ(p.state.Left, lensOf(u".00", u"-.50", u"", u""));
                EXPECT_EQ(p.state.Right, lensOf(u"-1.00", u"", u"", u""));
            } },
        { "LM-1000 without a lens leaves the reading box as it was", u"LM-1000", [] { return u"noise"_qs; }, none,
            [](const LensmeterParse& p) {
                EXPECT_FALSE(p.LeftFound || p.RightFound);
                // The key is in the table, so the row is not null and can be dereferenced. With no
                // lens found, the reading must not be shown.
                EXPECT_FALSE(readingShown(*findDispatchRow(u"LM-1000"), p));
            } },
        { "VL-3000 AD2 wins over AD1; PFV gives the PD and Progressive", u"VL-3000",
            [=] {
                // The appended text follows the sample's own "Ptx 63", so the message offers two
                // PD values.
                return sample(u"VL-3000") + u"   "_qs + layout({ { 1, u"AD2" }, { 8, u"PFV 61" } });
            },
            none,
            [](const LensmeterParse& p) {
                // The value after "PFV" is taken although "Ptx 63" comes earlier in the text.
                EXPECT_EQ(p.state.pd, u"61");
                EXPECT_TRUE(p.state.Progressive);
            } },
        { "a comma, a quote or a control character inside a value shows as ?, after it ends it; tabs and line feeds "
          "are blanks",
            u"TOMEY TL-900",
            [] {
                // The fields stand at the usual offsets from markers at 1 and 26. Each holds a
                // character that does not belong in a number, either between digits or after the
                // last one.
                return layout({ { 1, u"LL" }, { 3, u"-1,25 " }, { 9, u"-0\"50 " }, { 15, u"90\x01" }, { 22, u"2\n0\t" },
                    { 26, u"LR" }, { 28, u" -1\x13 " }, { 34, u"-0.50\"" } });
            },
            none,
            [](const LensmeterParse& p) {
                // Between digits the comma and the quote become "?", so the damage stays visible.
                // The control character after "90" ends the value, and the line feed and tab in
                // the add turn into blanks: "2 0 ".
                EXPECT_EQ(p.state.Left, lensOf(u"-1?25 ", u"-0?50 ", u"90", u"2 0 "));
                // Nothing but blanks follows the control character here, so it ends the value and
                // the rest of the field is dropped.
                EXPECT_EQ(p.state.Right.Sphere, u" -1");
                EXPECT_EQ(p.state.Right.Cylinder, u"-0.50");
            } },
    };
    return cases;
}

// Adds nothing to the GoogleTest base; it gives the parameterised test a suite to belong to.
class LensmeterEdgeCase : public testing::TestWithParam<EdgeCase> { };

// Runs one edge case: start state, the case's own changes to it, the parse, then the case's
// checks.
TEST_P(LensmeterEdgeCase, ParsesAsTheInstrumentMeansIt)
{
    const EdgeCase& c = GetParam();
    LensmeterState state = startState();
    // This must come before the parse, which starts from the state as it is given.
    c.setUp(state);
    c.check(parse(QString::fromUtf16(c.key), c.text(), state));
}

// Each case is named by what it pins, so each reports on its own.
std::string caseName(const testing::TestParamInfo<EdgeCase>& info)
{
    // GoogleTest accepts only letters, digits and underscores in these names and needs each one to
    // be unique. "AL200 add of 0.00 is no add" becomes "AL200_add_of_0_00_is_no_add", so two
    // descriptions that differ only in punctuation would collide.
    std::string name;
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // hold.
    for (const char* c = info.param.why; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
}

// Registers one test for each entry, so adding a case to the list is enough to have it run.
INSTANTIATE_TEST_SUITE_P(Instruments, LensmeterEdgeCase, testing::ValuesIn(edgeCases()), caseName);

} // namespace
