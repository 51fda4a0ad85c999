#!/usr/bin/env bash
# --help and --version print and end with status 0 where no display is reachable at all, and
# every other start ends there with one line and status 1:
#   command_line.sh KARUNEL VERSION
set -uo pipefail
karunel=$1
version=$2
failed=0
no_display=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)

expect() { # name, expected status, expected output pattern (grep -E), command...
    local name=$1 status=$2 pattern=$3
    shift 3
    local out rc
    out=$("$@" 2>&1)
    rc=$?
    if [ "$rc" -eq "$status" ] && grep -qE "$pattern" <<<"$out"; then
        echo "PASS   : $name"
    else
        echo "FAIL!  : $name (status $rc, output: $out)"
        failed=1
    fi
}

escaped=${version//./\\.}
# A start that aborted would leave a core file behind.
ulimit -c 0
expect "--version prints the project's version" 0 "^Karunel $escaped\$" "${no_display[@]}" "$karunel" --version
expect "-v prints it too" 0 "^Karunel $escaped\$" "${no_display[@]}" "$karunel" -v
expect "--help prints the usage" 0 '^Usage: .*Karunel \[options\] \[reading\]$' "${no_display[@]}" "$karunel" --help
expect "-h prints it too" 0 '^  reading +A saved reading' "${no_display[@]}" "$karunel" -h
expect "Qt's own options stand beside them" 0 "^Karunel $escaped\$" \
    "${no_display[@]}" "$karunel" -reverse -platform xcb --version
# Without a display, and with no platform named, every start that would open windows says so
# in one line and ends with status 1, before Qt is asked for one (which would abort). Qt's
# -reverse is one word, not -r -e -v ...: it too goes on towards the windows, with no version
# printed.
session_line='^Karunel needs a graphical session \(X11 or Wayland\): neither DISPLAY nor WAYLAND_DISPLAY is set\.$'
for arguments in "" "-reverse" "-style Fusion" "-session 1234" "-nograb -sync" "reading.bsr" "-reverse reading.bsr"; do
    # shellcheck disable=SC2086 # the words of each case are its arguments
    out=$("${no_display[@]}" "$karunel" $arguments 2>&1)
    rc=$?
    if [ "$rc" -eq 1 ] && [ "$(wc -l <<<"$out")" -eq 1 ] && grep -qE "$session_line" <<<"$out"; then
        echo "PASS   : without a display, 'Karunel $arguments' says it needs a graphical session"
    else
        echo "FAIL!  : without a display, 'Karunel $arguments' says it needs a graphical session (status $rc, output: $out)"
        failed=1
    fi
done
expect "an unknown option fails with status 1" 1 "Unknown option 'no-such-option'" \
    env QT_QPA_PLATFORM=offscreen "$karunel" --no-such-option
# The command line is judged before anything connects to a display.
expect "an unknown option fails without a display too" 1 "^Karunel: Unknown option 'bogus'\.\$" \
    "${no_display[@]}" "$karunel" --bogus
expect "and is followed by the usage line" 1 '^Usage: .*Karunel \[options\] \[reading\]$' \
    "${no_display[@]}" "$karunel" -platform xcb --bogus
expect "a missing value is refused there as well" 1 "^Karunel: Missing value after '-platform'\.\$" \
    "${no_display[@]}" "$karunel" -platform
expect "--help-all lists Qt's options without a display" 0 '^  --platform <platformName' \
    "${no_display[@]}" "$karunel" --help-all
exit $failed
