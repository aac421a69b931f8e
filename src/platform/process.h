#pragma once

#include <functional>

// Ending the program on the spot, where it "ends" during start-up or after
// deleting its options: no window closes and no exit sequence runs.
namespace platform {

// Flushes the standard streams, gives up the single-instance lock and ends
// the process with `exitCode`. With a test hook installed the hook gets the
// code instead and endProgram returns, so callers return right after it.
void endProgram(int exitCode);

// An empty hook ends the process again.
void setEndProgramHookForTest(std::function<void(int)> hook);

} // namespace platform
