#!/usr/bin/env bash
# The tests that need a real X server: a private Xvfb with a window manager, real Karunel
# processes started side by side, the clipboard shared with another program, and the
# desktop's own keys.
#   run.sh KARUNEL CLIPBOARD_TEST KEYBOARD_TEST MAIN_WINDOW_TITLE DESKTOP_ENTRY
set -u
karunel=$1
clipboard_test=$2
keyboard_test=$3
title=$4
desktop_entry=$5

# The program keeps its lock in /run/user/UID, whatever the environment says, so every run
# gets a /run of its own: a private mount namespace, entered as root or, for anyone else, as
# root of a new user namespace.
if [ -z "${KARUNEL_X11_PRIVATE_RUN:-}" ]; then
    export KARUNEL_X11_PRIVATE_RUN=1
    if [ "$(id -u)" -eq 0 ]; then
        exec unshare --mount --propagation private bash "$0" "$@"
    elif unshare --map-root-user --mount true 2>/dev/null; then
        exec unshare --map-root-user --mount bash "$0" "$@"
    fi
    echo "SKIP   : a private /run needs root or user namespaces"
    exit 77
fi
mount -t tmpfs -o mode=755 tmpfs /run || exit 1
runtime=/run/user/$(id -u)
mkdir -p /run/user && mkdir -m 700 "$runtime" || exit 1

work=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill -9 "$p" 2>/dev/null; done
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# Every run has its own user folders: the settings, nothing of the real user's. Qt keeps
# its own runtime files in XDG_RUNTIME_DIR; the program's lock is in $runtime.
export HOME=$work/home XDG_RUNTIME_DIR=$work/run XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
openbox --startup "touch $work/wm-ready" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -e "$work/wm-ready" ] && break; sleep 0.1; done

# shellcheck source-path=SCRIPTDIR source=../support/checks.sh
source "$(dirname "$0")/../support/checks.sh"

started=""
start_karunel() { # arguments go to the program; its id goes to $started, its stderr to $work/stderr
    "$karunel" "$@" >/dev/null 2>"$work/stderr" &
    started=$!
    pids+=("$started")
}

