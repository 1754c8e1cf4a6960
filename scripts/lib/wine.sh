# shellcheck shell=bash
# Wine prefixes and virtual displays for the scripts. A "desktop" is a throw-away prefix with a display of
# its own. Whoever starts one calls qv_stop_desktops on exit.

# shellcheck source=scripts/lib/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

export WINEARCH=win64 WINEDEBUG=${WINEDEBUG:--all}
# No prompts to install .NET or a browser, no entries in the user's menus, and no debugger that waits for
# ever after a crash.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe,winedbg.exe=d"

QV_TEMPLATE=$QV_ROOT/build/wine-template

# Makes the pristine prefix that all others are copied from, once for each version of Wine.
qv_make_template() (
    mkdir -p "$QV_ROOT/build"
    exec 9>"$QV_TEMPLATE.lock"
    flock 9
    # Wine compares the same time to decide whether a prefix is out of date.
    version=$(stat -Lc %Y /usr/share/wine/wine.inf 2>/dev/null || wine --version)
    [[ $(cat "$QV_TEMPLATE/.made-by" 2>/dev/null) == "$version" ]] && exit 0

    echo "Preparing Wine (once)"
    rm -rf "$QV_TEMPLATE"
    export WINEPREFIX=$QV_TEMPLATE LC_ALL=C.UTF-8
    if ! env -u DISPLAY timeout 300 wineboot --init >"$QV_TEMPLATE.log" 2>&1 9>&-; then
        wineserver -k
        cat "$QV_TEMPLATE.log" >&2
        exit 1
    fi
    wineserver -w
    # Wine links Documents and the like to the user's real folders, which are none of a test's business.
    find "$QV_TEMPLATE/drive_c/users" -type l -exec rm {} \; -exec mkdir {} \;
    echo "$version" >"$QV_TEMPLATE/.made-by"
)

# qv_copy_template PREFIX: Wine's own binaries, nearly all of the 700 MB, are never written and are shared
# as hard links. All else is copied.
qv_copy_template() (
    cp -al "$QV_TEMPLATE" "$1" &&
        cd "$QV_TEMPLATE" &&
        find . -type f -regextype posix-extended ! -regex '.*\.(dll|exe|drv|sys|ocx|cpl|acm|ax|tlb|nls)' \
            -exec cp -p --parents --remove-destination -t "$1" {} +
)

# qv_start_desktop FOLDER: starts Xvfb on a free display and boots a fresh prefix on it.
qv_start_desktop() {
    local folder=$1 display
    mkdir -p "$folder"
    mkfifo "$folder/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$folder/display" &>"$folder/log" &
    echo $! >"$folder/xvfb.pid"
    qv_copy_template "$folder/prefix" || return
    if ! read -r -t 60 display <"$folder/display"; then
        echo "Xvfb did not start: $(cat "$folder/log")" >&2
        return 1
    fi
    printf 'export DISPLAY=:%s WINEPREFIX=%q LC_ALL=C.UTF-8\n' "$display" "$folder/prefix" >"$folder/env"
    (
        qv_use_desktop "$folder"
        wineserver -p && timeout 120 wineboot
    ) &>>"$folder/log" </dev/null
}

# qv_use_desktop FOLDER: sends this shell's Wine and X programs there.
qv_use_desktop() {
    # shellcheck source=/dev/null
    source "$1/env"
}

# qv_start_desktops [COUNT]: starts $QV_DESKTOPS/1 to $QV_DESKTOPS/COUNT, and uses the first.
qv_start_desktops() {
    local number job jobs=() status=0
    qv_make_template || return
    QV_DESKTOPS=$(mktemp -d "$QV_ROOT/build/desktops.XXXXXX")
    export QV_DESKTOPS
    for number in $(seq "${1:-1}"); do
        qv_start_desktop "$QV_DESKTOPS/$number" &
        jobs+=($!)
    done
    for job in "${jobs[@]}"; do
        wait "$job" || status=1
    done
    ((status == 0)) && qv_use_desktop "$QV_DESKTOPS/1"
}

# Ends every process of the desktops, and deletes them.
qv_stop_desktops() {
    local folder job jobs=()
    [[ -d ${QV_DESKTOPS:-} ]] || return 0
    for folder in "$QV_DESKTOPS"/*/; do
        (
            set +e
            WINEPREFIX=$folder/prefix wineserver -k
            xvfb=$(<"$folder/xvfb.pid")
            kill "$xvfb" && timeout 2 tail -s 0.02 --pid "$xvfb" -f /dev/null
        ) 2>/dev/null &
        jobs+=($!)
    done
    for job in "${jobs[@]}"; do
        wait "$job" || true
    done
    rm -rf "$QV_DESKTOPS"
}

# qv_screenshot FILE.png: a picture of the current display, cropped to its windows.
qv_screenshot() {
    import -silent -window root -trim +repage "$1"
}
