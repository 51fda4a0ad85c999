#!/usr/bin/env bash
# Start-up as a person sees it: Karunel and a bare Qt window of the same size, started in
# turn on a private X server with a window manager, each timed from the start of the process
# until its window is mapped and drawn; then the same on a headless weston (where Qt draws the
# window frames), from the start until the first frame is committed, with Karunel once more
# without frames, as where the compositor draws them (sway, KDE). Prints the medians and
# their ratios.
#   bench/startup.sh BUILD_DIR [RUNS]      (RUNS of each, default 15)
set -eu
build=$(realpath "$1")
runs=${2:-15}
probe=$build/bench/startup_probe
wayland_probe=$build/bench/wayland_probe
karunel=$build/Karunel
bare=$build/bench/bare_window
for tool in Xvfb openbox; do
    command -v "$tool" >/dev/null || { echo "needs $tool (xvfb, openbox)" >&2; exit 2; }
done

# The program keeps its lock in /run/user/UID, as a desktop session provides it (a folder in
# memory); the benchmark gets a /run of its own for that, in a private mount namespace.
if [ -z "${KARUNEL_BENCH_PRIVATE_RUN:-}" ] && [ "$(id -u)" -eq 0 ]; then
    export KARUNEL_BENCH_PRIVATE_RUN=1
    exec unshare --mount --propagation private bash "$0" "$@"
fi
if [ -n "${KARUNEL_BENCH_PRIVATE_RUN:-}" ]; then
    mount -t tmpfs -o mode=755 tmpfs /run && mkdir -p /run/user && mkdir -m 700 "/run/user/$(id -u)"
fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
# Its own user folders: the lock and the settings are the benchmark's, not a person's.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
openbox --startup "touch $work/wm-ready" >/dev/null 2>&1 &
for _ in $(seq 100); do [ -e "$work/wm-ready" ] && break; sleep 0.1; done

# One start of each before timing: the disk cache holds both programs' files from then on.
"$probe" "$karunel" >/dev/null && rm -f "/run/user/$(id -u)/Karunel.lock" "/tmp/karunel-$(id -u)/Karunel.lock"
"$probe" "$bare" >/dev/null

: >"$work/karunel" && : >"$work/bare"
# Each start is timed as after a normal end of the last: the probe ends the program at once,
# which leaves its lock behind, and a lock left behind costs the next start its check.
start_karunel() {
    "$probe" "$karunel" >>"$work/karunel"
    rm -f "/run/user/$(id -u)/Karunel.lock" "/tmp/karunel-$(id -u)/Karunel.lock"
}
for i in $(seq "$runs"); do
    # Alternate which goes first, so neither always starts right after the other.
    if [ $((i % 2)) -eq 0 ]; then order="karunel bare"; else order="bare karunel"; fi
    for which in $order; do
        if [ "$which" = karunel ]; then start_karunel; else "$probe" "$bare" >>"$work/bare"; fi
    done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
column() { awk -v c="$2" '{ print $c }' "$1" | median; }
echo "$runs starts each, medians (milliseconds from the start of the process; peak resident KiB)"
printf '%-10s %10s %10s %12s\n' "X11" mapped drawn "peak memory"
for which in karunel bare; do
    printf '%-10s %10s %10s %12s\n' "$which" "$(column "$work/$which" 1)" "$(column "$work/$which" 2)" "$(column "$work/$which" 3)"
done
awk -v k="$(column "$work/karunel" 2)" -v b="$(column "$work/bare" 2)" \
    -v km="$(column "$work/karunel" 3)" -v bm="$(column "$work/bare" 3)" \
    'BEGIN { printf "ratio      drawn %.2f   peak memory %.2f\n", k / b, km / bm }'

# The same programs as Wayland clients of a headless weston.
command -v weston >/dev/null || { echo "no weston: the Wayland figures are left out"; exit 0; }
kill %1 %2 2>/dev/null
wait 2>/dev/null
unset DISPLAY
socket=karunel-bench
weston --backend=headless-backend.so --no-config --socket="$socket" --idle-time=0 --width=1280 --height=1024 \
    >/dev/null 2>&1 &
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
# No input method: Qt 6.4.2 crashes on a compositor that offers text input but no seat.
export WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland QT_IM_MODULE=none
start_karunel_on_wayland() { # RESULTS [VARIABLE=VALUE...]
    local results=$1
    shift
    env "$@" "$wayland_probe" "$karunel" >>"$work/$results"
    rm -f "/run/user/$(id -u)/Karunel.lock" "/tmp/karunel-$(id -u)/Karunel.lock"
}
"$wayland_probe" "$bare" >/dev/null
start_karunel_on_wayland warm-up
: >"$work/wl-karunel" && : >"$work/wl-bare" && : >"$work/wl-frameless"
for i in $(seq "$runs"); do
    if [ $((i % 2)) -eq 0 ]; then order="karunel bare frameless"; else order="bare frameless karunel"; fi
    for which in $order; do
        case $which in
        karunel) start_karunel_on_wayland wl-karunel ;;
        frameless) start_karunel_on_wayland wl-frameless QT_WAYLAND_DISABLE_WINDOWDECORATION=1 ;;
        bare) "$wayland_probe" "$bare" >>"$work/wl-bare" ;;
        esac
    done
done
printf '%-10s %10s %10s %12s\n' "Wayland" toplevel drawn "peak memory"
for which in karunel bare frameless; do
    printf '%-10s %10s %10s %12s\n' "$which" "$(column "$work/wl-$which" 1)" "$(column "$work/wl-$which" 2)" \
        "$(column "$work/wl-$which" 3)"
done
awk -v k="$(column "$work/wl-karunel" 2)" -v b="$(column "$work/wl-bare" 2)" -v x="$(column "$work/karunel" 2)" \
    -v f="$(column "$work/wl-frameless" 2)" -v km="$(column "$work/wl-karunel" 3)" \
    -v fm="$(column "$work/wl-frameless" 3)" -v xm="$(column "$work/karunel" 3)" \
    'BEGIN { printf "ratio      drawn: karunel/bare %.2f, karunel/X11 %.2f, frameless/bare %.2f, frameless/X11 %.2f\n", k / b, k / x, f / b, f / x
             printf "           peak memory: karunel/X11 %.2f, frameless/X11 %.2f\n", km / xm, fm / xm }'
