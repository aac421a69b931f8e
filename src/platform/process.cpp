#include "platform/process.h"

#include "platform/single_instance.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace platform {
namespace {

std::function<void(int)>& endHook()
{
    static std::function<void(int)> hook;
    return hook;
}

} // namespace

void endProgram(int exitCode)
{
    if (endHook()) {
        endHook()(exitCode);
        return;
    }
    releaseSingleInstanceLock();
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
#ifdef Q_OS_WIN
    // _Exit still runs the libraries' detach, which under Wine never
    // returned with Qt's threads about: the hand-over never ended.
    TerminateProcess(GetCurrentProcess(), UINT(exitCode));
#endif
    std::_Exit(exitCode);
}

void setEndProgramHookForTest(std::function<void(int)> hook)
{
    endHook() = std::move(hook);
}

} // namespace platform
