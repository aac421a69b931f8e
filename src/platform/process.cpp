#include "platform/process.h"

#include "platform/single_instance.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>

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
    std::_Exit(exitCode);
}

void setEndProgramHookForTest(std::function<void(int)> hook)
{
    endHook() = std::move(hook);
}

} // namespace platform