# The first visible window of a process whose title matches, waiting up to ten seconds.
window_of() {
    local pid=$1 title=$2 w
    for _ in $(seq 100); do
        w=$(xdotool search --all --onlyvisible --pid "$pid" --name "$title" 2>/dev/null | head -n1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.1
    done
    return 1
}

main_window="^${title//./\\.}\$"
message_box='^Karunel$'

# The main window, the result window and the closing screen share their title; their widths
# tell them apart.
main_width=582 result_width=637 closing_width=741
shown_with_width() { # pid, width: a visible window of the program that wide, now
    local w
    for w in $(xdotool search --all --onlyvisible --pid "$1" --name "$main_window" 2>/dev/null); do
        [ "$(xdotool getwindowgeometry "$w" | sed -n 's/.*Geometry: \([0-9]*\)x.*/\1/p')" = "$2" ] \
            && { echo "$w"; return 0; }
    done
    return 1
}
window_of_width() { # pid, width: a visible window of the program that wide, waiting up to ten seconds
    for _ in $(seq 100); do
        shown_with_width "$1" "$2" && return 0
        sleep 0.1
    done
    return 1
}

press() { # a key in a window, as a person would type it
    xdotool windowactivate --sync "$1" >/dev/null 2>&1
    xdotool key --clearmodifiers "$2"
}

ended_with() { # pid, status: the process ends within ten seconds with that status
    for _ in $(seq 100); do
        kill -0 "$1" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$1" 2>/dev/null && return 1
    wait "$1"
    [ $? -eq "$2" ]
}

alive() { kill -0 "$1" 2>/dev/null; }
quiet() { "$@" >/dev/null; }
not() { ! "$@"; }
has_no_window() { ! xdotool search --all --onlyvisible --pid "$1" --name "$2" >/dev/null 2>&1; }

clipboard() { "$clipboard_test" -platform xcb; }
check "clipboard of another program survives, our own copy does not" clipboard
# The desktop's own keys, with the bindings of an X11 desktop (Quit among them).
keyboard_tests() { "$keyboard_test" -platform xcb; }
check "the standard keys run their commands" keyboard_tests

# Quit, as the desktop binds it, is Exit: the closing screen, then the end.
start_karunel; quitter=$started
press "$(window_of "$quitter" "$main_window")" ctrl+q
closing=$(window_of_width "$quitter" "$closing_width")
check "Quit in the main window brings up the closing screen" test -n "$closing"
press "$closing" ctrl+q
check "Quit on the closing screen ends the program with status 0" ended_with "$quitter" 0

# One instance runs; a second says so and ends, without a window and without settings.
start_karunel; first=$started
check "first instance shows its main window" quiet window_of "$first" "$main_window"
# What the main window does not need stays unloaded: Qt's print support comes with the first
# print, an image plugin with the first picture that needs one.
loads_only_what_it_shows() { ! grep -qE 'libQt6PrintSupport|/imageformats/' "/proc/$first/maps"; }
check "the main window's start loads neither print support nor an image plugin" loads_only_what_it_shows
settings_before=$(find "$XDG_CONFIG_HOME" -type f -exec md5sum {} + | sort)
start_karunel; second=$started
box=$(window_of "$second" "$message_box")
check "second instance shows a message" test -n "$box"
check "second instance shows no main window" has_no_window "$second" "$main_window"
press "$box" Return
check "second instance ends with status 0 after OK" ended_with "$second" 0
check "second instance left the settings alone" \
    test "$settings_before" = "$(find "$XDG_CONFIG_HOME" -type f -exec md5sum {} + | sort)"
check "first instance keeps running" alive "$first"

# A start by the same user without XDG_RUNTIME_DIR finds the same lock.
env -u XDG_RUNTIME_DIR "$karunel" >/dev/null 2>&1 &
bare=$!
pids+=("$bare")
box=$(window_of "$bare" "$message_box")
check "a start without XDG_RUNTIME_DIR gives the message too" test -n "$box"
press "$box" Return
check "and ends with status 0" ended_with "$bare" 0

# The desktop ties the windows to the menu entry by their class.
main=$(window_of "$first" "$main_window")
wm_class=$(xprop -id "$main" WM_CLASS | sed -n 's/.*= "\(.*\)", "\(.*\)"/\2/p')
check "the main window's class is the menu entry's StartupWMClass" \
    grep -qx "StartupWMClass=$wm_class" "$desktop_entry"

# A reading named at a start while an instance runs opens in that instance; the start ends
# without a window or a word. A file that holds no reading gets the open command's message
# in the running instance. The start came from a launcher with start-up feedback: the window
# showing the reading takes the launcher's start-up id, and ends the feedback (the messages
# to the root window, which xev reports by their type).
printf 'tjQ\r\n' >"$work/leo.bsr"
xev -root -event property >"$work/root-events" 2>&1 &
pids+=($!)
startup_id=launcher-1_TIME1000
DESKTOP_STARTUP_ID=$startup_id start_karunel "$work/leo.bsr"; third=$started
check "a reading named while an instance runs: that start ends with status 0" ended_with "$third" 0
check "the running instance shows the reading" quiet window_of_width "$first" "$result_width"
shown=$(shown_with_width "$first" "$result_width")
check "the window showing it takes the launcher's start-up id" \
    test "$(xprop -id "$shown" _NET_STARTUP_ID)" = "_NET_STARTUP_ID(UTF8_STRING) = \"$startup_id\""
feedback_ended() { grep -A1 "window $(printf '0x%x' "$shown")," "$work/root-events" | grep -q _NET_STARTUP_INFO_BEGIN; }
check "and ends the launcher's start-up feedback" wait_until feedback_ended
printf 'junk' >"$work/junk.bsr"
start_karunel "$work/junk.bsr"; fourth=$started
check "a bad reading named while an instance runs: that start ends with status 0" ended_with "$fourth" 0
box=$(window_of "$first" "$message_box")
check "the running instance says to check the file" test -n "$box"
press "$box" Return
check "first instance keeps its result window" quiet window_of_width "$first" "$result_width"

# A killed instance leaves its lock behind; the next start takes it over.
kill -9 "$first"
wait "$first" 2>/dev/null
start_karunel; next=$started
check "a lock left by a killed instance does not block the next start" quiet window_of "$next" "$main_window"
check "and the next start shows no message" has_no_window "$next" "$message_box"
# The killed instance's socket is still there; the next instance takes readings all the same.
start_karunel "$work/leo.bsr"; handed=$started
check "a killed instance's socket does not keep a reading from the next instance" ended_with "$handed" 0
check "which shows the reading" quiet window_of_width "$next" "$result_width"
kill -9 "$next"
wait "$next" 2>/dev/null

# Several starts at once, over a stale lock: exactly one program runs.
racers=()
for _ in 1 2 3 4; do start_karunel; racers+=("$started"); done
settled() { # every racer shows its main window or its message
    local p
    for p in "${racers[@]}"; do
        xdotool search --all --onlyvisible --pid "$p" --name "$main_window|$message_box" >/dev/null 2>&1 || return 1
    done
}
for _ in $(seq 100); do settled && break; sleep 0.1; done
mains=0
boxes=()
sayers=()
for p in "${racers[@]}"; do
    xdotool search --all --onlyvisible --pid "$p" --name "$main_window" >/dev/null 2>&1 && mains=$((mains + 1))
    b=$(xdotool search --all --onlyvisible --pid "$p" --name "$message_box" 2>/dev/null | head -n1)
    [ -n "$b" ] && boxes+=("$b") && sayers+=("$p")
done
check "simultaneous starts: one main window" test "$mains" -eq 1
check "simultaneous starts: the others say so" test "${#boxes[@]}" -eq 3
for b in "${boxes[@]}"; do press "$b" Return; done
for p in "${sayers[@]}"; do # the ones that said so end (unwinding, within ten seconds); one runs on
    for _ in $(seq 100); do alive "$p" || break; sleep 0.1; done
done
running=()
for p in "${racers[@]}"; do alive "$p" && running+=("$p"); done
check "simultaneous starts: exactly one program left running" test "${#running[@]}" -eq 1

# Closing the main window brings up the closing screen; closing that ends the program.
if [ "${#running[@]}" -eq 1 ]; then
    survivor=${running[0]}
    press "$(window_of "$survivor" "$main_window")" alt+F4
    closing=$(window_of_width "$survivor" "$closing_width")
    check "closing the main window brings up the closing screen" test -n "$closing"
    check "and leaves the program running" alive "$survivor"
    press "$closing" alt+F4
    check "closing the closing screen ends the program with status 0" ended_with "$survivor" 0
fi

# A start in Hindi draws Devanagari in its own font from the first window on: Qt never tries a
# font that cannot shape it (which it reports on stderr).
LANGUAGE=hi LANG=hi_IN.UTF-8 start_karunel; hindi=$started
check "a start in Hindi shows its main window" test -n "$(window_of "$hindi" "$main_window")"
check "and says nothing of fonts on stderr" not grep -q 'OpenType support missing' "$work/stderr"
kill -9 "$hindi"
wait "$hindi" 2>/dev/null

# A lock folder that is read-only or full: the program runs, and says why in one line.
unguarded() { # the lock folder has just been mounted read-only or full; unmounted afterwards
    start_karunel; local p=$started
    check "$1: the program starts" test -n "$(window_of "$p" "$main_window")"
    check "$1: with no message" has_no_window "$p" "$message_box"
    check "$1: one line on stderr says why" test "$(grep -c '^Karunel: .*lock file' "$work/stderr")" -eq 1
    kill -9 "$p"
    wait "$p" 2>/dev/null
    umount "$runtime"
}
mount --bind "$runtime" "$runtime" && mount -o remount,bind,ro "$runtime"
unguarded "read-only lock folder"
mount -t tmpfs -o size=4k,mode=700 tmpfs "$runtime" && head -c 4096 /dev/zero >"$runtime/filler" 2>/dev/null
unguarded "full lock folder"

# A FIFO named on the command line is refused at once; then the open dialog opens a reading
# whose name ends in "bsr" without a dot, typed as it stands.
mkfifo "$work/x.bsr"
start_karunel "$work/x.bsr"; reader=$started
box=$(window_of "$reader" "$message_box")
check "a FIFO on the command line is refused with a message" test -n "$box"
press "$box" Return
main=$(window_of "$reader" "$main_window")
check "and the main window goes on" test -n "$main"
printf 'tjQ\r\n' >"$work/readingbsr"
press "$main" alt+o
dialog=$(window_of "$reader" '^Select the source file$')
check "the open dialog comes up" test -n "$dialog"
xdotool windowactivate --sync "$dialog" >/dev/null 2>&1
xdotool type --delay 10 "$work/readingbsr"
xdotool key Return
replaced() { # pid, window: the process shows another window of that title, and not that one
    local w
    for _ in $(seq 100); do
        w=$(xdotool search --all --onlyvisible --pid "$1" --name "$main_window" 2>/dev/null)
        [ -n "$w" ] && ! grep -qx "$2" <<<"$w" && return 0
        sleep 0.1
    done
    return 1
}
check "readingbsr typed in the open dialog opens the reading in place of the main window" replaced "$reader" "$main"
kill -9 "$reader"
wait "$reader" 2>/dev/null

stop() { kill -9 "$1"; wait "$1" 2>/dev/null; }

# Whatever the program is called, a start finds the instance that runs: a link with another
# name, and another argv[0].
start_karunel; named=$started
quiet window_of "$named" "$main_window"
ln -s "$karunel" "$work/karunel"
for how in "a link named karunel" "argv[0] Karunel-x"; do
    case $how in
    a*) (exec "$work/karunel") >/dev/null 2>&1 & ;;
    *) (exec -a Karunel-x "$karunel") >/dev/null 2>&1 & ;;
    esac
    other=$!
    pids+=("$other")
    box=$(window_of "$other" "$message_box")
    check "a start as $how says the program runs" test -n "$box"
    check "a start as $how shows no second main window" has_no_window "$other" "$main_window"
    press "$box" Return
    check "a start as $how ends with status 0" ended_with "$other" 0
