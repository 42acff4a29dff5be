#!/usr/bin/env bash
# Checks that docs/performance.md names only benchmarks the tree has: every
# bench_<name> it names is bench/bench_<name>.cpp and is built by
# bench/CMakeLists.txt, and every case it names in backticks as `Case/role`
# is registered by the benchmark of its section (the bench_<name> in the
# section's heading): its source holds "Case/role", or "Case" and "/role"
# where it puts the name together, or, for a case named after its size
# (Rows_1MB), the name before its last "_" and "/role". Exits 1 naming each
# one that is missing.
#   bash tools/check_performance_doc.sh [top folder]
set -euo pipefail
top=${1:-$(cd "$(dirname "$0")/.." && pwd)}
doc=$top/docs/performance.md
failed=0

for bench in $(grep -oE '\bbench_[a-z0-9_]+\b' "$doc" | sort -u); do
  if [ ! -f "$top/bench/$bench.cpp" ]; then
    echo "$doc names $bench, which bench/ does not hold"
    failed=1
  elif ! grep -qE "cellwright_bench\($bench[ )]" "$top/bench/CMakeLists.txt"; then
    echo "$doc names $bench, which bench/CMakeLists.txt does not build"
    failed=1
  fi
done

section_bench=
while IFS= read -r line; do
  if [[ $line == "## "* ]]; then
    section_bench=$(grep -oE '\bbench_[a-z0-9_]+\b' <<<"$line" | head -1 || true)
    continue
  fi
  [ -n "$section_bench" ] && [ -f "$top/bench/$section_bench.cpp" ] || continue
  for case in $(grep -oE '`[A-Z][A-Za-z0-9_]*/[a-z][A-Za-z0-9_]*`' <<<"$line" | tr -d '`'); do
    source=$top/bench/$section_bench.cpp
    name=${case%%/*}
    role=${case#*/}
    if grep -qF "\"$case\"" "$source"; then continue; fi
    if grep -qF "\"/$role\"" "$source" &&
       { grep -qF "\"$name\"" "$source" || grep -qF "\"${name%_*}\"" "$source"; }; then continue; fi
    echo "$doc names the case $case, which $section_bench does not register"
    failed=1
  done
done <"$doc"

exit $failed
