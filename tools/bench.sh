#!/usr/bin/env bash
# Builds the benchmarks in build/bench, runs every one and prints one table of their
# figures: each against its floor measured in the same run (the C floor of the racer
# file, sqlite3 .import of the same list, the smallest Qt window program). The benchmarks'
# own lines go to build/bench/bench.log. Never part of the test command.
set -euo pipefail
cd "$(dirname "$0")/.."

# The floors' programs: sqlite3, an X server for the start-up, xcb's headers to build it.
missing=()
command -v sqlite3 > /dev/null || missing+=(sqlite3)
command -v xvfb-run > /dev/null || missing+=(xvfb xauth)
[ -e /usr/include/xcb/xcb.h ] || missing+=(libxcb1-dev)
if [ ${#missing[@]} -gt 0 ] && [ "$(id -u)" = 0 ] && command -v apt-get > /dev/null; then
  echo "installing ${missing[*]}" >&2
  apt-get install -y -q "${missing[@]}" > /dev/null 2>&1 ||
    { apt-get update -q > /dev/null 2>&1 && apt-get install -y -q "${missing[@]}" > /dev/null 2>&1; } ||
    echo "could not install ${missing[*]}: those floors are left out" >&2
fi

cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRIV_BENCH=ON \
      -DTRIV_TESTS=OFF > /dev/null
cmake --build build/bench -j2 > /dev/null

log=build/bench/bench.log
: > "$log"
rows=()
for program in build/bench/bench/bench_*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  name=$(basename "$program")
  echo "running $name" >&2
  run=("$program")
  # The start-up needs a real X display; the offscreen platform has no windows to ping.
  if [ "$name" = bench_StartUp ] && command -v xvfb-run > /dev/null; then
    run=(env -u QT_QPA_PLATFORM xvfb-run -a -s "-screen 0 1280x1024x24" "$program")
  fi
  output=$("${run[@]}" 2>&1) || echo "$name ended with an error (see $log)" >&2
  { echo "== $name"; grep -v '^ROW|' <<< "$output" || true; } >> "$log"
  while IFS= read -r line; do rows+=("${line#ROW|}"); done < <(grep '^ROW|' <<< "$output" || true)
done

{
  echo "bench|racers|time ms|floor ms|ratio|target|pass/fail"
  printf '%s\n' "${rows[@]}"
} | awk -F'|' '
  { for (i = 1; i <= NF; i++) { cell[NR, i] = $i; if (length($i) > width[i]) width[i] = length($i) } }
  NF > columns { columns = NF }
  END {
    for (r = 1; r <= NR; r++) {
      line = ""
      for (i = 1; i <= columns; i++)
        line = line sprintf(i == 1 ? "%-*s" : "  %*s", width[i], cell[r, i])
      print line
    }
  }'
echo "(each figure the least of five runs; details in $log)"
