/*
 * Checks the replaceable clocks and the regional forms of date and time. The calendar clock and
 * the monotonic one are set separately; deadlines, time slices and waits follow the monotonic one.
 * What a test sets holds for the whole process, so it has to be taken back before the next test.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, TestsSetTheTime)
{
    const QDateTime fixed(QDate(2022, 1, 17), QTime(15, 5, 9));
    platform::setClockForTest(fixed);
    EXPECT_EQ(platform::now(), fixed);
    // An empty value hands the time back to the real clock.
    platform::setClockForTest({});
    EXPECT_NE(platform::now(), fixed);
}

TEST(Clock, RegionalFormsKeepFourDigitYearsAndNoZone)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(platform::regionalShortDate(QDate(2022, 1, 17), us), QStringLiteral("1/17/2022"));
    EXPECT_EQ(platform::regionalLongTime(QTime(15, 5, 9), us), QStringLiteral("3:05:09 PM"));
    EXPECT_EQ(platform::regionalLongTime(QTime(9, 7, 3), us), QStringLiteral("9:07:03 AM"));
    // Position 7 is the one right after "9:07:03"; locale data may have a narrow no-break space
    // there.
    EXPECT_EQ(platform::regionalLongTime(QTime(9, 7, 3), us).at(7), QChar(u' ')) << "a plain blank before AM";
    // A machine without regional settings writes what a US machine would.
    EXPECT_EQ(platform::regionalShortDate(QDate(2022, 3, 5), QLocale::c()), QStringLiteral("3/5/2022"));
    EXPECT_EQ(platform::regionalLongTime(QTime(0, 0, 0), QLocale::c()), QStringLiteral("12:00:00 AM"));
}

} // namespace

namespace {

// Starts the test's clock at 1000 and returns to the real one on leaving, also when an assertion
// ends the test early.
struct TestClock {
    TestClock() { platform::setMonotonicForTest(1000); }
    ~TestClock() { platform::setMonotonicForTest(std::nullopt); }
};

TEST(MonotonicClock, DeadlinesAndSlicesFollowTheTestClock)
{
    TestClock clock;
    const platform::Deadline deadline(1000);
    platform::TimeSlice slice(100);
    EXPECT_FALSE(deadline.expired());
    EXPECT_FALSE(slice.due());
    platform::advanceMonotonicForTest(999);
    // 999 of the 1000 ms have passed, which leaves 1.
    EXPECT_EQ(deadline.remainingMs(), 1);
    EXPECT_TRUE(slice.due()) << "a slice that has passed";
    // The call that answers true also starts the next 100 ms, so asking twice gives true, then
    // false.
    EXPECT_FALSE(slice.due()) << "restarts once it was due";
    platform::advanceMonotonicForTest(1);
    EXPECT_TRUE(deadline.expired());
    EXPECT_EQ(deadline.remainingMs(), 0);
}

TEST(MonotonicClock, AWaitEndsOnItsDeadlineOrWhenDone)
{
    TestClock clock;
    // With steps of 50 ms, 100 of them use up the 5000 ms, so the test need not wait five real
    // seconds.
    platform::setMonotonicStepForTest(50);
    EXPECT_FALSE(platform::waitWithEvents(platform::Deadline(5000))) << "the stepping clock ends the wait";
    int polls = 0;
    EXPECT_TRUE(platform::waitWithEvents(platform::Deadline(5000), [&] { return ++polls == 3; }));
    // The wait stops asking at the first true, here the third poll.
    EXPECT_EQ(polls, 3);
}

TEST(MonotonicClock, TheRealClockNeverGoesBack)
{
    const qint64 first = platform::monotonicMs();
    // Without a condition a wait can end by its deadline alone, and so returns false.
    EXPECT_FALSE(platform::waitWithEvents(platform::Deadline(5)));
    EXPECT_GE(platform::monotonicMs(), first + 5);
}

} // namespace
