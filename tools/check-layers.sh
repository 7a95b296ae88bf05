#!/usr/bin/env bash
# Fails on an include that runs from a lower floor of src/ to a higher one. The floors and
# the few upward includes allowed (each with its reason) are read from ARCHITECTURE.md: the
# fenced block "floors" names one folder a line from bottom to top (a line that says
# "standard headers only" lets its folder include nothing but standard headers and itself),
# the block "upward" one allowed include a line ("src/<folder>/<File> -> <folder>/<Header>:
# reason"). With --report the violations are printed and counted but do not fail.
set -euo pipefail
cd "$(dirname "$0")/.."

report_only=0
if [[ "${1:-}" == "--report" ]]; then
  report_only=1
fi

awk -v report_only="$report_only" '
  function block_of(line) {
    if (line ~ /^```floors[ \t]*$/) return "floors"
    if (line ~ /^```upward[ \t]*$/) return "upward"
    return ""
  }
  FILENAME == "ARCHITECTURE.md" {
    if (inblock != "") {
      if ($0 ~ /^```/) { inblock = ""; next }
      if ($0 ~ /^[ \t]*$/) next
      if (inblock == "floors") {
        floor[$1] = ++floors
        if ($0 ~ /standard headers only/) stdonly[$1] = 1
      } else {
        if ($2 != "->") { print "ARCHITECTURE.md: unreadable upward include: " $0; bad = 1; next }
        sub(/:$/, "", $3)
        allowed[$1 " " $3] = 1
        allowedcount++
      }
      next
    }
    inblock = block_of($0)
    next
  }
  FNR == 1 {
    folder = FILENAME
    sub(/^src\//, "", folder)
    sub(/\/.*/, "", folder)
    if (!(folder in floor) && !(folder in unknown)) {
      print "src/" folder "/: folder on no floor of ARCHITECTURE.md"
      unknown[folder] = 1
      bad = 1
    }
  }
  /^[ \t]*#[ \t]*include[ \t]*"/ {
    target = $0
    sub(/^[^"]*"/, "", target)
    sub(/".*/, "", target)
    to = target
    if (to !~ /\//) to = folder
    else sub(/\/.*/, "", to)
    if (stdonly[folder] && to != folder) {
      print FILENAME ":" FNR ": includes " target " (" folder " takes standard headers only)"
      violations++
      next
    }
    if (!(to in floor) || !(folder in floor) || floor[to] <= floor[folder]) next
    if ((FILENAME " " target) in allowed) { used[FILENAME " " target] = 1; next }
    print FILENAME ":" FNR ": includes " target " (" folder " lies below " to ")"
    violations++
    pairs[folder " -> " to] = 1
  }
  END {
    if (floors == 0) { print "ARCHITECTURE.md: no floors block"; exit 1 }
    for (a in allowed) if (!(a in used)) { print "ARCHITECTURE.md: allowed include not found: " a; bad = 1 }
    npairs = 0
    for (p in pairs) npairs++
    printf "%d upward includes over %d folder pairs (%d allowed by ARCHITECTURE.md)\n", \
      violations + 0, npairs, allowedcount + 0
    if (bad) exit 1
    if (violations > 0 && !report_only) exit 1
  }
' ARCHITECTURE.md $(find src -name '*.cpp' -o -name '*.h' | sort)
