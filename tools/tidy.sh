#!/usr/bin/env bash
# Runs clang-tidy, with the checks of the root .clang-tidy, over the project's own .cpp files
# (src/ and tests/) as compile_commands.json builds them; their headers under src/ and tests/
# are checked through them. Prints each finding once and fails on any.
# Only what changed since the last run that passed in this build folder is checked: a .cpp
# whose bytes changed, or that includes (directly or through other project files) a file
# whose bytes changed; everything when .clang-tidy, a CMake file or clang-tidy itself
# changed. The passing run's content hash of every project file is kept in
# BUILD_DIR/tidy-passed, or in the file TIDY_STAMP names (paths in it are from the root, so a
# stamp outside the clone serves every clone of the machine). Where no run passed yet, what
# changed since the commit in tools/tidy-base (the last whole-tree pass, written here when one
# passes on committed sources) is checked, and everything when that record is missing, not in
# the history, of another clang-tidy, or older than .clang-tidy.
#   tools/tidy.sh [BUILD_DIR]      default build/tidy, configured here when missing
#   TIDY_JOBS=N (default: all cores); TIDY_RUNNER=xargs skips run-clang-tidy;
#   TIDY_ALL=1 checks every file whatever passed before.
# Generated sources (the string table, Qt's moc output) are never checked; the moc output that
# tests include is generated first so those files compile.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd -P)"
build="${1:-build/tidy}"
mkdir -p "$build"
build="$(cd "$build" && pwd -P)"
jobs="${TIDY_JOBS:-$(nproc)}"
start=$SECONDS

find_tool() {
  local c
  for c in "$@"; do
    if command -v "$c" >/dev/null 2>&1; then command -v "$c"; return 0; fi
  done
  return 1
}
tidy="$(find_tool clang-tidy-14 clang-tidy)" || {
  echo "tidy: clang-tidy not found (Debian package clang-tidy-14)" >&2
  exit 2
}

# Configure when needed; a configured tree is refreshed so new files are listed.
if [ -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" >/dev/null
else
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTRIV_SANITIZE=OFF -DTRIV_PCH=OFF \
    -DCMAKE_EXPORT_COMPILE_COMMANDS=ON >/dev/null
fi
db="$build/compile_commands.json"
[ -f "$db" ] || { echo "tidy: $db was not written" >&2; exit 2; }

# Qt's moc output, without compiling anything (window tests include "<name>.moc").
config="$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")"
moc_ok=1
while IFS= read -r -d '' info; do
  cmake -E cmake_autogen "$info" "$config" >/dev/null 2>&1 || moc_ok=0
