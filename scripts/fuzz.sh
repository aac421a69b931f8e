#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for
# a while (seconds per target, default 30): ./scripts/fuzz.sh [seconds]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-30}"
command -v clang++ >/dev/null || { echo "clang++ is needed for the fuzz targets" >&2; exit 1; }
cmake -S "$root" -B "$root/build-fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DVISTREL_FUZZ=ON -DVISTREL_TESTS=OFF -DVISTREL_BENCH=OFF >/dev/null
cmake --build "$root/build-fuzz" --target fuzz_targets --parallel
for target in "$root"/build-fuzz/fuzz/*_fuzz; do
  name="$(basename "$target")"
  corpus="$root/build-fuzz/corpus/$name"
  mkdir -p "$corpus"
  # A target's seeds, when the tests keep a corpus for it.
  seeds=()
  [ -d "$root/tests/instruments/${name%_fuzz}_corpus" ] && seeds=("$root/tests/instruments/${name%_fuzz}_corpus")
  echo "== $name"
  "$target" -max_total_time="$seconds" -max_len=4096 -dict="$root/fuzz/lensmeter.dict" \
    -artifact_prefix="$root/build-fuzz/$name-" "$corpus" "${seeds[@]}"
done
