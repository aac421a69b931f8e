/*
 * Checks how scans that pile up in an input box are split and handed out. scanEnded records the
 * box length at which a scan ended, takeFirst cuts the text at the earliest of these, and
 * afterParse gives back the text still waiting, so the tests call them in that order on one
 * object. changedSinceLastTick compares the box with the text it was last given.
 */
#include "instruments/waiting_scans.h"

#include <gtest/gtest.h>

namespace {

TEST(WaitingScans, ScansTypedBeforeTheParseArePartedOneByOne)
{
    WaitingScans scans;
    // Ends are counted from the start of the box: MALE ends at 4, READ1 at 4 + 5 = 9, SAVE at 9 +
    // 4 = 13. Once MALE is taken, the later ends must drop by 4, to 5 and 9.
    scans.scanEnded(4);
    scans.scanEnded(4); // a Tab after the Enter of the same scan
    scans.scanEnded(9);
    scans.scanEnded(13);
    const QString box = QStringLiteral("MALEREAD1SAVE");
    EXPECT_EQ(scans.takeFirst(box), QStringLiteral("MALE"));
    EXPECT_EQ(scans.afterParse(QStringLiteral("MALE")), QStringLiteral("READ1SAVE"));
    EXPECT_EQ(scans.takeFirst(QStringLiteral("READ1SAVE")), QStringLiteral("READ1"));
    EXPECT_EQ(scans.afterParse(QStringLiteral("READ1")), QStringLiteral("SAVE"));
    EXPECT_EQ(scans.takeFirst(QStringLiteral("SAVE")), QStringLiteral("SAVE")) << "the last one whole";
}

TEST(WaitingScans, KeysTypedDuringTheParseStayForALaterTick)
{
    const struct {
        const char* behaviour;
        const char* parsedAs; // what the parse left in the box
        const char* boxNow;
        const char* after;
    } cases[] = {
        { "typed after the parsed text", "R-100", "R-100NE", "NE" },
        { "nothing typed", "R-100", "R-100", "" },
        { "the parse rewrote the box", "R-1.00", "R-100NE", "" },
    };
    for (const auto& c : cases) {
        WaitingScans scans;
        scans.takeFirst(QStringLiteral("R-100"));
        scans.parsedAs(QString::fromLatin1(c.parsedAs));
        // Typed text is kept where the box begins with what the parse left: R-100NE starts with
        // R-100 and yields NE, but does not start with R-1.00.
        EXPECT_EQ(scans.afterParse(QString::fromLatin1(c.boxNow)), QString::fromLatin1(c.after)) << c.behaviour;
    }
}

TEST(WaitingScans, AScanEndedDuringTheParseCountsInTheBoxThatStays)
{
    WaitingScans scans;
    scans.scanEnded(4);
    EXPECT_EQ(scans.takeFirst(QStringLiteral("MALENEXT")), QStringLiteral("MALE"));
    // The box held "MALE" during the parse; "LAST" was typed and ended.
    scans.scanEnded(8);
    // The end at 8 was measured with MALE in front; minus its 4 characters, plus the 4 of NEXT, it
    // lies at 8 again.
    EXPECT_EQ(scans.afterParse(QStringLiteral("MALELAST")), QStringLiteral("NEXTLAST"));
    EXPECT_EQ(scans.takeFirst(QStringLiteral("NEXTLAST")), QStringLiteral("NEXTLAST"))
        << "NEXT carried no end of its own";
}

TEST(WaitingScans, ATickCountsAfreshOnlyForAChangedText)
{
    WaitingScans scans;
    EXPECT_TRUE(scans.changedSinceLastTick(QStringLiteral("MA")));
    EXPECT_FALSE(scans.changedSinceLastTick(QStringLiteral("MA")));
    EXPECT_TRUE(scans.changedSinceLastTick(QStringLiteral("MALE")));
    scans.clear();
    EXPECT_TRUE(scans.changedSinceLastTick(QStringLiteral("MALE"))) << "typed again after the box was emptied";
    scans.takeFirst(QStringLiteral("MALE"));
    scans.afterParse(QString());
    EXPECT_TRUE(scans.changedSinceLastTick(QStringLiteral("MALE"))) << "the same scan again after a parse";
}

} // namespace
