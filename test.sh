#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test without a display;
# builds and packages the Windows program (scripts/windows.sh) when its
# prebuilt dependencies are at hand.
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL bound the build's and
# the tests' jobs (default: one per core).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
# Everything, the benchmarks too: they are a few small programs and are
# compiled here so they keep building, but never run as tests.
source "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
# The Windows program is built and packaged when its prebuilt dependencies
# are at hand; its tests under Wine run after the Linux ones only when asked
# for, since some still fail or hang there.
windows_deps="${VISTREL_WINDOWS_DEPS:-$root/../shared/windows/vistrel-windows-deps.tar.xz}"
windows_tests=0
if [ ! -e "$windows_deps" ]; then
  echo "Windows leg skipped: no prebuilt Windows dependencies at $windows_deps (set VISTREL_WINDOWS_DEPS)"
else
  "$root/scripts/windows.sh" package
  if [ "${VISTREL_WINDOWS_LEG:-0}" = 1 ]; then
    windows_tests=1
  else
    echo "Windows leg: built and packaged; its tests under Wine run with VISTREL_WINDOWS_LEG=1"
  fi
fi
# The parsers' libFuzzer targets over their corpora and bounded mutations,
# first, so that ctest's summary closes the run.
"$root/scripts/fuzz.sh"
cd "$root/build"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
ctest --output-on-failure "$@"
if [ "$windows_tests" = 1 ]; then
  "$root/scripts/windows.sh" test
fi
