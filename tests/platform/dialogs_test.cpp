#include "platform/dialogs.h"
#include "platform/geometry.h"
#include "support/scripted_dialogs.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {

TEST(Dialogs, ScriptAnswersInOrderAndRecordsTheQuestions)
{
    auto& dialogs = ScriptedDialogs::instance();
    dialogs.answer(platform::MsgAnswer::Retry);
    dialogs.answer(platform::MsgAnswer::No);
    dialogs.chooseFile(std::nullopt);
    EXPECT_EQ(platform::messageBox(QStringLiteral("Write error"), platform::MsgButtons::AbortRetryIgnore),
              platform::MsgAnswer::Retry);
    EXPECT_EQ(platform::messageBox(QStringLiteral("Sort?"), platform::MsgButtons::YesNo), platform::MsgAnswer::No);
    EXPECT_FALSE(platform::chooseOpenFile({QStringLiteral("Pick"), {}, {}, {}}).has_value());
    ASSERT_EQ(dialogs.messages().size(), 2u);
    EXPECT_EQ(dialogs.messages()[0].title, QStringLiteral("Vistrel"));
    dialogs.expectAllUsed();
}

TEST(Dialogs, UnexpectedBoxFailsTheTestInsteadOfBlocking)
{
    EXPECT_NONFATAL_FAILURE(platform::messageBox(QStringLiteral("Surprise")), "unexpected message box");
}

TEST(Geometry, TwipsAndStoredColours)
{
    EXPECT_EQ(platform::twips(1440), 96);
    EXPECT_EQ(platform::twips(7), 0);
    EXPECT_EQ(platform::twips(8), 1);
    EXPECT_EQ(platform::twipsRect(120, 240, 1500, 300), QRect(8, 16, 100, 20));
    EXPECT_EQ(platform::colorFromBgr(0x0080FFFF), QColor(255, 255, 128));
    EXPECT_EQ(platform::colorFromBgr(0x00E0E0E0), QColor(224, 224, 224));
    EXPECT_EQ(platform::colorFromBgr(0x000000FF), QColor(255, 0, 0));
}

} // namespace
