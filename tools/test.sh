#!/usr/bin/env bash
# Sets up, builds and runs every test: once as built normally, once under AddressSanitizer
# and UndefinedBehaviorSanitizer, where any report fails the run. Unformatted code and any
# clang-tidy finding fail it too. Last, every fuzz target runs 20 seconds (tools/fuzz.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# ccache keys on paths relative to the clone, so a fresh clone reuses the session's objects.
export CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=1 CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-30G}"
jobs="$(nproc)"

tools/check-format.sh

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIV_SANITIZE=OFF
cmake --build build/test -j"$jobs"
ctest --test-dir build/test --output-on-failure -j"$jobs" --timeout 600
TIDY_JOBS="$jobs" tools/tidy.sh build/test

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRIV_SANITIZE=ON
cmake --build build/asan -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:halt_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp:print_suppressions=0"
ctest --test-dir build/asan --output-on-failure -j"$jobs" --timeout 900

# The file readers fuzzed for a bounded time; a finding fails the run and stays in the corpus.
TRIV_FUZZ_BUILD=build/fuzz TRIV_FUZZ_JOBS="$jobs" tools/fuzz.sh 20
