#!/usr/bin/env bash
# Sets up, builds and runs every test. The program is built as the README builds it and runs
# the end-to-end tests; every other test, the fuzz corpus replays among them, runs once in a
# clang build under AddressSanitizer and UndefinedBehaviorSanitizer, where any report fails
# the run. Unformatted code and any clang-tidy finding fail it too (tidy checks what changed
# since its last passing run on this machine, or since the last whole-tree pass that
# tools/tidy-base records; TIDY_ALL=1 checks everything). Last, the fuzz targets of the
# sanitizer build run within a bounded total time (tools/fuzz.sh; TRIV_FUZZ_SECONDS, default
# 240). Each step's time is printed at the end.
# build/test and build/asan (below) precompile Qt's and GoogleTest's headers
# (cmake/pch, TRIV_PCH; each file still includes what it uses) and link with lld when it is
# there. tools/lsan.supp names only functions inside system libraries that never allocate an
# object of ours, so a leaked window or object of the program is always reported. .ci/run calls
# this with QT_QPA_PLATFORM=offscreen.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# ccache keys on paths relative to the clone, so a fresh clone reuses the session's objects.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-30G}"
# Objects compiled with a precompiled header are cached too.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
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

# The program as the README builds it, and what only it can run: the end-to-end tests drive
# it under an X server. Every other test runs once, in the sanitizer build below.
step configure cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTRIV_SANITIZE=OFF
step build cmake --build build/test -j"$jobs" --target trivenko regswap
step e2e ctest --test-dir build/test --output-on-failure -j"$jobs" --timeout 600 -L e2e

# clang-tidy reads its own tree's compile database (one entry per source file, no
# precompiled header); nothing is compiled there but Qt's moc output. The stamp of tidy's
# last passing run stays on the machine beside ccache's objects, so a fresh clone checks only
# what changed since; a machine without one checks what changed since the commit of the last
# whole-tree pass (tools/tidy-base), and the whole tree once that is over
# $TIDY_BASE_MAX_AGE commits old.
tidy_all="${TIDY_ALL:-0}"
tidy_base="$(sed -n 's/^commit //p' tools/tidy-base 2>/dev/null || true)"
tidy_age="$(git rev-list --count "${tidy_base:-HEAD}..HEAD" 2>/dev/null || echo unknown)"
if [ -z "$tidy_base" ] || [ "$tidy_age" = unknown ] ||
   ((tidy_age > ${TIDY_BASE_MAX_AGE:-150})); then
  echo "tidy: the last whole-tree pass (tools/tidy-base) is ${tidy_base:+$tidy_age commits} old" \
       "or unknown: checking every file; commit the tools/tidy-base it writes"
  tidy_all=1
fi
step tidy env TIDY_ALL="$tidy_all" TIDY_JOBS="$jobs" \
  TIDY_STAMP="${TIDY_STAMP:-${XDG_CACHE_HOME:-$HOME/.cache}/trivenko/tidy-passed}" \
  tools/tidy.sh build/tidy

# Every test, the fuzz corpus replays and the fuzz targets, in one clang tree under
# AddressSanitizer and UndefinedBehaviorSanitizer, its code built with libFuzzer's coverage.
step asan-config cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_COMPILER=clang++ -DTRIV_SANITIZE=ON -DTRIV_FUZZ=ON
step asan-build cmake --build build/asan -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
step asan-ctest ctest --test-dir build/asan --output-on-failure -j"$jobs" --timeout 900 -LE e2e

# The file readers fuzzed for a bounded total time; a finding fails the run and stays in
# the corpus.
step fuzz env TRIV_FUZZ_BUILD=build/asan TRIV_FUZZ_JOBS="$jobs" tools/fuzz.sh \
  "${TRIV_FUZZ_SECONDS:-240}"
