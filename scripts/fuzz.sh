#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan, and runs each of them for
# SECONDS (default 600), starting from the generated files and every input that ever failed.
#
#   scripts/fuzz.sh [SECONDS]        FUZZ_JOBS=N runs N processes for each target (default 1);
#                                    FUZZ_TARGETS="round_trip" runs only the targets named
#
# The inputs found are kept in build-fuzz/fuzz-corpus/ for the next run. An input that makes a
# target fail is written to build-fuzz/artifacts/ and the run stops with status 1: once the fault is
# mended, keep the input in fuzz/regressions/ (named after what it found), where the tests replay it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-600}"
jobs="${FUZZ_JOBS:-1}"
targets="${FUZZ_TARGETS:-open_flow round_trip record_stream}"
build="$here/${BUILD_DIR:-build-fuzz}"

"$here/scripts/setup.sh"
CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DKELVARO_FUZZ=ON -DKELVARO_SANITIZE=ON -DKELVARO_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target kelvaro_fuzz_open_flow kelvaro_fuzz_round_trip \
  kelvaro_fuzz_record_stream kelvaro_fuzz_seeds

seeds="$build/fuzz-seeds"
rm -rf "$seeds"
"$build/fuzz/kelvaro_fuzz_seeds" "$seeds"
cp "$here"/fuzz/regressions/*.air "$seeds"/ 2>/dev/null || true
mkdir -p "$build/artifacts"
for target in $targets; do
  corpus="$build/fuzz-corpus/$target"
  mkdir -p "$corpus"
  echo "== $target: $seconds s, $jobs process(es)"
  parallel=()
  [ "$jobs" -gt 1 ] && parallel=(-fork="$jobs")
  "$build/fuzz/kelvaro_fuzz_$target" "${parallel[@]}" -max_total_time="$seconds" -max_len=16384 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$build/artifacts/$target-" "$corpus" "$seeds"
done