done
stop "$named"

# A reading handed over while a dialog or box is up over the main window opens once it has
# gone; the running instance goes on.
keys() { # window, keys typed one after another, as a person would
    local w=$1
    shift
    xdotool windowactivate --sync "$w" >/dev/null 2>&1
    xdotool key --clearmodifiers --delay 200 "$@"
}
under_a_modal() { # name, keys that bring it up, its title, its width (or ""), the key that closes it
    start_karunel; local p=$started m
    keys "$(window_of "$p" "$main_window")" $2
    if [ -n "$4" ]; then m=$(window_of_width "$p" "$4"); else m=$(window_of "$p" "$3"); fi
    check "$1: it comes up" test -n "$m"
    start_karunel "$work/leo.bsr"; local handing=$started
    check "$1: a reading handed over meanwhile is taken" ended_with "$handing" 0
    check "$1: it stays up over the main window" quiet shown_with_width "$p" "$main_width"
    press "$m" "$5"
    check "$1: once it has gone, the reading opens" quiet window_of_width "$p" "$result_width"
    check "$1: and the instance runs on" alive "$p"
    stop "$p"
}
under_a_modal "the open dialog" alt+o '^Select the source file$' "" Escape
under_a_modal "the about window" "alt+h a" "$main_window" 374 Escape
under_a_modal "a message box" alt+g "$message_box" "" Return

