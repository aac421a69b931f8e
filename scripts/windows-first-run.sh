#!/usr/bin/env bash
# The installed program's first run under Wine on a virtual X display, as a
# volunteer meets it: the options dialog comes, "Save to File and continue"
# is clicked, the main window shows, and its "Exit" ends the program with
# code 0. Screenshots of both go to the folder given.
#   windows-first-run.sh PROGRAM_FOLDER SCREENSHOT_FOLDER   (WINEPREFIX set)
set -euo pipefail
program_dir="$1"
shots="$2"
rm -rf "$shots"
mkdir -p "$shots"

fail() {
  echo "first run: $*" >&2
  exit 1
}

source "$(dirname "$0")/xvfb-display.sh"
start_xvfb || fail "no X display could be started"
program=""
cleanup() {
  [ -z "$program" ] || kill "$program" 2>/dev/null || true
  # The uninstall starts next: a program started while the killed server
  # is still going away can fail.
  wineserver -k 2>/dev/null || true
  wineserver -w 2>/dev/null || true
  stop_xvfb
}
trap cleanup EXIT

# The window named `title`, waited for up to `seconds`.
window_named() {
  local title="$1" seconds="$2" id=""
  for _ in $(seq $((seconds * 5))); do
    id="$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -1)" || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    [ -n "$program" ] && ! kill -0 "$program" 2>/dev/null && return 1
    sleep 0.2
  done
  return 1
}

options_file="$WINEPREFIX/drive_c/ProgramData/Application Data/Vistrel/Vistrel-Options.txt"
[ ! -e "$options_file" ] || fail "options are already there: not a first run"
(unset QT_QPA_PLATFORM QT_PLUGIN_PATH WINEPATH; exec wine "$program_dir/vistrel.exe") >"$shots/program.log" 2>&1 &
program=$!

if ! dialog="$(window_named "Set Data Collection Options." 120)"; then
  import -window root "$shots/1-no-options-dialog.png" || true
  state="had ended"
  kill -0 "$program" 2>/dev/null && state="was still running"
  fail "the options dialog did not show (the program $state): see $shots/1-no-options-dialog.png"
fi
sleep 2 # its first paint
import -window root "$shots/1-options-dialog.png"
# "Save to File and continue": 736,496 (265 by 30) in the dialog's client area.
eval "$(xdotool getwindowgeometry --shell "$dialog")"
xdotool mousemove --sync $((X + 868)) $((Y + 511)) click 1
for _ in $(seq 100); do [ -f "$options_file" ] && break; sleep 0.2; done
[ -f "$options_file" ] || fail "no options file after the save: see $shots/1-options-dialog.png"
echo "First run: the options dialog showed and saved $(head -c 60 "$options_file")..."

if ! main="$(window_named "Vistrel.*" 60)"; then
  import -window root "$shots/2-no-main-window.png" || true
  fail "the main window did not show: see $shots/2-no-main-window.png"
fi
sleep 2
import -window root "$shots/2-main-window.png"
echo "First run: the main window showed ($shots/2-main-window.png)"

# "Exit", bottom right: 1137,609 in the main window on this screen (there is
# no window manager to ask for a close).
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove --sync $((X + 1137)) $((Y + 609)) click 1
code=""
for _ in $(seq 300); do
  if ! kill -0 "$program" 2>/dev/null; then
    code=0
    wait "$program" || code=$?
    break
  fi
  sleep 0.2
done
if [ -z "$code" ]; then
  import -window root "$shots/3-not-ended.png"
  fail "the program did not end after its window was closed: see $shots/3-not-ended.png"
fi
program=""
[ "$code" -eq 0 ] || fail "the program ended with code $code"
echo "First run: the program ended cleanly"
