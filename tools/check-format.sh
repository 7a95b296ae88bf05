#!/usr/bin/env bash
# Fails when a tracked C++ source under src/ or tests/ differs from what clang-format makes of
# it with the root .clang-format, and names each such file. Fix one with: clang-format -i FILE
# Hand-laid tables stay as written between "// clang-format off" and "// clang-format on".
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format="${CLANG_FORMAT:-}"
if [ -z "$clang_format" ]; then
  for candidate in clang-format-14 clang-format; do
    if command -v "$candidate" >/dev/null 2>&1; then clang_format="$candidate"; break; fi
  done
fi
if [ -z "$clang_format" ]; then
  echo "check-format: clang-format not found (Debian package clang-format-14)" >&2
  exit 2
fi
if [ ! -f .clang-format ]; then
  echo "check-format: no .clang-format in $(pwd)" >&2
  exit 2
fi

# Tracked files only, so build trees and generated sources never count; a new file counts once
# it is added. A file deleted in the work tree but still in the index is skipped.
files=()
while IFS= read -r -d '' f; do
  [ -f "$f" ] && files+=("$f")
done < <(git ls-files -z -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp')
if ((${#files[@]} == 0)); then
  echo "check-format: no sources found under src/ or tests/" >&2
  exit 2
fi

out="$(mktemp)"
trap 'rm -f "$out"' EXIT
printf '%s\0' "${files[@]}" |
  xargs -0 "$clang_format" --style=file --dry-run --Werror >"$out" 2>&1 || true

# Each unformatted spot is reported as "file:line:col: error: ... [-Wclang-format-violations]"
# followed by the source line; a broken .clang-format or a missing file is reported otherwise.
fault='^(Error (reading|parsing) |No such file or directory$|error: |[^ ]*\.clang-format:[0-9]+:[0-9]+: error:)'
if grep -q -E "$fault" "$out"; then
  echo "check-format: clang-format failed:" >&2
  grep -E "$fault" "$out" | awk '!seen[$0]++' | head -20 >&2
  exit 2
fi
mapfile -t bad < <(grep -E '^[^ ]+:[0-9]+:[0-9]+: error: .*\[-Wclang-format-violations\]$' "$out" |
  cut -d: -f1 | sort -u)

if ((${#bad[@]})); then
  echo "Not formatted: ${#bad[@]} of ${#files[@]} files"
  printf '  %s\n' "${bad[@]}"
  echo "Fix with: clang-format -i FILE..."
  exit 1
fi
echo "Formatted: all ${#files[@]} files"
