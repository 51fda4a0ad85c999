#!/usr/bin/env bash
# Karunel as a native Wayland client of sway (which draws the window frames and hands out
# activation tokens, like KDE), checked from its protocol traffic (WAYLAND_DEBUG):
#   sway.sh KARUNEL DESKTOP_ENTRY
#  - every toplevel names the desktop entry as its app id;
#  - every window whose size is fixed states min = max, the whole window;
#  - a message box is a transient of a program window (set_parent, not nil);
#  - a reading handed over with an activation token brings the running copy forward
#    (xdg_activation_v1.activate with that token).
# sway refuses to run as root: as root the test runs sway and the program as nobody, in a
# mount namespace of its own with a private /run (the program's lock lives in /run/user/UID).
# Skipped (77) where sway is missing or cannot start.
set -u
karunel=$1
desktop_entry=$2
app_id=$(basename "$desktop_entry" .desktop)
command -v sway >/dev/null || { echo "SKIP   : needs sway"; exit 77; }

if [ -z "${KARUNEL_SWAY_PRIVATE_RUN:-}" ]; then
    [ "$(id -u)" -eq 0 ] || { echo "SKIP   : needs root, to run sway as another user"; exit 77; }
    export KARUNEL_SWAY_PRIVATE_RUN=1
    exec unshare --mount --propagation private bash "$0" "$@"
fi
mount -t tmpfs -o mode=755 tmpfs /run || exit 1
user=nobody
uid=$(id -u "$user")
gid=$(id -g "$user")
runtime=/run/user/$uid
mkdir -p /run/user && mkdir -m 700 "$runtime" && chown "$uid:$gid" "$runtime" || exit 1

work=$(mktemp -d)
chmod 755 "$work"
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
home=$work/home
mkdir -p "$home" && chown "$uid:$gid" "$home"
as_user() { # the command, with the user's own environment and the extra variables given first
    exec env -i PATH=/usr/bin:/bin HOME="$home" XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$home/config" \
        LANG=C.UTF-8 "$@"
}
run_as_user() { setpriv --reuid="$uid" --regid="$gid" --clear-groups "$@"; }

# A headless sway with one output and no input devices.
printf 'output HEADLESS-1 resolution 1280x1024\n' >"$work/sway.conf"
(as_user WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman WLR_HEADLESS_OUTPUTS=1 \
    setpriv --reuid="$uid" --regid="$gid" --clear-groups sway -c "$work/sway.conf" >"$work/sway.log" 2>&1) &
pids+=($!)
socket=
for _ in $(seq 100); do
    socket=$(find "$runtime" -maxdepth 1 -name 'wayland-*' -type s -printf '%f\n' | head -n1)
    [ -n "$socket" ] && break
    kill -0 "${pids[0]}" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$socket" ]; then
    echo "SKIP   : sway did not start"; tail -n 5 "$work/sway.log"; exit 77
fi

# shellcheck source-path=SCRIPTDIR source=../support/checks.sh
source "$(dirname "$0")/../support/checks.sh"

# Starts the program as the user with its protocol traffic in the given log; its id in $started.
started=
start_karunel() {
    local log=$1
    shift
    (as_user WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland WAYLAND_DEBUG=1 "${extra_env[@]}" \
        setpriv --reuid="$uid" --regid="$gid" --clear-groups "$karunel" "$@" >/dev/null 2>"$log") &
    started=$!
    pids+=("$started")
}
extra_env=()
# Waits until the log holds a line matching the pattern (up to ten seconds).
wait_for() { wait_until grep -qE "$2" "$1"; }
# The requests a client sent, one "object.request(arguments)" a line.
requests() { sed -n 's/^\[[ 0-9.]*\]  -> //p' "$1"; }
# True once the client has made at least this many toplevels.
toplevels_at_least() { [ "$(requests "$1" | grep -c 'get_toplevel(')" -ge "$2" ]; }
not_alive() { ! kill -0 "$1" 2>/dev/null; }

