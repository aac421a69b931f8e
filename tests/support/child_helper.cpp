/*
 * Keeps a table of named test bodies and lets a second run of the same executable carry out just
 * one of them. The macro's static initialisers fill the table through add, start launches the
 * child with the name in its arguments, and selectFromArguments looks that name up there and
 * registers it.
 */
#include "support/child_helper.h"

#include <QCoreApplication>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#endif

namespace childhelper {
namespace {

std::map<std::string, std::function<::testing::Test*()>>& helpers()
{
    // Built on first use, since add runs during static initialisation, when a table at namespace
    // scope might not be constructed yet.
    static std::map<std::string, std::function<::testing::Test*()>> all;
    return all;
}

} // namespace

bool add(const char* name, std::function<::testing::Test*()> factory)
{
    helpers()[name] = std::move(factory);
    return true;
}

void selectFromArguments(int argc, char** argv)
{
    const std::string flag = "--child=";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.rfind(flag, 0) != 0)
            continue;
        const std::string name = argument.substr(flag.size());
        const auto helper = helpers().find(name);
        if (helper == helpers().end()) {
            std::fprintf(stderr, "no child helper %s\n", name.c_str());
            std::exit(2);
        }
        const auto factory = helper->second;
        ::testing::RegisterTest("Child", name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
            [factory]() -> ::testing::Test* { return factory(); });
        // For --child=Foo the filter is Child.Foo; it must be set before the tests run.
        GTEST_FLAG_SET(filter, "Child." + name);
    }
}

void say(const char* line)
{
    std::printf("%s\n", line);
    // Output to a pipe is fully buffered, so unflushed lines would be lost in killSelf.
    std::fflush(stdout);
}

void killSelf()
{
#ifdef Q_OS_WIN
    // The code QProcess::kill ends a process with: QProcess reads it as a crash.
    TerminateProcess(GetCurrentProcess(), 0xf291);
#else
    ::raise(SIGKILL);
#endif
    std::abort();
}

std::unique_ptr<QProcess> start(const char* name, const QProcessEnvironment& environment)
{
    auto child = std::make_unique<QProcess>();
    child->setProcessEnvironment(environment);
    child->start(
        QCoreApplication::applicationFilePath(), { QStringLiteral("--child=%1").arg(QString::fromLatin1(name)) });
    return child;
}

} // namespace childhelper
