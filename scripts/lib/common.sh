# shellcheck shell=bash
# What the scripts share: where things are, and building. QV_PRESET=debug picks the debug build.

QV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
QV_PRESET=${QV_PRESET:-release}
QV_BUILD=$QV_ROOT/build
[[ $QV_PRESET == release ]] || QV_BUILD+=/$QV_PRESET
export QV_BIN=$QV_BUILD/bin

qv_configure() {
    [[ -f $QV_BUILD/build.ninja ]] || cmake -S "$QV_ROOT" --preset "$QV_PRESET"
}

# qv_build [TARGET...]: builds the targets, or everything.
qv_build() {
    qv_configure && cmake --build "$QV_BUILD" --target "${@:-all}"
}
