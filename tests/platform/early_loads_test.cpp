#include "platform/early_loads.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace {

// Begun after the application object here (the tests' main makes it first),
// the set-up still ends in the fonts the application draws with.
TEST(EarlyLoads, FontsSetUpBesideTheStartAreTheApplicationsFonts)
{
    platform::awaitFontSetUp();
    platform::beginFontSetUp();
    platform::awaitFontSetUp();
    platform::awaitFontSetUp();
    const QStringList families = QFontDatabase::families();
    ASSERT_FALSE(families.isEmpty());
    EXPECT_TRUE(families.contains(QFontInfo(QApplication::font()).family()));
}

} // namespace
