/*
 * Checks when the line's banner may be cleared and when the status line has something new to say.
 * A LineNotices is fed line events and then asked questions, and its answers depend on what it was
 * told earlier, so the order of calls within a test is part of the check. Every test builds its
 * own object, but the test clock lives outside it and has to be set and released around the retry
 * checks.
 */
#include "instruments/line_notices.h"

#include <gtest/gtest.h>

namespace {

// The damaged-reading check compares this text, so the same constant is handed to both
// damagedDiscarded and bannerMayClear.
const QString Reading = QStringLiteral("L -1.00 -0.50 90");

TEST(LineNotices, TheBannerClearsForAWholePairOnlyWhenNoOtherNewsLasts)
{
    LineNotices notices;
    EXPECT_TRUE(notices.bannerMayClear(QString(), 1, Reading));

    notices.setFlooded(true);
    EXPECT_FALSE(notices.bannerMayClear(QString(), 1, Reading)) << "a flooded line";
    notices.setFlooded(false);

    notices.linkDown(QStringLiteral("link down"), true);
    EXPECT_FALSE(notices.bannerMayClear(QStringLiteral("link down"), 1, Reading)) << "a link that is down";
    notices.linkOver();
    EXPECT_TRUE(notices.bannerMayClear(QString(), 1, Reading));

    notices.readingDropped(QStringLiteral("dropped"), false);
    EXPECT_FALSE(notices.bannerMayClear(QStringLiteral("dropped"), 1, Reading)) << "a dropped reading on the banner";
    EXPECT_TRUE(notices.bannerMayClear(QStringLiteral("something else"), 1, Reading))
        << "the dropped news already covered";
    EXPECT_TRUE(notices.forgetDropped(QStringLiteral("dropped")));
    EXPECT_FALSE(notices.forgetDropped(QStringLiteral("dropped"))) << "forgotten once";
    EXPECT_TRUE(notices.bannerMayClear(QStringLiteral("dropped"), 1, Reading));
}

TEST(LineNotices, ADamagedReadingKeepsItsBannerForThePairItLeft)
{
    LineNotices notices;
    notices.damagedDiscarded(2, Reading);
    // Only the same buffer and the same text together hold the banner; changing either one of them
    // lets it clear.
    EXPECT_FALSE(notices.bannerMayClear(QString(), 2, Reading)) << "the pair the damaged reading left";
    EXPECT_TRUE(notices.bannerMayClear(QString(), 1, Reading)) << "the other buffer";
    EXPECT_TRUE(notices.bannerMayClear(QString(), 2, QStringLiteral("R +1.00"))) << "a new reading";
    notices.pairReadWhole();
    EXPECT_TRUE(notices.bannerMayClear(QString(), 2, Reading));
}

TEST(LineNotices, TheStatusLineSaysALinkDownOnceAndTheRetryWaits)
{
    platform::setMonotonicForTest(1000);
    LineNotices notices;
    EXPECT_FALSE(notices.retryPending());
    EXPECT_TRUE(notices.linkDown(QStringLiteral("port not opened"), false));
    EXPECT_FALSE(notices.linkDown(QStringLiteral("port not opened"), false)) << "the same text again";
    EXPECT_FALSE(notices.lostWhileOpen());
    EXPECT_TRUE(notices.linkDown(QStringLiteral("link lost"), true));
    EXPECT_TRUE(notices.lostWhileOpen());
    EXPECT_TRUE(notices.retryPending());
    EXPECT_FALSE(notices.retryDue());
    // Moves the clock exactly PortRetryMs past the loss, so the retry is due at the limit itself
    // and not just after it.
    platform::advanceMonotonicForTest(LineNotices::PortRetryMs);
    EXPECT_TRUE(notices.retryDue());

    // Set here so that linkOver can be seen to clear it together with the loss and the waiting
    // retry.
    notices.readingCut();
    EXPECT_TRUE(notices.linkOver()) << "the banner showed the link";
    EXPECT_FALSE(notices.readingWasCut());
    EXPECT_FALSE(notices.lostWhileOpen());
    EXPECT_FALSE(notices.retryPending());
    EXPECT_FALSE(notices.linkOver()) << "nothing left to hide";
    platform::setMonotonicForTest(std::nullopt);
}

TEST(LineNotices, ADroppedReadingDuringASaveOutlivesThatSavesOwnEndOfThePair)
{
    LineNotices notices;
    notices.readingDropped(QStringLiteral("dropped"), true);
    EXPECT_TRUE(notices.droppedOutlivesPair(true));
    EXPECT_FALSE(notices.droppedOutlivesPair(false)) << "a later move of the pair";
    notices.saveOver();
    EXPECT_FALSE(notices.droppedOutlivesPair(true)) << "the next save";
    // The result tells whether the flag changed: true from clear to set, false when it was set
    // already.
    EXPECT_TRUE(notices.setFlooded(true));
    EXPECT_FALSE(notices.setFlooded(true));
}

} // namespace