# Names hand over byte for byte: a line feed, and a byte that is not UTF-8.
lf=$'\n'
latin1=$(printf 'caf\351.bsr')
printf 'tjQ\r\n' >"$work/new${lf}line.bsr"
printf 'junk' >"$work/leo.bsr${lf}y.bsr"
printf 'tjQ\r\n' >"$work/$latin1"
start_karunel "$work/$latin1"; first=$started
check "a reading whose name is not UTF-8 opens at the first start" quiet window_of_width "$first" "$result_width"
stop "$first"
handed_over() { # what, file: the file handed to an instance started for it, left in $running
    start_karunel; running=$started
    quiet window_of_width "$running" "$main_width"
    start_karunel "$2"; local handing=$started
    check "$1 handed over: that start ends with status 0" ended_with "$handing" 0
}
handed_over "junk named leo.bsr LF y.bsr" "$work/leo.bsr${lf}y.bsr"
box=$(window_of "$running" "$message_box")
check "junk named leo.bsr LF y.bsr: the running instance says to check the file" test -n "$box"
check "and opens no other file (leo.bsr)" not quiet shown_with_width "$running" "$result_width"
stop "$running"
for name in "new${lf}line.bsr" "$latin1"; do
    shown=$(printf '%q' "$name")
    handed_over "$shown" "$work/$name"
    check "$shown handed over: it opens" quiet window_of_width "$running" "$result_width"
    check "$shown handed over: with no message" has_no_window "$running" "$message_box"
    stop "$running"
done

# A running instance that is stopped, its queue of connections full: every start with a
# reading says, within seconds, that the program runs, and the reading never opens later.
start_karunel; stopped=$started
quiet window_of "$stopped" "$main_window"
kill -STOP "$stopped"
handing=()
for _ in $(seq 10); do start_karunel "$work/leo.bsr"; handing+=("$started"); done # the queue holds nine
boxes=()
for p in "${handing[@]}"; do box=$(window_of "$p" "$message_box") && boxes+=("$box"); done
check "a stopped instance with its queue full: every start says so" test "${#boxes[@]}" -eq 10
for b in "${boxes[@]}"; do press "$b" Return; done
ended=0
for p in "${handing[@]}"; do ended_with "$p" 0 && ended=$((ended + 1)); done
check "and every start ends with status 0" test "$ended" -eq 10
kill -CONT "$stopped"
start_karunel "$work/junk.bsr"; handing=$started
check "the stopped instance runs again and takes a reading" ended_with "$handing" 0
box=$(window_of "$stopped" "$message_box")
check "it opens only that one, which is no reading" test -n "$box"
check "none of those given up on opened" not quiet shown_with_width "$stopped" "$result_width"
press "$box" Return
stop "$stopped"

# While the update reminder is up at start, a reading handed over is taken, and opens once
# the main window is up. The stored date is 2020-01-01, scrambled.
mkdir -p "$XDG_CONFIG_HOME/Karunel"
printf '[Settings]\nstnyfwzI=6526525757\n' >"$XDG_CONFIG_HOME/Karunel/Karunel.ini"
start_karunel; reminded=$started
box=$(window_of "$reminded" "$message_box")
check "a reminder is due: it comes first" test -n "$box"
start_karunel "$work/leo.bsr"; handing=$started
check "a reading named meanwhile is taken: that start ends with status 0" ended_with "$handing" 0
press "$box" Escape
check "after the reminder, the reading opens" quiet window_of_width "$reminded" "$result_width"
stop "$reminded"

finish_checks
