#include "platform/clock.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, TestsSetTheTime)
{
    const QDateTime fixed(QDate(2022, 1, 17), QTime(15, 5, 9));
    platform::setClockForTest(fixed);
    EXPECT_EQ(platform::now(), fixed);
    platform::setClockForTest({});
    EXPECT_NE(platform::now(), fixed);
}

TEST(Clock, RegionalFormsKeepFourDigitYearsAndNoZone)
{
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    EXPECT_EQ(platform::regionalShortDate(QDate(2022, 1, 17), us), QStringLiteral("1/17/2022"));
    EXPECT_EQ(platform::regionalLongTime(QTime(15, 5, 9), us), QStringLiteral("3:05:09 PM"));
    EXPECT_EQ(platform::regionalLongTime(QTime(9, 7, 3), us), QStringLiteral("9:07:03 AM"));
    EXPECT_EQ(platform::regionalLongTime(QTime(9, 7, 3), us).at(7), QChar(u' ')) << "a plain blank before AM";
    // A machine without regional settings writes what a US machine would.
    EXPECT_EQ(platform::regionalShortDate(QDate(2022, 3, 5), QLocale::c()), QStringLiteral("3/5/2022"));
    EXPECT_EQ(platform::regionalLongTime(QTime(0, 0, 0), QLocale::c()), QStringLiteral("12:00:00 AM"));
}

} // namespace
