# shellcheck shell=bash
# The end-to-end tests' checks, sourced by each: a named check passes or fails, the totals
# close the run, and a wait gives a condition ten seconds to come true.
passed=0
failed=0
check() { # name, command...: passes when the command succeeds
    local name=$1
    shift
    if "$@"; then
        passed=$((passed + 1)); echo "PASS   : $name"
    else
        failed=$((failed + 1)); echo "FAIL!  : $name"
    fi
}
wait_until() { # command...: true as soon as it succeeds, false if it has not within ten seconds
    for _ in $(seq 100); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}
# The closing line, in the form test runners read, and the run's status.
finish_checks() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
}
