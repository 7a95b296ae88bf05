#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer and
# runs them within one bounded total time: the first argument is the whole run's seconds
# (default 240), shared out evenly over the targets, which run TRIV_FUZZ_JOBS at a time
# (default: every core), each for at least 5 seconds. The build folder comes from
# TRIV_FUZZ_BUILD (default build/fuzz), configured here unless it is a clang fuzzing tree
# already. Each target starts from its committed corpus
# fuzz/corpus/<Name>/ (and, for the ladder files, the tests' ladder fixtures) and prints
# the inputs it ran a second. A crash, a hang (one input over 10 s), a leak or a sanitizer
# report fails the run; the input that caused it is left in fuzz/corpus/<Name>/, where the
# test build's ctest replays it from then on. The test command runs this.
set -euo pipefail
cd "$(dirname "$0")/.."
total="${1:-240}"
build="${TRIV_FUZZ_BUILD:-build/fuzz}"
jobs="${TRIV_FUZZ_JOBS:-$(nproc)}"
# Through ccache like every build, keyed on paths inside the clone.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR=1
# A tree already configured for fuzzing with clang (the test command's sanitizer build, which
# has the targets beside the tests) is used as it is; another is configured for the targets
# alone.
if ! grep -qx 'TRIV_FUZZ:BOOL=ON' "$build/CMakeCache.txt" 2>/dev/null ||
   ! grep -q '^CMAKE_CXX_COMPILER:[A-Z]*=.*clang++' "$build/CMakeCache.txt"; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DTRIV_SANITIZE=ON -DTRIV_FUZZ=ON -DTRIV_TESTS=OFF > /dev/null
fi
names=()
for source in fuzz/*Fuzz.cpp; do names+=("$(basename "$source" Fuzz.cpp)"); done
cmake --build "$build" -j"$jobs" --target "${names[@]/#/fuzz_}" > /dev/null
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
# The targets' folders and temporary HOME in memory where the machine has it: every input
# writes, syncs and removes files, which on a busy disk was most of an input's time.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  TMPDIR="$(mktemp -d /dev/shm/triv-fuzz.XXXXXX)"
  export TMPDIR
  trap 'rm -rf "$TMPDIR"' EXIT
fi
# Fixture folders some targets start from besides their corpus.
declare -A seeds=([LadderFile]=tests/data/skicross)

# Seconds per target: the total over the rounds of $jobs targets at a time.
rounds=$(((${#names[@]} + jobs - 1) / jobs))
seconds=$((total / rounds))
((seconds >= 5)) || seconds=5
echo "fuzz: ${#names[@]} targets, $jobs at a time, ${seconds} s each (total ${total} s)"

run_one() {
  local name="$1" work="$build/corpus/$1" log="$build/fuzz_$1.log"
  mkdir -p "$work" "fuzz/corpus/$name"
  if "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -max_len=20000 -print_final_stats=1 -print_funcs=0 -artifact_prefix="fuzz/corpus/$name/" "$work" \
       "fuzz/corpus/$name" ${seeds[$name]:-} > "$log" 2>&1; then
    local runs time
    runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
    time="$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -1)"
    ((${time:-0} > 0)) || time=1
    echo "fuzz_$name: ${runs:-0} inputs in ${time} s, $((${runs:-0} / time)) inputs/s, no finding"
  else
    echo "fuzz_$name: FINDING (input kept in fuzz/corpus/$name/), log $log"
    tail -40 "$log"
    return 1
  fi
}

# Each target's outcome goes to a file of its own: the order it ends in does not matter.
for name in "${names[@]}"; do
  while (($(jobs -rp | wc -l) >= jobs)); do wait -n || true; done
  rm -f "$build/fuzz_$name.rc"
  (
    status=0
    run_one "$name" > "$build/fuzz_$name.out" 2>&1 || status=$?
    echo "$status" > "$build/fuzz_$name.rc"
  ) &
done
wait
# libFuzzer notes its slowest inputs beside the findings; they are no finding, and a busy
# machine makes them of any input, so they do not join the committed corpus.
rm -f fuzz/corpus/*/slow-unit-*
failed=()
for name in "${names[@]}"; do
  cat "$build/fuzz_$name.out"
  [ "$(cat "$build/fuzz_$name.rc" 2>/dev/null)" = 0 ] || failed+=("$name")
done
if ((${#failed[@]})); then
  echo "Fuzz findings in: ${failed[*]}"
  exit 1
fi
