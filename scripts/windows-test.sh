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
need x86_64-w64-mingw32-windres binutils-mingw-w64-x86-64

export WINEPREFIX="$build/wine" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
# The first start makes the prefix; no display is needed for it.
if ! DISPLAY= timeout 300 wineboot -i >/dev/null 2>&1 || ! wineserver -w || [ ! -d "$WINEPREFIX/drive_c/windows" ]; then
  fail "the Wine prefix $WINEPREFIX could not be made: check the Debian packages wine and wine64"
fi

# Wine links the prefix's Documents, Desktop and the like to the Linux
# user's own folders; the program and its tests must not write there.
for link in "$WINEPREFIX/drive_c/users/$(id -un)"/*; do
  [ -L "$link" ] || continue
  rm -f "$link"
  mkdir -p "$link"
done

# Wine maps COM ports to the machine's serial devices, and on a real one its
# wait for a character blocks the caller, though the port was opened for
# overlapped reading: every test that starts the program would hang there.
# COM1 to COM18, the ports the program offers, name nothing; the serial
# tests' feeder maps COM19 and up to pseudo-terminals, one for each test.
ports="$build/wine-ports.reg"
{
  printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Software\\Wine\\Ports]\r\n'
  for n in $(seq 18); do printf '"COM%d"=""\r\n' "$n"; done
} >"$ports"
DISPLAY= wine regedit /S "$(winepath -w "$ports")" >/dev/null 2>&1 || fail "could not set the prefix's COM ports"
wineserver -w
for n in $(seq 18); do rm -f "$WINEPREFIX/dosdevices/com$n"; done

# The files outside Wine's own folders, to tell what the installer added.
prefix_files() {
  (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -path './users/*/Temp' -prune -o \
    \( -type f -o -type l \) -print | sort)
}

# The silent install, into "Vistrel" under the 32-bit program-files folder.
program_dir="$WINEPREFIX/drive_c/Program Files (x86)/Vistrel"
before_install="$(prefix_files)"
DISPLAY= wine "$setup" /S >/dev/null 2>&1 || fail "the installer ended with an error"
wineserver -w
installed="$(comm -13 <(echo "$before_install") <(prefix_files))"
grep -q "Start Menu/Programs/.*Vistrel" <<<"$installed" || fail "the installer made no Start-menu entry"
[ -f "$program_dir/vistrel.exe" ] || fail "the installer put no vistrel.exe in Program Files (x86)\\Vistrel"
pdfs=("$program_dir"/*.pdf)
[ "${#pdfs[@]}" -eq 18 ] || fail "the installer put ${#pdfs[@]} help documents in place of 18"
echo "Installed: C:\\Program Files (x86)\\Vistrel, $(find "$program_dir" -type f | wc -l) files"

# The program carries its icon, which the Start-menu entry shows, and its
# version, as Explorer reads them from its resources.
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
resources="$(x86_64-w64-mingw32-windres -i "$program_dir/vistrel.exe" -O rc 2>/dev/null)" \
  || fail "vistrel.exe has no resources: no icon, no version information"
grep -q "RT_GROUP_ICON" <<<"$resources" || fail "vistrel.exe has no icon"
grep -q "VALUE \"FileVersion\", \"$version\"" <<<"$resources" || fail "vistrel.exe does not carry version $version"
echo "Resources: vistrel.exe has its icon and version $version"

# The Linux end of the serial tests' COM ports, from the Linux build.
linux_build="$root/build"
if [ ! -f "$linux_build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$linux_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null \
    || fail "could not configure the Linux build for the lensmeter feeder"
fi
cmake --build "$linux_build" --target lensmeter_feeder >/dev/null || fail "could not build the lensmeter feeder"

# A network folder for the hand-over's batch file: drive N: of the prefix.
share="$build/wine-share"
rm -rf "$share"
mkdir -p "$share"
ln -sfn "$share" "$WINEPREFIX/dosdevices/n:"

# Notepad, a window of Wine's own, needs a display; the tests' windows stay
# offscreen.
source "$root/scripts/xvfb-display.sh"
trap stop_xvfb EXIT
start_xvfb || fail "no X display could be started: check the Debian package xvfb"

# Every test executable once as a whole, offscreen, with the prebuilt DLLs.
rm -rf "$build/test-results"
mkdir -p "$build/test-results"
# The Wine server takes a feeder's terminal as its controlling one; each
# unplug hangs it up, and the server then lists all its objects on its
# error output: into a log of its own, not among the tests' results.
wineserver -p 2>"$build/wineserver.log" >&2
tests_failed=0
(
  export WINEPATH="$(winepath -w "$deps/bin")" QT_PLUGIN_PATH="$(winepath -w "$deps/plugins")"
  export QT_QPA_PLATFORM=offscreen
  export VISTREL_LENSMETER_FEEDER="$(winepath -w "$linux_build/tests/support/lensmeter_feeder")"
  export VISTREL_NETWORK_DRIVE=N: VISTREL_PROGRAM_EXE='C:\Program Files (x86)\Vistrel\vistrel.exe'
  cd "$build"
  ctest --output-on-failure -j "${CTEST_PARALLEL_LEVEL:-$(nproc)}"
) || tests_failed=1
# A program started while the killed server is still going away can come up
# with no window: wait for it to be gone.
wineserver -k || true
wineserver -w || true
stop_xvfb

# GoogleTest's own counts over every executable, and each skipped test's reason.
mapfile -t executables < <(cd "$build" && ctest -N -L googletest | sed -n 's/^ *Test *#[0-9]*: //p')
"$root/scripts/gtest-summary.sh" "$build/test-results" "${executables[@]}" || tests_failed=1

program_failed=0
"$root/scripts/windows-first-run.sh" "$program_dir" "$build/screenshots" || program_failed=1

# The silent uninstall removes what the install put there.
DISPLAY= wine "$program_dir/Uninstall.exe" /S >/dev/null 2>&1 || true
wineserver -w
left="$(comm -12 <(echo "$installed") <(prefix_files))"
if [ -n "$left" ] || [ -d "$program_dir" ]; then
  echo "windows.sh test: the uninstaller left what the installer put there:" >&2
  echo "${left:-the folder Program Files (x86)\\Vistrel}" >&2
  program_failed=1
else
  echo "Uninstalled: the $(wc -l <<<"$installed") files the installer put there are gone, the Start-menu entry too"
fi

((tests_failed == 0)) || fail "tests failed under Wine"
((program_failed == 0)) || fail "the installed program's run failed"
echo "Windows leg passed"
