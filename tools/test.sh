#!/usr/bin/env bash
# Sets up, builds and runs every test: once as built normally, once under AddressSanitizer
# and UndefinedBehaviorSanitizer, where any report fails the run. Unformatted code and any
# clang-tidy finding fail it too (tidy checks what changed since its last passing run on
# this machine; TIDY_ALL=1 checks everything). Last, the fuzz targets run within a bounded
# total time (tools/fuzz.sh; TRIV_FUZZ_SECONDS, default 240). Each step's time is printed
# at the end.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# ccache keys on paths relative to the clone, so a fresh clone reuses the session's objects.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-30G}"
jobs="$(nproc)"

timings=()
step() {
  local name="$1" start=$SECONDS
  shift
  "$@"
  timings+=("$(printf '%-12s %5d s' "$name" $((SECONDS - start)))")
}
report_times() {
  ((${#timings[@]})) || return 0
  echo "Step times:"
  printf '  %s\n' "${timings[@]}"
}
trap report_times EXIT

step format tools/check-format.sh
# Includes run downward, floor by floor as ARCHITECTURE.md lists them. It only prints until
# the last five unnamed upward includes are gone (racefile/RacerRecord and FieldTables read
# the para mark through points, RacerRecord its grouping from the sort options, and
# results/ResultsCommand leaves its menu itself); then drop --report.
step layers tools/check-layers.sh

step configure cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTRIV_SANITIZE=OFF
step build cmake --build build/test -j"$jobs"
step ctest ctest --test-dir build/test --output-on-failure -j"$jobs" --timeout 600
# The stamp of tidy's last passing run stays on the machine beside ccache's objects, so a
# fresh clone checks only what changed since.
step tidy env TIDY_JOBS="$jobs" \
  TIDY_STAMP="${TIDY_STAMP:-${XDG_CACHE_HOME:-$HOME/.cache}/trivenko/tidy-passed}" \
  tools/tidy.sh build/test

# Built for what it adds: the replays of the fuzz corpora are left to the fuzz step.
step asan-config cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRIV_SANITIZE=ON \
  -DTRIV_FUZZ_REPLAY=OFF
step asan-build cmake --build build/asan -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
# The end-to-end test drives the normal build's program under an X server; the same windows
# run here offscreen.
step asan-ctest ctest --test-dir build/asan --output-on-failure -j"$jobs" --timeout 900 \
  -E '^e2e_'

# The file readers fuzzed for a bounded total time; a finding fails the run and stays in
# the corpus.
step fuzz env TRIV_FUZZ_BUILD=build/fuzz TRIV_FUZZ_JOBS="$jobs" tools/fuzz.sh \
  "${TRIV_FUZZ_SECONDS:-240}"
