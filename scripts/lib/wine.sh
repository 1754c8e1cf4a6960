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

# qv_forget_server PREFIX: Debian's Wine keeps a prefix's socket in a folder of /tmp, names that folder in
# the prefix, and never removes it.
qv_forget_server() {
    local name
    name=$(cat "$1/wineserver" 2>/dev/null) || return 0
    rm -f "$1/wineserver"
    [[ $name != wine-?????? ]] || rm -rf "${TMPDIR:-/tmp}/$name"
}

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
    qv_forget_server "$QV_TEMPLATE"
    echo "$version" >"$QV_TEMPLATE/.made-by"
)

# qv_copy_template PREFIX: Wine's own binaries, nearly all of the 700 MB, are never written and are shared
# as hard links. All else is copied.
qv_copy_template() (
    cp -al "$QV_TEMPLATE" "$1" &&
        cd "$QV_TEMPLATE" &&
        find . -type f -regextype posix-extended ! -regex '.*\.(dll|exe|drv|sys|ocx|cpl|acm|ax|tlb|nls)' \
            -exec cp -p --parents --remove-destination -t "$1" {} + &&
        rm -f "$1/wineserver"
)

# qv_start_desktop FOLDER: starts Xvfb on a free display and boots a fresh prefix on it.
qv_start_desktop() {
    local folder=$1 display
    mkdir -p "$folder"
    mkfifo "$folder"/{display,input,ready}
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$folder/display" &>"$folder/log" &
    echo $! >"$folder/xvfb.pid"
    qv_copy_template "$folder/prefix" || return
    # The title bars' symbols are a font, which Debian's Wine does not find in its own folder.
    cp /usr/share/wine/fonts/marlett.ttf "$folder/prefix/drive_c/windows/Fonts/" 2>/dev/null || true
    if ! read -r -t 60 display <"$folder/display"; then
        echo "Xvfb did not start: $(cat "$folder/log")" >&2
        return 1
    fi
    printf 'export DISPLAY=:%s WINEPREFIX=%q LC_ALL=C.UTF-8\n' "$display" "$folder/prefix" >"$folder/env"

    # Wine sets its desktop up for a program's first window and takes it down a second after the last
    # program has gone. A command prompt that never gets input keeps it up, which saves each test that
    # time; rundll32 makes the first window, a hidden one.
    (
        qv_use_desktop "$folder"
        wineserver -p
        # There is no window manager, and Wine would wait two seconds for one whenever a window closes.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >&2
        exec wine cmd /k "rundll32 & echo ready"
    ) 0<>"$folder/input" 1<>"$folder/ready" 2>>"$folder/log" &
    if ! read -r -t 120 <"$folder/ready"; then
        echo "Wine did not start: $(cat "$folder/log")" >&2
        return 1
    fi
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
    trap '' INT TERM # a second Ctrl+C must not leave the work half done
    for folder in "$QV_DESKTOPS"/*/; do
        (
            set +e
            WINEPREFIX=$folder/prefix wineserver -k
            qv_forget_server "$folder/prefix"
            xvfb=$(<"$folder/xvfb.pid")
            while grep -qs Xvfb "/proc/$xvfb/cmdline" && kill "$xvfb"; do sleep 0.05; done
        ) 2>/dev/null &
        jobs+=($!)
    done
    for job in "${jobs[@]}"; do
        wait "$job" || true
    done
    rm -rf "$QV_DESKTOPS"
}

# qv_run_program SECONDS PROGRAM [ARGUMENT...]: one of the built console programs, with Unix line ends.
qv_run_program() {
    timeout --foreground "$1" wine "$QV_BIN/$2" "${@:3}" </dev/null | stdbuf -o0 tr -d '\r'
}

# qv_screenshot FILE.png: a picture of the current display, cropped to its windows.
qv_screenshot() {
    import -silent -window root -trim +repage "$1"
}
