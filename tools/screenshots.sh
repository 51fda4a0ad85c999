#!/usr/bin/env bash
# Takes the screenshots in docs/ on a private X server:
#   tools/screenshots.sh build/Karunel docs [SCALE] [LANGUAGE]
# SCALE (default 1) is handed to Qt as QT_SCALE_FACTOR; files get a "-SCALEx" suffix then.
# LANGUAGE (such as hi) shows the program in that language; files get a "-LANGUAGE" suffix.
set -eu
# What it needs, installed where missing (as root, or through sudo).
bash "$(dirname "$0")/../scripts/install-deps.sh" screenshots
faketime=$(find /usr/lib -name libfaketimeMT.so.1 -print -quit)
[ -n "$faketime" ] || { echo "needs libfaketime (faketime)" >&2; exit 1; }
karunel=$(realpath "$1")
# The windows' title: "Karunel v" and the major and minor version numbers.
version=$("$karunel" --version | cut -d' ' -f2 | cut -d. -f1,2)
title="^Karunel v${version//./\\.}\$"
out=$(realpath "$2")
scale=${3:-1}
language=${4:-}
suffix=""
[ "$scale" = 1 ] || suffix="-${scale}x"
if [ -n "$language" ]; then
    suffix="$suffix-$language"
    export LANGUAGE=$language LANG=${language}_IN.UTF-8
fi

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config QT_SCALE_FACTOR=$scale
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Karunel seeds its random draws from the clock, so it runs on a stopped clock: the same
# offer in front of the main window and the same appeal on the closing screen every time,
# those the screenshots in docs/ show (the fully-branded offer and the fourth appeal in
# English, the co-branding offer and the third appeal in Hindi). Timers keep the real clock.
case $language in
hi) clock="2026-01-01 00:00:01" ;;
*) clock="2026-01-01 00:00:05" ;;
esac
stopped_clock=(env TZ=UTC FAKETIME="$clock" FAKETIME_DONT_FAKE_MONOTONIC=1 LD_PRELOAD="$faketime")
unset QT_QPA_PLATFORM
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 2560x2048x24 -nolisten tcp >/dev/null 2>&1 &
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
openbox --startup "touch $work/wm-ready" >/dev/null 2>&1 &
for _ in $(seq 100); do [ -e "$work/wm-ready" ] && break; sleep 0.1; done

window() { # the newest visible window whose title matches
    for _ in $(seq 100); do
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n1)
        [ -n "$w" ] && { echo "$w"; return; }
        sleep 0.1
    done
    echo "no window '$1'" >&2; exit 1
}
shoot() { sleep 0.8; import -frame -window "$1" "$out/$2$suffix.png"; echo "wrote $out/$2$suffix.png"; }
at() { # x y in the window's own pixels at scale 1
    xdotool mousemove --window "$1" "$(echo "$2 * $scale" | bc)" "$(echo "$3 * $scale" | bc)" click 1
}

# A saved reading in the person's documents, where the open dialog starts.
mkdir -p "$HOME/Documents" && printf 'tjQ\r\n' >"$HOME/Documents/asha.bsr"
"${stopped_clock[@]}" "$karunel" &
main=$(window "$title")
shoot "$main" main
if [ "$scale" = 1 ]; then
    # The open dialog, Qt's own, in the reader's language.
    xdotool windowactivate --sync "$main"
    xdotool key ctrl+o
    for _ in $(seq 100); do
        dialog=$(xdotool getactivewindow 2>/dev/null || true)
        [ -n "$dialog" ] && [ "$dialog" != "$main" ] && break
        sleep 0.1
    done
    shoot "$dialog" open-dialog
    xdotool key Escape
    for _ in $(seq 100); do xdotool getwindowname "$dialog" >/dev/null 2>&1 || break; sleep 0.1; done
fi
xdotool windowactivate --sync "$main"
# 21 March 1990: the month is chosen by its place in the list, whatever its shown name.
xdotool key --delay 60 A s h a Tab 2 1 Tab Down Down Tab 1 9 9 0 Tab space
sleep 1
result=$(window "$title")
shoot "$result" result-details
at "$result" 190 52
shoot "$result" result-report
if [ "$scale" = 1 ]; then
    # The reading as PDF, its two pages as pictures.
    xdotool windowactivate --sync "$result"
    xdotool key alt+f d
    dialog=$(window 'PDF')
    xdotool windowactivate --sync "$dialog"
    xdotool type --delay 20 "$work/reading.pdf"
    xdotool key Return
    for _ in $(seq 50); do [ -s "$work/reading.pdf" ] && break; sleep 0.1; done
    sleep 0.5
    pdftoppm -png -r 50 "$work/reading.pdf" "$out/reading$suffix-page"
    echo "wrote $out/reading$suffix-page-*.png"
fi
xdotool windowactivate --sync "$result"
xdotool key alt+h a
about=$(window "$title")
shoot "$about" about
xdotool key Escape
sleep 0.5
xdotool windowactivate --sync "$result"
xdotool key alt+F4
sleep 1
closing=$(window "$title")
shoot "$closing" closing
