#!/usr/bin/env bash
# Karunel on a compositor that leaves the window frames to the program (weston, as GNOME), run
# by weston.sh:   weston.sh bash frames.sh KARUNEL
#  - Qt draws the main window's frame: its window is larger than the 582x389 the layout fixes;
#  - it draws it without GL: no EGL driver is loaded into the program, its frames module is.
# As root it runs in a mount namespace of its own with a private /run (the program's lock
# lives in /run/user/UID); skipped (77) otherwise.
set -u
karunel=$1
if [ -z "${KARUNEL_FRAMES_PRIVATE_RUN:-}" ]; then
    [ "$(id -u)" -eq 0 ] || { echo "SKIP   : needs root, for a private /run"; exit 77; }
    export KARUNEL_FRAMES_PRIVATE_RUN=1
    exec unshare --mount --propagation private bash "$0" "$@"
fi
mount -t tmpfs -o mode=755 tmpfs /run && mkdir -p /run/user && mkdir -m 700 "/run/user/$(id -u)" || exit 1
# shellcheck source=../support/checks.sh
. "$(dirname "$0")/../support/checks.sh"

work=$(mktemp -d)
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export HOME=$work/home XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME"
WAYLAND_DEBUG=1 "$karunel" 2>"$work/traffic" &
pid=$!
drawn() { grep -q 'wl_surface@[0-9]*\.commit' "$work/traffic"; }
check "the main window is drawn" wait_until drawn
read -r width height < <(grep -m1 -o 'set_window_geometry(0, 0, [0-9]*, [0-9]*)' "$work/traffic" |
    sed 's/.*(0, 0, \([0-9]*\), \([0-9]*\))/\1 \2/')
echo "the main window: ${width:-?}x${height:-?}"
check "Qt draws its frame" test "${width:-0}" -gt 582 -a "${height:-0}" -gt 389
loaded() { awk '{ print $6 }' "/proc/$pid/maps" | sort -u; }
loaded >"$work/loaded"
check "no EGL driver is loaded" bash -c "! grep -E 'libEGL_mesa|libLLVM|_dri\\.so|libgbm' '$work/loaded'"
check "the frames module is loaded" grep -q 'karunel_wayland_frames\.so' "$work/loaded"
finish_checks
