#include "instruments/lensmeter_line.h"

#include "platform/clock.h"

#include <vector>

#include <gtest/gtest.h>

namespace {

using Tick = LensmeterLine::Tick;

// The window's side of the hand-over: a save that empties the current reading
// unless it is told to refuse, and a record of every parse. Each tick moves
// the test clock on by the timer's interval.
struct Line {
    LensmeterLine buffers;
    std::array<QString, 3>& raw = buffers.RawReading;
    qint16 &parse = buffers.ParseIndex, &receive = buffers.ReceiveIndex;
    std::array<qint16, 3>&stable = buffers.StableTicks, &last = buffers.LastLength;
    qint16 &parseTicks = buffers.ParseTicks, &held = buffers.HeldReading;
    LensmeterLine::Activity& activity = buffers.ReceiveActivity;
    qint64 tickMs = 200;

    bool refuse = false;
    bool printedUnsaved = false;
    std::vector<QString> saved; // the parse buffer at each save
    std::vector<QString> parsed; // the parse buffer at each parse
    std::vector<std::pair<QString, qint64>> discarded; // damaged readings and their losses
    std::vector<QString> discardedSeveral; // readings that held several messages
    int ticks = 0;
    int lastParseTick = 0;

    LensmeterLine::Hooks hooks { [this] {
                                    saved.push_back(raw[parse]);
                                    if (!refuse) {
                                        raw[parse].clear();
                                        stable[parse] = 0;
                                        printedUnsaved = false;
                                    }
                                },
        [this] { return printedUnsaved; },
        [this](const QString& reading, qint64 lost) { discarded.emplace_back(reading, lost); },
        [](const QString& reading) { return reading.contains(u"+"); }, // the model's rule, stood in for
        [this](const QString& reading) { discardedSeveral.push_back(reading); }, nullptr };

    Line()
    {
        platform::setMonotonicForTest(0);
        buffers.reset();
    }
    ~Line() { platform::setMonotonicForTest(std::nullopt); }

