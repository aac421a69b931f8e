#pragma once

#include <QProcess>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// The body of a child process that a test starts from its own executable, on
// the fixture of that test. It is no test: it is registered with gtest only in
// the child, which runs nothing else.
namespace childhelper {

// What a child program may take to start and say or do its first thing on a
// machine loaded several times over its cores. Under Wine each start loads
// the Windows libraries and Qt anew, through the one Wine server that serves
// every process in turn. Only a test that fails waits it out.
#ifdef Q_OS_WIN
inline constexpr int kStartMs = 120000;
#else
inline constexpr int kStartMs = 30000;
#endif

bool add(const char* name, std::function<::testing::Test*()> factory);
// The shared main: with --child=<name>, registers that helper and selects it.
void selectFromArguments(int argc, char** argv);
// In the child: one line of its progress for the parent, sent at once.
void say(const char* line);
// In the child: ends it on the spot, as a kill from outside would (no exit
// handlers, nothing flushed), so its parent sees it crashed.
[[noreturn]] void killSelf();
// Starts this executable as the named helper.
std::unique_ptr<QProcess> start(const char* name, const QProcessEnvironment& environment);

} // namespace childhelper

#define VISTREL_CHILD_HELPER(Fixture, Name)                                                                            \
    class Fixture##_##Name##_Helper final : public Fixture {                                                           \
    public:                                                                                                            \
        void TestBody() override;                                                                                      \
    };                                                                                                                 \
    [[maybe_unused]] const bool Fixture##_##Name##_added                                                               \
        = childhelper::add(#Name, []() -> ::testing::Test* { return new Fixture##_##Name##_Helper; });                 \
    void Fixture##_##Name##_Helper::TestBody()
