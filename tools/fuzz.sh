#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer and
# runs each for a bounded time: seconds per target as the first argument (default 20), the
# build folder from TRIV_FUZZ_BUILD (default build/fuzz), build jobs from TRIV_FUZZ_JOBS.
# Each starts from its committed corpus fuzz/corpus/<Name>/ (and, for the ladder files, the
# tests' ladder fixtures). A crash, a hang (one input over 10 s), a leak or a sanitizer
# report fails the run; the input that caused it is left in fuzz/corpus/<Name>/, where the
# test build's ctest replays it from then on. The test command runs this.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-20}"
build="${TRIV_FUZZ_BUILD:-build/fuzz}"
jobs="${TRIV_FUZZ_JOBS:-$(nproc)}"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DTRIV_SANITIZE=ON -DTRIV_FUZZ=ON -DTRIV_TESTS=OFF > /dev/null
cmake --build "$build" -j"$jobs" > /dev/null
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
# Fixture folders some targets start from besides their corpus.
declare -A seeds=([LadderFile]=tests/data/skicross)
failed=()
for source in fuzz/*Fuzz.cpp; do
  name="$(basename "$source" Fuzz.cpp)"
  work="$build/corpus/$name"
  mkdir -p "$work" "fuzz/corpus/$name"
  log="$build/fuzz_$name.log"
  if "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -max_len=20000 -artifact_prefix="fuzz/corpus/$name/" "$work" "fuzz/corpus/$name" \
       ${seeds[$name]:-} > "$log" 2>&1; then
    echo "fuzz_$name: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' "$log" | tail -1), no finding"
  else
    echo "fuzz_$name: FINDING (input kept in fuzz/corpus/$name/), log $log"
    tail -40 "$log"
    failed+=("$name")
  fi
done
if ((${#failed[@]})); then
  echo "Fuzz findings in: ${failed[*]}"
  exit 1
fi
