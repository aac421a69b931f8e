#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test without a display;
# builds, packages and tests the Windows program under Wine
# (scripts/windows.sh) when its prebuilt dependencies are at hand.
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL bound the build's and
# the tests' jobs (default: one per core).
set -euo pipefail
root="$(cd "$(dirname "$0")" && pwd)"
# Everything, the benchmarks too: they are a few small programs and are
# compiled here so they keep building, but never run as tests.
source "$root/scripts/setup.sh"
export QT_QPA_PLATFORM=offscreen
# The Windows program is built and packaged when its prebuilt dependencies
# are at hand, and its tests run under Wine after the Linux ones.
windows_deps="${VISTREL_WINDOWS_DEPS:-$root/../shared/windows/vistrel-windows-deps.tar.xz}"
windows_leg=0
if [ ! -e "$windows_deps" ]; then
  echo "Windows leg skipped: no prebuilt Windows dependencies at $windows_deps (set VISTREL_WINDOWS_DEPS)"
else
  "$root/scripts/windows.sh" package
  windows_leg=1
fi
# The parsers' libFuzzer targets over their corpora and bounded mutations,
# first, so that ctest's summary closes the run.
"$root/scripts/fuzz.sh"
cd "$root/build"
export CTEST_PARALLEL_LEVEL="${CTEST_PARALLEL_LEVEL:-$(nproc)}"
linux_failed=0
ctest --output-on-failure "$@" || linux_failed=1
if [ "$windows_leg" = 1 ]; then
  "$root/scripts/windows.sh" test || { ((linux_failed == 0)) || echo "The Linux tests failed too" >&2; exit 1; }
fi
exit "$linux_failed"
