#!/usr/bin/env bash
# Installs the Debian package on this machine, checks that the system knows
# the sprite file's type, starts the installed /usr/bin/cellwright on a virtual
# X display and checks that its window is mapped and the program still runs
# three seconds after the start; then ends it and purges the package. Skipped where that cannot be done: not root, no
# dpkg, no xvfb-run or xwininfo, or a cellwright already installed here.
#   Deb_Install_Test.sh <cpack> <build folder>
set -euo pipefail
source "$(dirname "$0")/Test_Support.sh"

Cpack=$1
Build=$2
Caption="Cellwright for Colour Maximite"

[ "$(id -u)" -eq 0 ] || Skip "installing a package needs root"
Need_Commands dpkg dpkg-deb dpkg-shlibdeps xvfb-run xauth xwininfo
# The status word alone ("installed", not "not-installed" or "config-files").
if [ "$(dpkg-query -W -f='${db:Status-Status}' cellwright 2>/dev/null)" = installed ]; then
    Skip "a cellwright package is installed already"
fi
[ ! -e /usr/bin/cellwright ] || Skip "/usr/bin/cellwright exists already"

Keep_Install_Manifest "$Build"
"$Cpack" -G DEB -B "$Temp_Dir/out" --config "$Build/CPackConfig.cmake" >"$Temp_Dir/cpack.log" 2>&1 ||
    Fail "cpack failed:"$'\n'"$(cat "$Temp_Dir/cpack.log")"
Package=$(ls "$Temp_Dir"/out/*.deb)

Purged=
Purge() { dpkg --purge cellwright >"$Temp_Dir/purge.log" 2>&1 || { cat "$Temp_Dir/purge.log" >&2; return 1; }; }
Add_Cleanup '[ -n "$Purged" ] || Purge'
DEBIAN_FRONTEND=noninteractive dpkg -i "$Package" </dev/null >"$Temp_Dir/install.log" 2>&1 ||
    Fail "dpkg -i failed:"$'\n'"$(cat "$Temp_Dir/install.log")"
dpkg -L cellwright | grep -qx /usr/bin/cellwright || Fail "the package did not install /usr/bin/cellwright"
# The command-line tool runs from the package with no display at all, and
# describes a sprite file.
Tool_Info=$(env -u DISPLAY -u WAYLAND_DISPLAY /usr/bin/cellwright-tool info "$(dirname "$0")/../../examples/coin.spr") ||
    Fail "the packaged cellwright-tool did not run"
[[ $Tool_Info == *"sprites:  4 (1-4)"* ]] || Fail "cellwright-tool info printed: $Tool_Info"
# The package's triggers have rebuilt the system's type database: a saved
# sprite file under a name without an extension is known by its first line.
if command -v gio >/dev/null 2>&1 && [ -e /usr/share/mime/packages/io.github.cellwright.Cellwright.xml ]; then
    cp /usr/share/cellwright/examples/walker.spr "$Temp_Dir/walker"
    Type=$(XDG_DATA_HOME="$Temp_Dir/none" XDG_DATA_DIRS=/usr/share gio info -a standard::content-type \
           "$Temp_Dir/walker" | sed -n 's/^ *standard::content-type: //p')
    [ "$Type" = text/x-maximite-sprite ] || Fail "after the install a saved sprite file has the type '$Type'"
    echo "installed type: $Type"
fi

# The program runs with a home and a runtime folder of its own, so nothing it
# writes stays behind; the display is the only window system it is given.
mkdir -p "$Temp_Dir/home" "$Temp_Dir/runtime"
chmod 700 "$Temp_Dir/runtime"
export Caption Temp_Dir
# In a sanitizer build every other sanitizer check stays as the suite set it,
# but strict string checks are off for this program: libxkbcommon-x11, on the
# X path only this test takes, passes strndup a buffer with no terminating NUL
# and would be reported from inside that system library.
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
Status=0
HOME="$Temp_Dir/home" XDG_RUNTIME_DIR="$Temp_Dir/runtime" QT_QPA_PLATFORM=xcb \
timeout 60 xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -c '
    /usr/bin/cellwright </dev/null >"$Temp_Dir/program.log" 2>&1 &
    Program=$!
    Started=$SECONDS
    Window=
    while [ $((SECONDS - Started)) -lt 15 ] && kill -0 "$Program" 2>/dev/null; do
        Window=$(xwininfo -root -tree | grep -E "\"([^\"]* — )?$Caption\"" | head -n 1 | awk "{ print \$1 }")
        [ -n "$Window" ] && break
        sleep 0.2
    done
    if [ -z "$Window" ]; then
        echo "no window \"$Caption\" appeared" >&2
        kill "$Program" 2>/dev/null; wait "$Program"; exit 1
    fi
    echo "window $Window after about $((SECONDS - Started)) s"
    Remaining=$((3 - (SECONDS - Started)))
    [ "$Remaining" -le 0 ] || sleep "$Remaining"
    sleep 0.5
    if ! kill -0 "$Program" 2>/dev/null; then
        wait "$Program"; echo "the program ended by itself with status $?" >&2; exit 1
    fi
    xwininfo -id "$Window" | grep -E "Width|Height|Map State"
    xwininfo -id "$Window" | grep -q "Map State: IsViewable" || { echo "the window is not shown" >&2; kill "$Program"; exit 1; }
    if command -v import >/dev/null 2>&1 && command -v identify >/dev/null 2>&1; then
        import -window root "$Temp_Dir/screen.png"
        Colours=$(identify -format %k "$Temp_Dir/screen.png")
        echo "screen: $Colours colours"
        [ "$Colours" -ge 9 ] || { echo "the screen shows only $Colours colours" >&2; kill "$Program"; exit 1; }
    fi
    kill "$Program"
    wait "$Program" 2>/dev/null || true
' || Status=$?
if [ "$Status" -ne 0 ]; then
    cat "$Temp_Dir/program.log" >&2 2>/dev/null || true
    Fail "the installed program did not show its window (status $Status)"
fi
Purged=yes
Purge || Fail "dpkg --purge cellwright failed"
! dpkg-query -W cellwright >/dev/null 2>&1 || Fail "the package is still known to dpkg after the purge"
[ ! -e /usr/bin/cellwright ] || Fail "/usr/bin/cellwright is still there after the purge"
echo "installed, started, shown and purged"