    Tick tick()
    {
        ++ticks;
        platform::advanceMonotonicForTest(tickMs);
        const Tick t = buffers.tick(hooks);
        if (t == Tick::Parse) {
            parsed.push_back(raw[parse]);
            lastParseTick = ticks;
            buffers.parsed();
        }
        return t;
    }
    void tickTimes(int n)
    {
        for (int i = 0; i < n; ++i)
            tick();
    }
    // Ticks until `text` is parsed; the number of ticks it took, 0 if never.
    int ticksUntilParsed(const QString& text, int limit = 60)
    {
        for (int i = 1; i <= limit; ++i) {
            tick();
            if (!parsed.empty() && parsed.back() == text && lastParseTick == ticks)
                return i;
        }
        return 0;
    }
};

TEST(LensmeterLine, FirstReadingGoesToBufferTwoAndIsParsedAfterSixteenSilentTicks)
{
    Line line;
    EXPECT_EQ(line.tick(), Tick::Idle) << "nothing received: no parse is counted";
    EXPECT_EQ(line.parseTicks, 0);
    line.buffers.receive(u"READING"_qs);
    EXPECT_EQ(line.raw[2], u"READING");
    const int ticks = line.ticksUntilParsed(u"READING"_qs);
    EXPECT_GE(ticks, 17);
    EXPECT_LE(ticks, 22);
    ASSERT_GE(line.parsed.size(), 2u);
    EXPECT_EQ(line.parsed.front(), u"") << "parses while it arrives read the empty buffer 1";
    EXPECT_EQ(line.parse, 2);
    EXPECT_EQ(line.receive, 1);
}

// Whatever phase the sixth-tick parse is in when the last character comes, the
// reading shows no earlier than 16 silent ticks and no later than the 22nd.
TEST(LensmeterLine, AReadingShowsBetweenTheSeventeenthAndTheTwentySecondTickAfterItsEnd)
{
    for (int phase = 0; phase < 6; ++phase) {
        Line line;
        QString sent;
        // A character on every tick: no silent tick until the last one.
        for (int i = 0; i <= phase; ++i) {
            line.buffers.receive(u"x"_qs);
            sent += u'x';
            line.tick();
        }
        line.buffers.receive(u"y"_qs);
        const int ticks = line.ticksUntilParsed(sent + u'y');
        EXPECT_GE(ticks, 17) << "phase " << phase;
        EXPECT_LE(ticks, 22) << "phase " << phase;
    }
}

// Short pauses add up their silent ticks, but a reading is complete only
// once the line has been silent for 3.2 s since its last character.
TEST(LensmeterLine, SilentTicksAddUpButCompletionWaitsForRealSilence)
{
    Line line;
    // Five characters three ticks apart: two silent ticks after each.
    for (int i = 0; i < 5; ++i) {
        line.buffers.receive(u"a"_qs);
        line.tickTimes(3);
    }
    EXPECT_EQ(line.stable[2], 10);
    line.tickTimes(6);
    EXPECT_EQ(line.stable[2], 16);
    EXPECT_FALSE(line.buffers.complete(2)) << "16 silent ticks, but only 1.8 s since the last character";
    line.tickTimes(7);
    EXPECT_TRUE(line.buffers.complete(2));
}

// Ticks that come faster than the timer's interval do not shorten the silence.
TEST(LensmeterLine, TicksFasterThanTheIntervalDoNotShortenTheSilence)
{
    Line line;
    line.tickMs = 50;
    line.buffers.receive(u"READING"_qs);
    line.tickTimes(40);
    EXPECT_GT(line.stable[2], 15);
    EXPECT_FALSE(line.buffers.complete(2));
    EXPECT_TRUE(line.parsed.empty() || line.parsed.back().isEmpty());
    const int more = line.ticksUntilParsed(u"READING"_qs);
    EXPECT_GT(more, 0);
    EXPECT_GE((40 + more) * line.tickMs, LensmeterLine::SilenceMs);
}

TEST(LensmeterLine, ABurstAfterALongPauseIsAReadingOfItsOwn)
{
    Line line;
    line.buffers.receive(u"first"_qs);
    EXPECT_GT(line.ticksUntilParsed(u"first"_qs), 0);
    line.buffers.receive(u"second"_qs);
    EXPECT_EQ(line.raw[1], u"second");
    EXPECT_EQ(line.raw[2], u"first");
    EXPECT_GT(line.ticksUntilParsed(u"second"_qs), 0);
    ASSERT_EQ(line.saved.size(), 1u) << "the complete second pair saves the first";
    EXPECT_EQ(line.saved[0], u"first");
    EXPECT_EQ(line.raw[2], u"");
    EXPECT_EQ(line.parse, 1);
}

TEST(LensmeterLine, EqualCountsSaveBufferOne)
{
    Line line;
    line.raw = { QString(), u"one"_qs, u"two"_qs };
    line.last = { 0, 3, 3 };
    line.stable = { 0, 20, 20 };
    platform::advanceMonotonicForTest(LensmeterLine::SilenceMs); // both silent as long
    line.parse = 2;
    line.receive = 1;
    line.tick();
    ASSERT_EQ(line.saved.size(), 1u);
    EXPECT_EQ(line.saved[0], u"one");
    EXPECT_EQ(line.parse, 2);
}

// A save refused at the hand-over keeps its pair on screen and parsed; the
// newer reading waits, later characters are dropped, and the save is not
// tried again on every tick.
TEST(LensmeterLine, RefusedHandOverKeepsThePairAndLetsTheNewerWait)
{
    Line line;
    line.buffers.receive(u"first"_qs);
    line.ticksUntilParsed(u"first"_qs);
    line.refuse = true;
    line.buffers.receive(u"second"_qs);
    line.tickTimes(17);
    ASSERT_EQ(line.saved.size(), 1u);
    EXPECT_EQ(line.raw[2], u"first");
    EXPECT_EQ(line.parse, 2);
    line.buffers.receive(u"noise"_qs);
    line.tickTimes(30);
    EXPECT_EQ(line.saved.size(), 1u) << "no retry";
    EXPECT_EQ(line.raw[1], u"second") << "nothing merged into the waiting reading";
    EXPECT_EQ(line.parsed.back(), u"first");

    // The operator mends the entry and saves.
    line.refuse = false;
    line.hooks.save();
    EXPECT_GT(line.ticksUntilParsed(u"second"_qs), 0);
    EXPECT_EQ(line.parse, 1);
}

// A reading that comes while the refused pair and the newer one wait finds no
// buffer free: it is dropped whole, also the part that comes once the
// operator has saved the pair, which would otherwise be taken as a reading.
TEST(LensmeterLine, AReadingWithNoBufferFreeIsDroppedWhole)
{
    using Received = LensmeterLine::Received;
    Line line;
    EXPECT_EQ(line.buffers.receive(u"first"_qs), Received::NewReading);
    line.ticksUntilParsed(u"first"_qs);
    line.refuse = true;
    line.buffers.receive(u"second"_qs);
    line.tickTimes(17);
    ASSERT_EQ(line.saved.size(), 1u);
    EXPECT_EQ(line.buffers.receive(u"thi"_qs), Received::DroppedReading);
    line.tick();
    line.buffers.emptyCurrentReading(); // the operator's save
    EXPECT_EQ(line.buffers.receive(u"rd"_qs), Received::Dropped);
    EXPECT_GT(line.ticksUntilParsed(u"second"_qs), 0);
    line.tickTimes(40);
    EXPECT_EQ(line.raw[1] + line.raw[2], u"second");
    EXPECT_EQ(line.buffers.receive(u"fourth"_qs), Received::NewReading) << "after its silence, a reading again";
}

// The log taking a refused pair's reading is no clear by the operator: the
// pair keeps the line until the operator saves or clears it.
TEST(LensmeterLine, RefusedPairWhoseReadingTheLogTookStillHoldsTheNewer)
{
    Line line;
    line.buffers.receive(u"first"_qs);
    line.ticksUntilParsed(u"first"_qs);
    line.refuse = true;
    line.buffers.receive(u"second"_qs);
    line.tickTimes(17);
    ASSERT_EQ(line.saved.size(), 1u);
    line.buffers.discardCurrentReading();
    line.tickTimes(40);
    EXPECT_EQ(line.saved.size(), 1u) << "no save asked again";
    EXPECT_NE(line.parsed.back(), u"second") << "the newer reading waits";
    EXPECT_EQ(line.raw[1], u"second");

    line.buffers.emptyCurrentReading(); // the operator's clear
    EXPECT_GT(line.ticksUntilParsed(u"second"_qs), 0);
}

// The operator's save, clear or number change empties the reading a parse
// has shown, not one that took the parse buffer after the log took the shown
// one and still waits for its parse.
TEST(LensmeterLine, OnlyAReadingAParseShowedGoesWithThePairOnScreen)
{
    Line line;
    line.buffers.receive(u"first"_qs);
    ASSERT_GT(line.ticksUntilParsed(u"first"_qs), 0);
    line.buffers.discardCurrentReading(); // the log took it
    line.buffers.receive(u"second"_qs);
    while (line.raw[line.parse] != u"second" && line.ticks < 100)
        line.tick();
    ASSERT_EQ(line.raw[line.parse], u"second");
    ASSERT_NE(line.lastParseTick, line.ticks) << "taken for the parse, not parsed yet";
    line.buffers.emptyShownReading();
    EXPECT_EQ(line.raw[line.parse], u"second");
    EXPECT_GT(line.ticksUntilParsed(u"second"_qs), 0);
    line.buffers.emptyShownReading();
    EXPECT_TRUE(line.raw[1].isEmpty() && line.raw[2].isEmpty());
}

// A pair whose reading the log discarded but whose label was printed is
// saved before the next reading replaces it on screen.
TEST(LensmeterLine, PrintedPairIsSavedBeforeTheNextReadingReplacesIt)
{
    for (const bool refuse : { false, true }) {
        Line line;
        line.buffers.receive(u"first"_qs);
        line.ticksUntilParsed(u"first"_qs);
        line.printedUnsaved = true;
        line.buffers.emptyCurrentReading(); // a diagnostic line discarded it
        line.refuse = refuse;
        line.buffers.receive(u"second"_qs);
        line.tickTimes(40);
        ASSERT_EQ(line.saved.size(), 1u) << refuse;
        EXPECT_EQ(line.parsed.back() == u"second", !refuse) << refuse;
        if (refuse) {
            line.printedUnsaved = false; // saved or cleared by the operator
            EXPECT_GT(line.ticksUntilParsed(u"second"_qs), 0);
        }
    }
}

// A character dropped for want of room is activity all the same: a full
// buffer under continuous input never falls silent, and once it does it is
// thrown away whole, never parsed and never a reason to save.
TEST(LensmeterLine, AFullBufferUnderEndlessInputIsNeverCompleteAndIsDiscardedUnparsed)
{
    Line line;
    line.buffers.receive(u"first"_qs);
    ASSERT_GT(line.ticksUntilParsed(u"first"_qs), 0);
    line.buffers.receive(QString(20000, u'a'));
    line.buffers.receive(QString(20000, u'b'));
    EXPECT_EQ(line.raw[1].size(), LensmeterLine::Capacity);
    EXPECT_TRUE(line.buffers.damaged(1));
    for (int i = 0; i < 200; ++i) {
        line.buffers.receive(u"more"_qs);
        line.tick();
        ASSERT_FALSE(line.buffers.complete(1)) << "tick " << i;
    }
    EXPECT_EQ(line.raw[1].size(), LensmeterLine::Capacity) << "memory stays bounded";
    line.tickTimes(30);
    EXPECT_TRUE(line.saved.empty()) << "the pair on screen is not saved by a damaged reading";
    ASSERT_EQ(line.discarded.size(), 1u);
    EXPECT_EQ(line.discarded[0].first.size(), LensmeterLine::Capacity);
    EXPECT_EQ(line.discarded[0].second, 40000 + 800 - LensmeterLine::Capacity);
    EXPECT_TRUE(line.raw[1].isEmpty());
    for (const QString& parsed : line.parsed)
        EXPECT_TRUE(parsed == u"first" || parsed.isEmpty());

    // The next reading on the line is taken as usual and saves the first.
    line.buffers.receive(u"second"_qs);
    ASSERT_GT(line.ticksUntilParsed(u"second"_qs), 0);
    ASSERT_EQ(line.saved.size(), 1u);
    EXPECT_EQ(line.saved[0], u"first");
    EXPECT_EQ(line.discarded.size(), 1u);
}

// A reading of several messages is thrown away at its completion, before it
// is parsed, shown or made the reason to save the pair on screen; the next
// reading is taken as usual.
TEST(LensmeterLine, AReadingOfSeveralMessagesIsDiscardedUnparsedAtItsCompletion)
{
    Line line;
    line.buffers.receive(u"first"_qs);
    ASSERT_GT(line.ticksUntilParsed(u"first"_qs), 0);
    line.buffers.receive(u"two+messages"_qs);
    line.tickTimes(40);
    EXPECT_TRUE(line.saved.empty()) << "the pair on screen is not saved by it";
    ASSERT_EQ(line.discardedSeveral.size(), 1u);
    EXPECT_EQ(line.discardedSeveral[0], u"two+messages");
    EXPECT_TRUE(line.discarded.empty());
    for (const QString& parsed : line.parsed)
        EXPECT_TRUE(parsed == u"first" || parsed.isEmpty()) << parsed.toStdString();

    line.buffers.receive(u"second"_qs);
    ASSERT_GT(line.ticksUntilParsed(u"second"_qs), 0);
    ASSERT_EQ(line.saved.size(), 1u);
    EXPECT_EQ(line.saved[0], u"first");
    EXPECT_EQ(line.discardedSeveral.size(), 1u);
}

TEST(LensmeterLine, CountsStayInSixteenBits)
{
    Line line;
    line.raw[2] = u"x"_qs;
    line.last[2] = 1;
    line.stable[2] = 32401;
    line.tick();
    EXPECT_EQ(line.stable[2], 1000);
}

TEST(LensmeterLine, ParseTurnsCarriageReturnsIntoBlanksInTheBuffer)
{
    Line line;
    line.buffers.receive(u"a\r\nb\r"_qs);
    EXPECT_GT(line.ticksUntilParsed(u"a \nb "_qs), 0);
    EXPECT_EQ(line.raw[2], u"a \nb ");
}

TEST(LensmeterLine, ManualEntryEmptiesBothAndBufferOneReceives)
{
    Line line;
    line.buffers.receive(u"x"_qs);
    line.tickTimes(3);
    line.buffers.emptyBoth();
    EXPECT_EQ(line.raw[2], u"");
    EXPECT_EQ(line.last[2], 0);
    EXPECT_EQ(line.parse, 2);
    line.buffers.receive(u"y"_qs);
    EXPECT_EQ(line.raw[1], u"y");
}

// The parsers look for these words in the instrument's print language; a
// language set to neither leaves the words it had.
TEST(LensmeterLine, KeywordsFollowThePrintLanguage)
{
    struct Case {
        const char* why;
        bool english, french;
        std::array<const char16_t*, 4> words; // ProgressiveID, RightID, LeftID, PDID
    };
    const Case cases[] = {
        { "English", true, false, { u"PROG ADD LENS", u"RIGHT", u"LEFT ", u"PD" } },
        { "French", false, true, { u"VERRES PROGRESSIFS", u"DROIT", u"GAUCHE", u"EP" } },
        { "both: French is the later", true, true, { u"VERRES PROGRESSIFS", u"DROIT", u"GAUCHE", u"EP" } },
        { "neither: the last stay", false, false, { u"PROG ADD LENS", u"RIGHT", u"LEFT ", u"PD" } },
    };
    LensmeterLine line;
    line.setKeywords(true, false);
    for (const Case& c : cases) {
        line.setKeywords(c.english, c.french);
        const std::array<QString, 4> words { line.ProgressiveID, line.RightID, line.LeftID, line.PDID };
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(words[i], QString::fromUtf16(c.words[i])) << c.why;
        line.setKeywords(true, false);
    }
}

} // namespace
