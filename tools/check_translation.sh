#!/usr/bin/env bash
# Every text of the program has its French: lupdate run over src/ into a copy
# of translations/cellwright_fr.ts finds no text without a translation and none
# that the sources lost (a vanished entry, whose French a build would drop).
#   bash tools/check_translation.sh [SOURCE_DIR]
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
lupdate=$(command -v lupdate || true)
[ -n "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$root/translations/cellwright_fr.ts" "$work/fr.ts"
(cd "$root" && "$lupdate" -silent -locations none src -ts "$work/fr.ts")
status=0
for kind in unfinished vanished obsolete; do
  count=$(grep -c "type=\"$kind\"" "$work/fr.ts" || true)
  if [ "$count" -ne 0 ]; then
    echo "translations/cellwright_fr.ts: $count text(s) $kind after lupdate:" >&2
    grep -B2 "type=\"$kind\"" "$work/fr.ts" | grep '<source>' | sed 's/^ */  /' >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "every text has its French"
exit $status
