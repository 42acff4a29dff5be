#!/usr/bin/env bash
# The AppStream metainfo passes appstreamcli validate without network access
# and without any error, warning or info (pedantic notes are shown, not
# counted), launches the desktop entry of its own id, and its newest release is
# the project's version.
#   Metainfo_Test.sh <metainfo file> <project version>
set -euo pipefail
source "$(dirname "$0")/Test_Support.sh"

Metainfo=$1
Version=$2
Need_Commands appstreamcli

Output=$(appstreamcli validate --no-net --strict --pedantic "$Metainfo" 2>&1) ||
    Fail "appstreamcli refused $Metainfo:"$'\n'"$Output"
printf '%s\n' "$Output"

Id=$(basename "$Metainfo" .metainfo.xml)
grep -q "<id>$Id</id>" "$Metainfo" || Fail "the component id is not $Id"
grep -q "<launchable type=\"desktop-id\">$Id.desktop</launchable>" "$Metainfo" ||
    Fail "the launchable is not $Id.desktop"
Newest=$(grep -o '<release version="[^"]*"' "$Metainfo" | head -n 1 | cut -d '"' -f 2)
[ "$Newest" = "$Version" ] || Fail "the newest release is '$Newest', the project's version is $Version"
echo "metainfo $Id: valid, release $Newest"