done < <(find "$build" -name AutogenInfo.json -print0)
if ((moc_ok == 0)); then
  # The slow way: the build's own autogen targets (they build the libraries first).
  mapfile -t autogen < <(cmake --build "$build" --target help |
    sed -n 's/^\([A-Za-z0-9_./-]*_autogen\): phony$/\1/p' | grep -v '/' || true)
  ((${#autogen[@]})) && cmake --build "$build" -j"$jobs" --target "${autogen[@]}" >/dev/null
fi

# The project's own .cpp files in the database: under src/ or tests/, never the build tree.
mapfile -t files < <(sed -n 's/^ *"file": *"\(.*\)",\{0,1\}$/\1/p' "$db" |
  awk -v src="$root/src/" -v tests="$root/tests/" -v build="$build/" '
    index($0, build) != 1 && (index($0, src) == 1 || index($0, tests) == 1) && /\.cpp$/' |
  sort -u)
if ((${#files[@]} == 0)); then
  echo "tidy: no project sources in $db" >&2
  exit 2
fi

out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT

# What changed since the last passing run: the hashes of every project file now, the set
# that changed, then every file including one of them, to a fixed point.
stamp="${TIDY_STAMP:-$build/tidy-passed}"
mkdir -p "$(dirname "$stamp")"
(
  cd "$root"
  {
    echo "tool $("$tidy" --version | tr -s ' \n' ' ' | sha1sum | cut -c1-40)"
    cat .clang-tidy CMakeLists.txt cmake/*.cmake tests/CMakeLists.txt 2>/dev/null | sha1sum |
      sed 's/ .*//; s/^/config /'
  }
  find src tests fuzz bench \( -name '*.cpp' -o -name '*.h' \) -type f -print0 | sort -z |
    xargs -0 sha1sum | awk '{ print "file", $2, $1 }'
) >"$out/hashes"
# On a machine with no passing run yet, the repository's record of the last whole-tree pass
# (tools/tidy-base: its commit and the tool's version) stands in for the stamp: what changed
# since that commit, committed or not, is checked.
record="$root/tools/tidy-base"
record_commit() { sed -n 's/^commit //p' "$record" 2>/dev/null; }
all=1
base=""
if [ "${TIDY_ALL:-0}" != 1 ]; then
  if [ -f "$stamp" ] &&
     [ "$(grep -v '^file ' "$stamp")" = "$(grep -v '^file ' "$out/hashes")" ]; then
    all=0
  elif base="$(record_commit)" && [ -n "$base" ] &&
       [ "$(sed -n 's/^tool //p' "$record")" = "$(sed -n 's/^tool //p' "$out/hashes")" ] &&
       git -C "$root" cat-file -e "$base^{commit}" 2>/dev/null &&
       git -C "$root" diff --quiet "$base" -- .clang-tidy; then
    all=0
  else
    base=""
  fi
fi
if ((all == 0)); then
  # Changed or new files, as paths from the root.
  if [ -n "$base" ]; then
    echo "tidy: no passing run on this machine; checking what changed since $base (tools/tidy-base)"
    {
      git -C "$root" diff --name-only "$base" -- src tests fuzz bench
      git -C "$root" ls-files --others --exclude-standard -- src tests fuzz bench
    } | grep -E '\.(cpp|h)$' | sort -u >"$out/changed" || true
  else
    awk 'NR == FNR { if ($1 == "file") old[$2] = $3; next }
         $1 == "file" && old[$2] != $3 { print $2 }' "$stamp" "$out/hashes" >"$out/changed"
  fi
  # Quoted includes, resolved against the including file's folder, src/ and tests/ (any
  # project file of that name besides, so a miss re-checks more, never less).
  (cd "$root" && grep -H -o '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*"' \
     $(awk '$1 == "file" { print $2 }' "$out/hashes") 2>/dev/null || true) |
    sed 's/:[^"]*"\([^"]*\)"$/ \1/' >"$out/includes"
  awk -v hashes="$out/hashes" -v changed="$out/changed" '
    BEGIN {
      while ((getline line < hashes) > 0) {
        split(line, f, " ")
        if (f[1] != "file") continue
        known[f[2]] = 1
        n = split(f[2], parts, "/"); base = parts[n]
        byBase[base] = byBase[base] " " f[2]
      }
      while ((getline line < changed) > 0) dirty[line] = 1
    }
    {
      from = $1; name = $2
      dir = from; sub(/\/[^\/]*$/, "", dir)
      hit = 0
      split(dir "/" name " src/" name " tests/" name, tries, " ")
      for (t in tries) if (tries[t] in known) { edge[from, ++count[from]] = tries[t]; hit = 1 }
      if (!hit) {
        n = split(name, parts, "/")
        m = split(byBase[parts[n]], same, " ")
        for (k = 1; k <= m; ++k) edge[from, ++count[from]] = same[k]
      }
    }
    END {
      do {
        grew = 0
        for (from in count) {
          if (from in dirty) continue
          for (k = 1; k <= count[from]; ++k)
            if (edge[from, k] in dirty) { dirty[from] = 1; grew = 1; break }
        }
      } while (grew)
      for (x in dirty) print x
    }' "$out/includes" | sort -u >"$out/dirty"
  mapfile -t chosen < <(printf '%s\n' "${files[@]}" |
    awk -v r="$root/" -v dirty="$out/dirty" '
      BEGIN { while ((getline line < dirty) > 0) d[r line] = 1 }
      $0 in d')
  echo "tidy: $(wc -l <"$out/changed") files changed since the last passing run;" \
       "checking ${#chosen[@]} of ${#files[@]} (TIDY_ALL=1 checks all)"
  if ((${#chosen[@]} == 0)); then
    cp "$out/hashes" "$stamp"
    echo "tidy: no findings (nothing to check)"
    exit 0
  fi
  files=("${chosen[@]}")
fi

status=0
runner=""
[ "${TIDY_RUNNER:-}" = xargs ] || ((all == 0)) ||
  runner="$(find_tool run-clang-tidy-14 run-clang-tidy)" || true
if [ -n "$runner" ]; then
  regex="$(printf '%s' "$root" | sed 's/[][\.*^$?+(){}|]/\\&/g')"
  "$runner" -quiet -p "$build" -j "$jobs" -clang-tidy-binary "$tidy" \
    "^$regex/(src|tests)/.*\\.cpp\$" >"$out/all" 2>&1 || status=$?
else
  printf '%s\0' "${files[@]}" | xargs -0 -n 2 -P "$jobs" sh -c '
    t="$1"; p="$2"; o="$3"; shift 3
    "$t" -p "$p" --quiet "$@" >"$(mktemp "$o/part.XXXXXX")" 2>&1' sh "$tidy" "$build" "$out" ||
    status=$?
  cat "$out"/part.* >"$out/all" 2>/dev/null || true
fi

# A finding: "path:line:col: warning|error: text [check]"; each is printed once (a header's
# findings come once per file including it).
# run-clang-tidy asks for colour; the escapes are dropped before reading.
sed 's/\x1b\[[0-9;]*m//g' "$out/all" >"$out/plain"
grep -E '^/.*:[0-9]+:[0-9]+: (warning|error): .*\[[^]]+\]$' "$out/plain" |
  sed 's/,-warnings-as-errors\]$/]/' |
  awk -v r="$root/" 'index($0, r) == 1 { $0 = substr($0, length(r) + 1) } { print }' |
  sort -u | sort -t: -k1,1 -k2,2n -k3,3n >"$out/findings" || true
count=$(wc -l <"$out/findings")
elapsed=$((SECONDS - start))

if ((count > 0)); then
  cat "$out/findings"
  echo
  echo "By check:"
  sed 's/.*\[\([^]]*\)\]$/\1/' "$out/findings" | sort | uniq -c | sort -rn
  echo "tidy: $count findings in ${#files[@]} files (${elapsed}s); the whole message of one:"
  echo "  $tidy -p $build FILE"
  exit 1
fi
if ((status != 0)); then
  echo "tidy: clang-tidy failed without a finding; its output ends:" >&2
  tail -n 30 "$out/plain" >&2
  exit 2
fi
cp "$out/hashes" "$stamp"
echo "tidy: no findings in ${#files[@]} files (${elapsed}s)"
# A whole-tree pass over committed sources is recorded for machines that have no stamp;
# commit tools/tidy-base with it.
if ((all == 1)) && head="$(git -C "$root" rev-parse HEAD 2>/dev/null)" &&
   [ -z "$(git -C "$root" status --porcelain -- src tests fuzz bench .clang-tidy)" ]; then
  printf 'commit %s\n%s\n' "$head" "$(grep '^tool ' "$out/hashes")" >"$record"
  echo "tidy: recorded the whole-tree pass of $head in tools/tidy-base"
fi
