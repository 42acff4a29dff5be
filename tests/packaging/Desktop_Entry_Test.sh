#!/usr/bin/env bash
# The desktop entry passes desktop-file-validate with no error and no warning
# (hints are advice only: the entry asks for two main categories on purpose),
# starts the program by name with the one file it opens (%f), declares the
# sprite file's type, and names the icon after its own id.
#   Desktop_Entry_Test.sh <desktop entry>
set -euo pipefail
source "$(dirname "$0")/Test_Support.sh"

Entry=$1
Need_Commands desktop-file-validate

Output=$(desktop-file-validate "$Entry" 2>&1) || Fail "desktop-file-validate refused $Entry:"$'\n'"$Output"
[ -z "$Output" ] || printf '%s\n' "$Output"
if grep -E ': (error|warning): ' <<<"$Output" >/dev/null; then
    Fail "desktop-file-validate reported errors or warnings"
fi

Id=$(basename "$Entry" .desktop)
Value() { sed -n "s/^$1=//p" "$Entry"; }
[ "$(Value Exec)" = "cellwright %f" ] || Fail "Exec is '$(Value Exec)', not 'cellwright %f'"
[ "$(Value MimeType)" = "text/x-maximite-sprite;" ] || Fail "MimeType is '$(Value MimeType)'"
[ "$(Value Icon)" = "$Id" ] || Fail "Icon is '$(Value Icon)', not $Id"
[ "$(Value Terminal)" = false ] || Fail "Terminal is not false"
echo "desktop entry $Id: valid"
