#pragma once

// What the program's own ends tell whoever started it.
inline constexpr int kExitNormally = 0;
// An options file whose port it cannot use, or another copy already running.
inline constexpr int kExitRefused = 1;
// The unattended hand-over ("TRANSFER") was refused or a step of it failed.
inline constexpr int kExitTransferNotDone = 2;
