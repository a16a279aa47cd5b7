#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# their own build folder and runs each for SECONDS from its seed corpus.
#   scripts/run-fuzzers.sh BUILD_DIR SECONDS
# New inputs go to BUILD_DIR/fuzz-corpus/<target>/ (the committed seeds stay as they are);
# a crash, hang or sanitizer report leaves its input in BUILD_DIR/fuzz-artifacts/ and fails.
# The mutations follow ZELVO_FUZZ_SEED (default 1), so that a run that fails on one machine
# fails the same way on another; set another seed to explore elsewhere.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:?usage: run-fuzzers.sh BUILD_DIR SECONDS}
seconds=${2:?usage: run-fuzzers.sh BUILD_DIR SECONDS}
targets=(fuzz_settings fuzz_effect_list fuzz_media_lists fuzz_picture fuzz_decoder)

generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZELVO_SANITIZE=address,undefined -DZELVO_BUILD_FUZZERS=ON -DZELVO_BUILD_BENCHMARKS=OFF \
  -DCMAKE_C_FLAGS=-fsanitize=fuzzer-no-link -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

mkdir -p "$build/fuzz-artifacts"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export QT_QPA_PLATFORM=offscreen
for target in "${targets[@]}"; do
  corpus="$build/fuzz-corpus/$target"
  mkdir -p "$corpus"
  echo "-- $target: $seconds s"
  # A unit slower than 10 s counts as a hang; memory beyond 2.5 GB as a runaway.
  status=0
  "$build/fuzz/$target" "$corpus" "$root/tests/fuzz/corpus/$target" \
    -seed="${ZELVO_FUZZ_SEED:-1}" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2560 -print_final_stats=1 \
    -artifact_prefix="$build/fuzz-artifacts/$target-" >"$build/fuzz-artifacts/$target.log" 2>&1 || status=$?
  grep -E '^stat::(number_of_executed_units|peak_rss_mb)' "$build/fuzz-artifacts/$target.log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$build/fuzz-artifacts/$target.log"
    echo "$target failed; its input is in $build/fuzz-artifacts/"
    exit 1
  fi
done
