#!/usr/bin/env bash
# Runs a test program as a native Wayland client on a headless weston of its own, which draws
# Qt's own window frames (it offers no server-side ones), and ends it afterwards:
#   weston.sh PROGRAM [ARGUMENTS...]
# The exit status is the program's; 77 (skipped) where weston is not installed.
set -u
command -v weston >/dev/null || { echo "needs weston" >&2; exit 77; }

work=$(mktemp -d)
weston_pid=
cleanup() {
    [ -n "$weston_pid" ] && kill "$weston_pid" 2>/dev/null && wait "$weston_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# The compositor's socket and the program's lock live in a runtime folder of their own.
export XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"
socket=karunel-test
weston --backend=headless-backend.so --no-config --socket="$socket" --idle-time=0 \
    --width=1280 --height=1024 >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$XDG_RUNTIME_DIR/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || { cat "$work/weston.log" >&2; exit 1; }
    sleep 0.1
done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || { echo "weston did not start" >&2; cat "$work/weston.log" >&2; exit 1; }

unset DISPLAY
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland
# Qt 6.4.2 crashes (SIGSEGV in QWaylandInputDevice::textInput()) when a compositor offers text
# input but no seat, as a headless weston does; no input method avoids that Qt fault.
export QT_IM_MODULE=none
"$@"
