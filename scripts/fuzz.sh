#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each over
# its seed corpus, then on mutations for VISTREL_FUZZ_SECONDS seconds (default
# 5, so the whole pass takes about two minutes on any machine). Arguments go
# to libFuzzer (e.g. -max_total_time=600 for a longer run of each target).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if ! command -v clang++ >/dev/null; then
  echo "fuzz.sh: clang++ not found, fuzzing skipped"
  exit 0
fi
cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVISTREL_FUZZ=ON -DVISTREL_TESTS=OFF -DVISTREL_BENCH=OFF >/dev/null
export CMAKE_BUILD_PARALLEL_LEVEL="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
cmake --build "$root/build-fuzz" --target fuzz_targets

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
run() {
  local target="$1" seeds="$2"
  shift 2
  mkdir -p "$work/$target" "$seeds"
  # New inputs go to a scratch folder; the checked-in seeds stay as they are.
  "$root/build-fuzz/fuzz/$target" -max_total_time="${VISTREL_FUZZ_SECONDS:-5}" -seed=1 -max_len=4096 \
    "$@" "$work/$target" "$seeds"
}
# One line a target.
run bar_data_fuzz "$root/tests/instruments/bar_data_corpus" "$@"
for row in $(seq 0 19); do
  run "lensmeter_row${row}_fuzz" "$work/seeds" -dict="$root/fuzz/lensmeter.dict" "$@"
done
run hand_over_fuzz "$work/seeds-hand-over" "$@"
run inventory_load_fuzz "$root/fuzz/inventory_corpus" "$@"
# The files read from outside.
run field_reader_fuzz "$root/fuzz/field_reader_corpus" "$@"
run options_file_fuzz "$root/fuzz/options_corpus" "$@"
run deleted_list_fuzz "$root/fuzz/deleted_list_corpus" "$@"
run update_list_fuzz "$root/fuzz/update_list_corpus" "$@"
