# Helpers of the packaging tests, sourced by each of them: failing with a
# message, skipping, and one temporary folder removed however the test ends.

# CTest counts this exit code as a skip (SKIP_RETURN_CODE).
readonly Skip_Code=77

Fail() {
    printf 'FAIL: %s\n' "$*" >&2
    exit 1
}

Skip() {
    printf 'SKIP: %s\n' "$*"
    exit "$Skip_Code"
}

# Skips the test unless every command named is on the PATH.
Need_Commands() {
    local Command
    for Command in "$@"; do
        command -v "$Command" >/dev/null 2>&1 || Skip "$Command is not installed"
    done
}

# Cleanup steps run in reverse order of registration when the script exits,
# also on an interrupt or when CTest's timeout ends it.
Cleanup_Steps=()
Add_Cleanup() { Cleanup_Steps+=("$1"); }
Run_Cleanup() {
    local Status=$? I
    trap - EXIT INT TERM
    for ((I = ${#Cleanup_Steps[@]} - 1; I >= 0; I--)); do
        eval "${Cleanup_Steps[I]}" || true
    done
    exit "$Status"
}
trap Run_Cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# A fresh folder in Temp_Dir, removed at exit.
Temp_Dir=$(mktemp -d "${TMPDIR:-/tmp}/cellwright-packaging.XXXXXX")
Add_Cleanup 'rm -rf -- "$Temp_Dir"'

# cmake --install and cpack write install_manifest.txt into the build tree;
# this puts back what was there before (or nothing) when the test ends.
Keep_Install_Manifest() {
    Manifest="$1/install_manifest.txt"
    if [ -e "$Manifest" ]; then
        cp -p -- "$Manifest" "$Temp_Dir/install_manifest.saved"
        Add_Cleanup 'cp -p -- "$Temp_Dir/install_manifest.saved" "$Manifest"'
    else
        Add_Cleanup 'rm -f -- "$Manifest"'
    fi
}

# Files and symbolic links under a root, one path a line relative to it, sorted.
List_Files() {
    (cd "$1" && find . \( -type f -o -type l \) -printf '%P\n' | LC_ALL=C sort)
}

# Fails unless the files under Root are exactly those of the list in Expected
# (paths relative to the install prefix, one a line), showing the difference.
Check_File_List() {
    local Root=$1 Expected=$2 Difference
    if ! Difference=$(diff -u <(grep -v '^#' "$Expected" | grep . | LC_ALL=C sort) <(List_Files "$Root")); then
        Fail "installed files differ from $Expected (- expected, + found):"$'\n'"$Difference"
    fi
}

# Fails unless each icon under Root is the image its folder names: an N x N
# RGBA PNG, or an SVG in the scalable folder.
Check_Icons() {
    local Root=$1 Icon Description Folder
    while IFS= read -r Icon; do
        Description=$(file -b "$Root/$Icon")
        Folder=$(basename "$(dirname "$(dirname "$Icon")")")
        case $Folder in
            scalable)
                [[ $Description == *"SVG Scalable Vector Graphics image"* ]] || Fail "$Icon is not an SVG: $Description"
                grep -q '<rect ' "$Root/$Icon" || Fail "$Icon holds no cell"
                ;;
            *x*)
                local Size=${Folder%%x*}
                [[ $Description == "PNG image data, $Size x $Size, 8-bit/color RGBA"* ]] ||
                    Fail "$Icon is not a $Size x $Size RGBA PNG: $Description"
                ;;
            *) Fail "$Icon lies outside a size folder" ;;
        esac
    done < <(List_Files "$Root" | grep '^share/icons/')
}
