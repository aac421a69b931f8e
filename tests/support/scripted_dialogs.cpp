/*
 * Stands in for the platform's dialogs with one shared object that hands out queued answers and
 * records each request. The environment's SetUp registers it as the responder and adds a listener
 * that empties it before each test, so a test queues its answers in its own body. Answers left
 * over go unnoticed unless the test calls expectAllUsed.
 */
#include "support/scripted_dialogs.h"

namespace {

// Resets the script around every test, so one test's answers never reach the next.
class ResetListener final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { ScriptedDialogs::instance().reset(); }
};

} // namespace

ScriptedDialogs& ScriptedDialogs::instance()
{
    static ScriptedDialogs dialogs;
    return dialogs;
}

void ScriptedDialogs::expectAllUsed() const
{
    EXPECT_TRUE(m_answers.empty()) << m_answers.size() << " scripted message answers were not asked for";
    EXPECT_TRUE(m_files.empty()) << m_files.size() << " scripted file choices were not asked for";
}

void ScriptedDialogs::reset()
{
    m_answers.clear();
    m_files.clear();
    m_messages.clear();
    m_fileRequests.clear();
}

platform::MsgAnswer ScriptedDialogs::message(const platform::MessageRequest& request)
{
    // Recorded before the script is looked at, so an unexpected box still appears in messages().
    m_messages.push_back(request);
    if (m_answers.empty()) {
        ADD_FAILURE() << "unexpected message box: \"" << request.text.toStdString() << '"';
        return platform::MsgAnswer::Cancel;
    }
    const auto next = m_answers.front();
    m_answers.pop_front();
    return next;
}

std::optional<QString> ScriptedDialogs::openFile(const platform::FileRequest& request)
{
    m_fileRequests.push_back(request);
    if (m_files.empty()) {
        ADD_FAILURE() << "unexpected file chooser: \"" << request.title.toStdString() << '"';
        return std::nullopt;
    }
    // A scripted nullopt comes back as it is, so a test can play a cancelled chooser without
    // failing.
    const std::optional<QString> next = m_files.front();
    m_files.pop_front();
    return next;
}

void ScriptedDialogsEnvironment::SetUp()
{
    platform::setDialogResponder(&ScriptedDialogs::instance());
    ::testing::UnitTest::GetInstance()->listeners().Append(new ResetListener);
}
