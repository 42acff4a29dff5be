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
# The command-line tool runs from the install without a display, and its manual
# page formats without a warning.
Tool_Version=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$Root/usr/bin/cellwright-tool" --version) ||
    Fail "the installed cellwright-tool does not run"
[[ $Tool_Version == "cellwright-tool "* ]] || Fail "cellwright-tool --version printed '$Tool_Version'"
# The manual page's footer carries the version that the tool prints.
Man_Title=$(gzip -dc "$Root/usr/share/man/man1/cellwright-tool.1.gz" | grep '^\.TH ') ||
    Fail "the manual page has no title line"
[[ $Man_Title == *"\"Cellwright ${Tool_Version#cellwright-tool }\""* ]] ||
    Fail "the manual page's title line does not give the version ${Tool_Version#cellwright-tool }: $Man_Title"
if command -v groff >/dev/null 2>&1; then
    Man_Warnings=$(gzip -dc "$Root/usr/share/man/man1/cellwright-tool.1.gz" | groff -man -ww -z -Tutf8 2>&1) ||
        Fail "the manual page does not format"
    [ -z "$Man_Warnings" ] || Fail "the manual page formats with warnings:"$'\n'"$Man_Warnings"
fi

if command -v appstreamcli >/dev/null 2>&1; then
    Output=$(appstreamcli validate-tree --no-net --strict "$Root" 2>&1) ||
        Fail "appstreamcli validate-tree refused the installed tree:"$'\n'"$Output"
    printf '%s\n' "$Output"
fi
echo "install: $(List_Files "$Root/usr" | wc -l) files as listed"
