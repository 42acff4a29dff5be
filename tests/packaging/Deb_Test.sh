#!/usr/bin/env bash
# cpack builds the Debian package from the build tree into a temporary folder;
# its fields name the package, the project's version, the section, a
# maintainer, the Qt 6 and C++ runtime it needs and the font it recommends, and
# unpacked it holds, owned by root, exactly the listed files under /usr, with
# the program stripped.
#   Deb_Test.sh <cpack> <build folder> <list of installed files> <project version>
set -euo pipefail
source "$(dirname "$0")/Test_Support.sh"

Cpack=$1
Build=$2
Expected=$3
Version=$4
Need_Commands dpkg dpkg-deb dpkg-shlibdeps file

Keep_Install_Manifest "$Build"
"$Cpack" -G DEB -B "$Temp_Dir/out" --config "$Build/CPackConfig.cmake" >"$Temp_Dir/cpack.log" 2>&1 ||
    Fail "cpack failed:"$'\n'"$(cat "$Temp_Dir/cpack.log")"
Packages=("$Temp_Dir"/out/*.deb)
[ ${#Packages[@]} -eq 1 ] && [ -f "${Packages[0]}" ] || Fail "cpack made ${#Packages[@]} packages: ${Packages[*]}"
Package=${Packages[0]}
Architecture=$(dpkg --print-architecture)
[ "$(basename "$Package")" = "cellwright_${Version}_${Architecture}.deb" ] ||
    Fail "the package file is named $(basename "$Package")"

dpkg-deb -f "$Package"
Field() { dpkg-deb -f "$Package" "$1"; }
[ "$(Field Package)" = cellwright ] || Fail "Package is '$(Field Package)'"
[ "$(Field Version)" = "$Version" ] || Fail "Version is '$(Field Version)', not $Version"
[ "$(Field Architecture)" = "$Architecture" ] || Fail "Architecture is '$(Field Architecture)'"
[ "$(Field Section)" = graphics ] || Fail "Section is '$(Field Section)'"
[[ $(Field Maintainer) =~ ^[^\<]+\ \<[^@\>]+@[^\>]+\>$ ]] || Fail "Maintainer '$(Field Maintainer)' is not a name and an address"
[ -n "$(Field Description)" ] || Fail "the package has no description"
# Depends holds "name (>= version)" entries separated by commas.
Depends=",$(Field Depends | tr -d ' '),"
for Library in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6; do
    [[ $Depends == *",$Library("* || $Depends == *",$Library,"* ]] || Fail "Depends does not name $Library: $(Field Depends)"
done
Recommends=",$(Field Recommends | tr -d ' '),"
for Package_Name in fonts-wine qt6-translations-l10n; do
    [[ $Recommends == *",$Package_Name,"* ]] || Fail "Recommends does not name $Package_Name"
done

Owners=$(dpkg-deb -c "$Package" | awk '{ print $2 }' | sort -u)
[ "$Owners" = root/root ] || Fail "the package holds files not owned by root: $Owners"

Root="$Temp_Dir/root"
dpkg-deb -x "$Package" "$Root"
[ "$(ls -A "$Root")" = usr ] || Fail "the package installs outside /usr: $(ls -A "$Root")"
Check_File_List "$Root/usr" "$Expected"
Check_Icons "$Root/usr"
[[ $(file -b "$Root/usr/bin/cellwright") == *", stripped"* ]] || Fail "the packaged program is not stripped"
[[ $(file -b "$Root/usr/bin/cellwright-tool") == *", stripped"* ]] || Fail "the packaged cellwright-tool is not stripped"
echo "package $(basename "$Package"): $(stat -c %s "$Package") bytes, $(List_Files "$Root/usr" | wc -l) files"
