#!/usr/bin/env bash
# The Windows leg's tests, started by scripts/windows.sh test with the
# dependencies' folder and the installer: a fresh Wine prefix in
# build-windows/wine, the installer run silently, every test executable run
# once under Wine offscreen (GoogleTest's reports in build-windows/test-results),
# the installed program's first run on a virtual display (its screenshots in
# build-windows/screenshots), then the silent uninstall.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-windows"
deps="$1"
setup="$2"

fail() {
  echo "windows.sh test: $*" >&2
  exit 1
}
need() {
  command -v "$1" >/dev/null || fail "$1 not found: install the Debian package $2"
}
need wine wine
need wineboot wine
need wineserver wine
need Xvfb xvfb
need xdotool xdotool
need import imagemagick

export WINEPREFIX="$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
# The first start makes the prefix; no display is needed for it.
if ! DISPLAY= timeout 300 wineboot -i >/dev/null 2>&1 || ! wineserver -w || [ ! -d "$WINEPREFIX/drive_c/windows" ]; then
  fail "the Wine prefix $WINEPREFIX could not be made: check the Debian packages wine and wine64"
fi
# Wine's Fonts folder is empty, and the tests' offscreen platform draws with
# the fonts found there: the build machine's stand in.
ln -sf /usr/share/fonts/truetype/dejavu/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"

# The silent install, into "Vistrel" under the 32-bit program-files folder.
program_dir="$WINEPREFIX/drive_c/Program Files (x86)/Vistrel"
DISPLAY= wine "$setup" /S >/dev/null 2>&1 || fail "the installer ended with an error"
wineserver -w
[ -f "$program_dir/vistrel.exe" ] || fail "the installer put no vistrel.exe in Program Files (x86)\\Vistrel"
pdfs=("$program_dir"/*.pdf)
[ "${#pdfs[@]}" -eq 18 ] || fail "the installer put ${#pdfs[@]} help documents in place of 18"
echo "Installed: C:\\Program Files (x86)\\Vistrel, $(find "$program_dir" -type f | wc -l) files"

# Every test executable once as a whole, offscreen, with the prebuilt DLLs.
rm -rf "$build/test-results"
mkdir -p "$build/test-results"
tests_failed=0
(
  export WINEPATH="$(winepath -w "$deps/bin")" QT_PLUGIN_PATH="$(winepath -w "$deps/plugins")"
  export QT_QPA_PLATFORM=offscreen DISPLAY=
  cd "$build"
  ctest --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
) || tests_failed=1
wineserver -k || true

# GoogleTest's own counts over every executable, and each skipped test's reason.
mapfile -t executables < <(cd "$build" && ctest -N | sed -n 's/^ *Test *#[0-9]*: //p')
"$root/scripts/gtest-summary.sh" "$build/test-results" "${executables[@]}" || tests_failed=1

program_failed=0
"$root/scripts/windows-first-run.sh" "$program_dir" "$build/screenshots" || program_failed=1

# The silent uninstall removes what the install put there.
DISPLAY= wine "$program_dir/Uninstall.exe" /S >/dev/null 2>&1 || true
wineserver -w
if [ -e "$program_dir/vistrel.exe" ] || [ -n "$(find "$program_dir" -type f 2>/dev/null)" ]; then
  echo "windows.sh test: the uninstaller left files in Program Files (x86)\\Vistrel:" >&2
  find "$program_dir" -type f >&2
  program_failed=1
else
  echo "Uninstalled: Program Files (x86)\\Vistrel is gone"
fi

((tests_failed == 0)) || fail "tests failed under Wine"
((program_failed == 0)) || fail "the installed program's run failed"
echo "Windows leg passed"
