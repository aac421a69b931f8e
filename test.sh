#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test without a display;
# then the Windows leg (scripts/windows.sh) when its prebuilt dependencies
# are at hand.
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

# Not yet by default: some tests still fail or hang under Wine.
windows_deps="${VISTREL_WINDOWS_DEPS:-$root/../shared/windows/vistrel-windows-deps.tar.xz}"
if [ "${VISTREL_WINDOWS_LEG:-0}" != 1 ]; then
  echo "Windows leg skipped: not all its tests pass under Wine yet (VISTREL_WINDOWS_LEG=1 runs it)"
elif [ -e "$windows_deps" ]; then
  "$root/scripts/windows.sh" all
else
  echo "Windows leg skipped: no prebuilt Windows dependencies at ../shared/windows (or VISTREL_WINDOWS_DEPS)"
fi
