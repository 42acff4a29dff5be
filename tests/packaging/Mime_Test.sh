#!/usr/bin/env bash
# The sprite file's type as the desktop sees it: cmake --install into a
# temporary tree, update-mime-database and update-desktop-database on it, and
# with the tree's share first in XDG_DATA_DIRS, gio names a file the editor
# saved text/x-maximite-sprite by its first line (under a name without an
# extension) and by its extension, a hand-written .spr without that line by its
# extension, and a plain text as text/plain; the editor is the type's default
# application.
#   Mime_Test.sh <cmake> <build folder>
set -euo pipefail
source "$(dirname "$0")/Test_Support.sh"

Cmake=$1
Build=$2
Type=text/x-maximite-sprite
Need_Commands update-mime-database update-desktop-database gio

Keep_Install_Manifest "$Build"
Root="$Temp_Dir/root"
DESTDIR=$Root "$Cmake" --install "$Build" --prefix /usr >"$Temp_Dir/install.log" 2>&1 ||
    Fail "cmake --install failed:"$'\n'"$(cat "$Temp_Dir/install.log")"
Share="$Root/usr/share"

# gio reads only the tree's share and the system's, and a home of its own; it
# lists an application only when its program is on the PATH.
mkdir -p "$Temp_Dir/home" "$Temp_Dir/files"
export XDG_DATA_HOME="$Temp_Dir/home" XDG_CONFIG_HOME="$Temp_Dir/home" XDG_DATA_DIRS="$Share:/usr/share"
export PATH="$Root/usr/bin:$PATH"
update-mime-database "$Share/mime" || Fail "update-mime-database refused the installed type"
update-desktop-database "$Share/applications" || Fail "update-desktop-database refused the installed entry"
Content_Type() { gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
Expect_Type() {
    local Found
    Found=$(Content_Type "$1")
    [ "$Found" = "$2" ] || Fail "gio gives $(basename "$1") the type '$Found', not $2"
    echo "$(basename "$1"): $Found"
}

Saved="$Share/cellwright/examples/walker.spr"
head -n 1 "$Saved" | grep -q "^'CellWrt Generated Sprites" || Fail "the example does not begin as the editor writes"
cp "$Saved" "$Temp_Dir/files/walker.spr"
cp "$Saved" "$Temp_Dir/files/walker"
printf '16 ,1\r\n7\r\n' >"$Temp_Dir/files/hand.spr"
printf 'a note, not a sprite\n' >"$Temp_Dir/files/note"
Expect_Type "$Temp_Dir/files/walker.spr" "$Type"
Expect_Type "$Temp_Dir/files/walker" "$Type"
Expect_Type "$Temp_Dir/files/hand.spr" "$Type"
Expect_Type "$Temp_Dir/files/note" text/plain

Default=$(gio mime "$Type" | sed -n '1s/.*: //p')
[ "$Default" = io.github.cellwright.Cellwright.desktop ] ||
    Fail "the default application of $Type is '$Default':"$'\n'"$(gio mime "$Type")"
echo "$Type opens with $Default"
