#!/usr/bin/env bash
# Checks every #include under src/ against the layer table of
# docs/architecture.md: a file may include the standard library, its own
# folder, and the folders and Qt modules its row names under "May include".
# A folder's row is the longest one whose path starts it (src/window/tools/
# has its own row, narrower than src/window/). Exits 1 naming each include
# that goes against the table.
#   bash tools/check_includes.sh [top folder] [Qt include folder]
set -euo pipefail
top=${1:-$(cd "$(dirname "$0")/.." && pwd)}
qt_include=${2:-$(qmake6 -query QT_INSTALL_HEADERS 2>/dev/null || echo /usr/include/x86_64-linux-gnu/qt6)}
table=$top/docs/architecture.md

declare -A allowed
while IFS='|' read -r _ folder _ may _; do
  folder=$(tr -d '` ' <<<"$folder")
  [[ $folder == src/* ]] || continue
  allowed[$folder]=$(tr -d '`' <<<"$may" | tr ',' ' ')
done < <(grep -E '^\| `src/' "$table")
[ ${#allowed[@]} -gt 0 ] || { echo "no layer table found in $table" >&2; exit 1; }

# The row that governs File: the longest listed folder that starts its path.
row_of() {
  local best=
  for folder in "${!allowed[@]}"; do
    if [[ $1 == "$folder"* && ${#folder} -gt ${#best} ]]; then best=$folder; fi
  done
  echo "$best"
}

# The Qt module (QtCore, QtGui, ...) that holds Header, or nothing.
qt_module_of() {
  local dir
  for dir in "$qt_include"/Qt*/; do
    if [ -e "$dir$1" ]; then basename "$dir"; return; fi
  done
}

# True when Name (a folder under src/ or a Qt module) is among Row's allowed ones.
may_use() {
  local row=$1 name=$2 entry
  for entry in ${allowed[$row]}; do
    [[ $name == "$entry" || $name == "$entry"/* ]] && return 0
  done
  return 1
}

failed=0
cd "$top"
while IFS= read -r file; do
  row=$(row_of "$file")
  if [ -z "$row" ]; then
    echo "$file: no row of the layer table covers this file" >&2
    failed=1
    continue
  fi
  own=${row#src/}
  own=${own%/}
  while IFS= read -r line; do
    number=${line%%:*}
    text=${line#*:}
    if [[ $text =~ \#include[[:space:]]*\"([^\"]+)\" ]]; then
      target=${BASH_REMATCH[1]}
      [[ $target == */* ]] || continue  # a header next to the file
      folder=${target%/*}
      [[ $folder == "$own" || $folder == "$own"/* ]] && continue
      # A narrower row inside this folder (window/tools/ within window/) is
      # another layer, which the wider one may include only when listed.
      may_use "$row" "$folder" && continue
    elif [[ $text =~ \#include[[:space:]]*\<(Q[A-Za-z0-9_]*)\> ]]; then
      module=$(qt_module_of "${BASH_REMATCH[1]}")
      [ -n "$module" ] || continue
      may_use "$row" "$module" && continue
      target="${BASH_REMATCH[1]} ($module)"
    else
      continue
    fi
    echo "$file:$number: includes $target, which ${row} may not use (docs/architecture.md)" >&2
    failed=1
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file")
done < <(if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
           git ls-files --cached --others --exclude-standard 'src/*.cpp' 'src/*.h'
         else
           find src -name '*.cpp' -o -name '*.h'
         fi)
exit $failed
