#!/usr/bin/env bash
# Sums GoogleTest's XML reports in the folder given: tests run, passed, failed
# and skipped over every executable, each skipped test with its reason and
# each failed one by name. The executables named after the folder must each
# have a report: one without ended before writing it (a crash or its
# time-out). Non-zero when anything failed.
#   gtest-summary.sh FOLDER [EXECUTABLE...]
set -euo pipefail
folder="$1"
shift
missing=0
for name in "$@"; do
  [ -f "$folder/$name.xml" ] || { echo "No report from $name: it crashed or ran out of time" >&2; missing=1; }
done
shopt -s nullglob
reports=("$folder"/*.xml)
((${#reports[@]})) || { echo "No GoogleTest reports in $folder" >&2; exit 1; }
awk '
  FNR == 1 { executables++ }
  /<testcase / {
    match($0, /name="[^"]*"/); name = substr($0, RSTART + 6, RLENGTH - 7)
    match($0, /classname="[^"]*"/); suite = substr($0, RSTART + 11, RLENGTH - 12)
    current = suite "." name
    tests++
    if ($0 ~ /result="skipped"/) { skipped++; skipping = 1 } else skipping = 0
    if ($0 ~ /\/>[[:space:]]*$/ && !skipping) passed++
    open = ($0 !~ /\/>[[:space:]]*$/); failedNow = 0
  }
  /<failure / { if (!failedNow) { failed++; failedNames = failedNames "  " current "\n" }; failedNow = 1 }
  /<skipped / {
    reason = $0; sub(/.*message="/, "", reason); sub(/".*/, "", reason)
    gsub(/&#x0A;/, " ", reason); sub(/^[^ ]*:[0-9]+ /, "", reason); gsub(/&quot;/, "\"", reason)
    skippedLines = skippedLines "  " current ": " reason "\n"
  }
  /<\/testcase>/ { if (open && !failedNow && !skipping) passed++; open = 0 }
  END {
    printf "GoogleTest under Wine: %d executables, %d tests: %d passed, %d failed, %d skipped\n", executables, tests, passed, failed, skipped
    if (skippedLines != "") printf "Skipped on Windows:\n%s", skippedLines
    if (failedNames != "") printf "Failed:\n%s", failedNames
    exit failed > 0
  }' "${reports[@]}" && ((missing == 0))
