#pragma once

#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

// Answers message boxes and file choosers from a script. A box that comes when
// the script holds no answer fails the test and is answered "Cancel", so no
// test ever waits on a window. Installed for every test by the shared main.
class ScriptedDialogs final : public platform::DialogResponder {
public:
    static ScriptedDialogs& instance();

    void answer(platform::MsgAnswer next) { m_answers.push_back(next); }
    void chooseFile(std::optional<QString> next) { m_files.push_back(std::move(next)); }

    // What the program asked, in order.
    const std::vector<platform::MessageRequest>& messages() const { return m_messages; }
    const std::vector<platform::FileRequest>& fileRequests() const { return m_fileRequests; }

    // Fails the test when scripted answers were not asked for.
    void expectAllUsed() const;
    // Forgets the script and what was asked; done before every test.
    void reset();

    platform::MsgAnswer message(const platform::MessageRequest& request) override;
    std::optional<QString> openFile(const platform::FileRequest& request) override;

private:
    std::deque<platform::MsgAnswer> m_answers;
    std::deque<std::optional<QString>> m_files;
    std::vector<platform::MessageRequest> m_messages;
    std::vector<platform::FileRequest> m_fileRequests;
};

class ScriptedDialogsEnvironment final : public ::testing::Environment {
public:
    void SetUp() override;
};
