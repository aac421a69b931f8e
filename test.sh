#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test without a display.
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL bound the build's and
# the tests' jobs (default: one per core).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
# Everything, the benchmarks too: they are a few small programs and are
# compiled here so they keep building, but never run as tests.
source "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
# The parsers' libFuzzer targets over their corpora and bounded mutations,
# first, so that ctest's summary closes the run.
"$root/scripts/fuzz.sh"
cd "$root/build"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
ctest --output-on-failure "$@"
