#!/usr/bin/env bash
# cmake --install into a temporary DESTDIR with the prefix /usr puts exactly the
# listed files in place: the program, the desktop entry, the metainfo, the icon
# in every size, the examples and the licence. The installed tree passes
# appstreamcli validate-tree, which also finds the desktop entry and the icon.
#   Install_Test.sh <cmake> <build folder> <list of installed files>
set -euo pipefail
source "$(dirname "$0")/Test_Support.sh"

Cmake=$1
Build=$2
Expected=$3
Need_Commands file

Keep_Install_Manifest "$Build"
Root="$Temp_Dir/root"
DESTDIR=$Root "$Cmake" --install "$Build" --prefix /usr >"$Temp_Dir/install.log" 2>&1 ||
    Fail "cmake --install failed:"$'\n'"$(cat "$Temp_Dir/install.log")"

[ "$(ls -A "$Root")" = usr ] || Fail "the install wrote outside its prefix: $(ls -A "$Root")"
Check_File_List "$Root/usr" "$Expected"
Check_Icons "$Root/usr"
[[ $(file -b "$Root/usr/bin/cellwright") == ELF*executable* ]] || Fail "bin/cellwright is not an executable"
[ -x "$Root/usr/bin/cellwright" ] || Fail "bin/cellwright is not executable"

if command -v appstreamcli >/dev/null 2>&1; then
    Output=$(appstreamcli validate-tree --no-net --strict "$Root" 2>&1) ||
        Fail "appstreamcli validate-tree refused the installed tree:"$'\n'"$Output"
    printf '%s\n' "$Output"
fi
echo "install: $(List_Files "$Root/usr" | wc -l) files as listed"