# Every toplevel names the desktop entry.
app_ids_match() {
    local log=$1 toplevels named
    toplevels=$(requests "$log" | grep -c 'xdg_surface@[0-9]*\.get_toplevel(')
    named=$(requests "$log" | grep -c "xdg_toplevel@[0-9]*\.set_app_id(\"$app_id\")")
    [ "$toplevels" -gt 0 ] && [ "$toplevels" -eq "$named" ] \
        || { echo "  $toplevels toplevels, $named named \"$app_id\""; requests "$log" | grep set_app_id; return 1; }
}
# Every toplevel's last stated min and max size are equal and not zero, for this many
# toplevels at least.
fixed_sizes() {
    local log=$1
    requests "$log" | awk -v expected="$2" '
        match($0, /^xdg_toplevel@[0-9]+\.set_(min|max)_size\([0-9]+, [0-9]+\)/) {
            split($0, a, /[@.(), ]+/); key = a[2]; kind = a[3]; size = a[4] "x" a[5]
            if (kind == "set_min_size") min[key] = size; else max[key] = size
        }
        END {
            bad = 0; n = 0
            for (k in min) { n++; if (min[k] != max[k] || min[k] ~ /^0x|x0$/) { print "  toplevel " k ": min " min[k] ", max " max[k]; bad = 1 } }
            if (n < expected) print "  " n " toplevels state their sizes, not " expected
            exit (bad || n < expected)
        }'
}
# The given number of toplevels (at least) name a parent that is not nil.
transients() {
    local log=$1 parented
    parented=$(requests "$log" | grep -cE 'xdg_toplevel@[0-9]+\.set_parent\(xdg_toplevel@[0-9]+\)')
    [ "$parented" -ge "$2" ] || { echo "  $parented transients"; requests "$log" | grep -E 'set_parent|get_toplevel'; return 1; }
}

# A saved reading (Leo), and a file that is none.
printf 'tjQ\r\n' >"$work/leo.bsr"
printf 'junk' >"$work/junk.bsr"
chmod 644 "$work"/*.bsr

# The main window, then a reading opened at start: the result window.
start_karunel "$work/first.log" "$work/leo.bsr"
first=$started
wait_until toplevels_at_least "$work/first.log" 2
check "every toplevel names the desktop entry (app id $app_id)" app_ids_match "$work/first.log"
check "main and result windows state min = max" fixed_sizes "$work/first.log" 2

# A second start that names a reading, with the launcher's activation token: the running copy
# shows it and asks to be activated with that token.
extra_env=(XDG_ACTIVATION_TOKEN=karunel-test-token)
start_karunel "$work/second.log" "$work/leo.bsr"
second=$started
extra_env=()
wait_until not_alive "$second"
activated() { wait_for "$work/first.log" 'xdg_activation_v1@[0-9]+\.activate\("karunel-test-token", wl_surface@'; }
check "a handoff with a token activates the running copy" activated

# Closing the main window brings up the closing screen: fixed, and a transient of a window
# of the program where the compositor cannot keep it in front otherwise.
# The compositor closes the program's windows (as their close box would).
SWAYSOCK=$(find "$runtime" -maxdepth 1 -name 'sway-ipc.*' -type s | head -n1)
run_as_user env SWAYSOCK="$SWAYSOCK" swaymsg "[app_id=\"$app_id\"] kill" >"$work/swaymsg.log" 2>&1
check "the closing screen comes up" wait_until toplevels_at_least "$work/first.log" 3
check "every window states min = max, the closing screen too" fixed_sizes "$work/first.log" 3
kill "$first" 2>/dev/null
wait "$first" 2>/dev/null

# A file that is no reading: a message box, a transient of the main window.
start_karunel "$work/box.log" "$work/junk.bsr"
check "a message box comes up for a file that is no reading" wait_until toplevels_at_least "$work/box.log" 2
check "the message box is a transient of a program window" transients "$work/box.log" 1
check "its app id is the desktop entry's" app_ids_match "$work/box.log"

finish_checks
