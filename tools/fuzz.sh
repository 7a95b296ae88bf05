#!/usr/bin/env bash
# Builds the fuzz targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer in
# build/fuzz and runs each for a while (seconds, default 60) on a corpus seeded from the
# tests' fixture files. Never part of the test command or CI.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
      -DTRIV_SANITIZE=ON -DTRIV_FUZZ=ON -DTRIV_TESTS=OFF > /dev/null
cmake --build build/fuzz -j"$(nproc)" > /dev/null
# Each target and the fixture folder its corpus starts from.
declare -A seeds=([LadderFile]=tests/data/skicross)
for name in "${!seeds[@]}"; do
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  cp -n "${seeds[$name]}"/* "$corpus"/ 2>/dev/null || true
  echo "== fuzz_$name ($seconds s)"
  "build/fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len=20000 "$corpus"
done
