#!/usr/bin/env bash
# Builds the benchmarks in build/bench and runs every one, printing its figures.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIV_BENCH=ON \
      -DTRIV_TESTS=OFF > /dev/null
cmake --build build/bench -j"$(nproc)" > /dev/null
for program in build/bench/bench/bench_*; do
  [ -x "$program" ] || continue
  echo "== $(basename "$program")"
  "$program"
done
