#!/usr/bin/env bash
# The command line of the program: --help (and --help-all) and --version print
# and end with 0, and a bad command line prints the usage on standard error
# and ends with 2, all without a display; on a virtual X display, "cellwright
# FILE" shows its window with the file's first sprite on the grid (the eight
# colours of its first row, then a transparent cell), a new file names the
# window, and a file in a missing folder leaves the window shown under an
# error box.
#   Open_File_Test.sh <program>
set -euo pipefail
source "$(dirname "$0")/Test_Support.sh"

Program=$1
Caption="Cellwright for Colour Maximite"

Status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$Program" --help >"$Temp_Dir/help" 2>&1 || Status=$?
[ "$Status" -eq 0 ] || Fail "--help ended with $Status:"$'\n'"$(cat "$Temp_Dir/help")"
grep -q '^Usage: .*\[FILE\]' "$Temp_Dir/help" || Fail "--help printed no usage:"$'\n'"$(cat "$Temp_Dir/help")"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout 10 "$Program" --help-all | grep -q '^Usage: ' ||
    Fail "--help-all printed no usage"
Version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$Program" --version) || Fail "--version failed"
[[ $Version =~ ^cellwright\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || Fail "--version printed '$Version'"
Status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$Program" --no-such-option >"$Temp_Dir/out" 2>"$Temp_Dir/err" ||
    Status=$?
[ "$Status" -eq 2 ] || Fail "an unknown option ended with $Status, not 2"
[ ! -s "$Temp_Dir/out" ] || Fail "an unknown option printed on standard output: $(cat "$Temp_Dir/out")"
grep -q "no-such-option" "$Temp_Dir/err" && grep -q '^Usage: ' "$Temp_Dir/err" ||
    Fail "an unknown option printed no error and usage on standard error:"$'\n'"$(cat "$Temp_Dir/err")"
echo "command line: --help, --version, status 2 for an unknown option"

Need_Commands xvfb-run xauth xwininfo import convert
# Sprite 1's first row: black, blue, green, cyan, red, purple, yellow, white,
# then transparent.
printf "'by hand\r\n16,1\r\n01234567 \r\n" >"$Temp_Dir/first row.spr"
mkdir -p "$Temp_Dir/home" "$Temp_Dir/runtime"
chmod 700 "$Temp_Dir/runtime"
export Program Caption Temp_Dir
if [ -n "${ASAN_OPTIONS:-}" ]; then
    export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi
Status=0
HOME="$Temp_Dir/home" XDG_RUNTIME_DIR="$Temp_Dir/runtime" QT_QPA_PLATFORM=xcb LANG=C.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= \
timeout 90 xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash -c '
    set -u
    # Starts the program on File and waits for its window; prints its id.
    Start() {
        "$Program" "$1" </dev/null >>"$Temp_Dir/program.log" 2>&1 &
        Pid=$!
        local Started=$SECONDS
        Window=
        while [ $((SECONDS - Started)) -lt 15 ] && kill -0 "$Pid" 2>/dev/null; do
            # The title is the caption, after the file name once a file loaded.
            Window=$(xwininfo -root -tree | grep -E "\"([^\"]* — )?$Caption\"" | head -n 1 | awk "{ print \$1 }")
            [ -n "$Window" ] && break
            sleep 0.2
        done
        [ -n "$Window" ] || { echo "no window \"$Caption\" for $1" >&2; return 1; }
        sleep 1
    }
    Stop() { kill "$Pid" 2>/dev/null; wait "$Pid" 2>/dev/null || true; }

    Start "$Temp_Dir/first row.spr" || exit 1
    import -window "$Window" "$Temp_Dir/window.png"
    # The grid begins at (24, 72) of the client area, which lies below the
    # menu bar and the tool bar (the height of the window less the 464 of the
    # client area), 20 pixels to a cell; a point of each cell box off its white X mark.
    Bar=$(( $(xwininfo -id "$Window" | awk "/Height:/ { print \$2 }") - 464 ))
    Stop
    Expected=("srgb(0,0,0)" "srgb(0,0,255)" "srgb(0,255,0)" "srgb(0,255,255)" "srgb(255,0,0)"
              "srgb(255,0,255)" "srgb(255,255,0)" "srgb(255,255,255)" "srgb(0,128,128)")
    for X in 0 1 2 3 4 5 6 7 8; do
        Point="$((24 + 20 * X + 5)),$((75 + Bar))"
        Found=$(convert "$Temp_Dir/window.png" -format "%[pixel:p{$Point}]" info:)
        [ "$Found" = "${Expected[X]}" ] || { echo "cell ($X, 0) at $Point shows $Found, not ${Expected[X]}" >&2; exit 1; }
    done
    echo "the grid shows the first row of the file"

    Start "$Temp_Dir/new.spr" || exit 1
    Title=$(xwininfo -id "$Window" | grep -o "\"new\.spr — $Caption\"" || true)
    Stop
    [ -n "$Title" ] || { echo "a new file does not name the window" >&2; exit 1; }
    echo "a new file: the window named after it"

    Start "$Temp_Dir/no folder/missing.spr" || exit 1
    # The error box: a second top-level window of the program, larger than the
    # one-pixel window Qt keeps for itself, titled with the program'"'"'s name.
    Boxes=$(xwininfo -root -tree | grep -F "\"Cellwright\"" | grep -v " 1x1+" || true)
    xwininfo -id "$Window" | grep -q "Map State: IsViewable" || { echo "the window is not shown" >&2; Stop; exit 1; }
    Stop
    [ -n "$Boxes" ] || { echo "no error box for a file in a missing folder" >&2; exit 1; }
    echo "a file in a missing folder: the window and an error box"
' | tee "$Temp_Dir/display.log" || Status=$?
if [ "$Status" -ne 0 ]; then
    cat "$Temp_Dir/program.log" >&2 2>/dev/null || true
    Fail "cellwright FILE did not show the file (status $Status)"
fi
# A quote slipped into the script above would end it early and quietly: its
# last check must have run.
grep -q '^a file in a missing folder' "$Temp_Dir/display.log" || Fail "the checks on the display did not all run"

