#!/usr/bin/env bash
# Runs the commands that README.md and CONTRIBUTING.md show, as they are written, so that a
# command that stops working fails CI:
#   run_commands.sh --check FILE...          every command block carries a mark (below)
#   run_commands.sh GROUP FILE...            runs the blocks marked for GROUP, in the order of
#                                            the files, each with bash -e -o pipefail in the
#                                            current folder; stops at the first that fails
#
# Every fenced block of shell commands (```sh) follows a mark on the line before it:
#   <!-- ci: GROUP -->            CI runs it in GROUP's fresh root (.ci/run says which)
#   <!-- ci: GROUP, starts -->    a command that starts Karunel and keeps it open: CI runs it on
#                                 Qt's offscreen platform until Karunel is up (its socket is
#                                 there), then ends it
#   <!-- not run by CI: WHY -->   CI cannot run it; WHY says why, for the reader as well
# A block without a mark, a mark of an unknown group or a shell block fenced another way
# (```bash, ```console ...) fails the check, so that no command is left out unseen.
set -uo pipefail

groups=(build package test)
usage() { echo "usage: $0 --check|GROUP FILE..." >&2; exit 2; }
[ $# -ge 2 ] || usage
want=$1
shift
case " --check ${groups[*]} " in *" $want "*) ;; *) usage ;; esac

# Lists the blocks: one record per block, "FILE<TAB>LINE<TAB>MARK", and the block's text in
# a file of its own, $blocks/N.
blocks=$(mktemp -d)
trap 'rm -rf "$blocks"' EXIT
count=0
problems=0
for file in "$@"; do
    [ -f "$file" ] || { echo "$0: no $file" >&2; exit 2; }
    line_no=0 previous='' in_block='' fence=''
    while IFS= read -r line || [ -n "$line" ]; do
        line_no=$((line_no + 1))
        if [ -n "$in_block" ]; then
            if [ "$line" = "$fence" ]; then
                in_block=''
            elif [ "$in_block" = sh ]; then
                printf '%s\n' "$line" >>"$blocks/$count"
            fi
            continue
        fi
        if [[ $line =~ ^(\`\`\`+|~~~+)(.*)$ ]]; then
            fence=${BASH_REMATCH[1]}
            language=${BASH_REMATCH[2]// /}
            case $language in
            sh)
                count=$((count + 1))
                in_block="sh"
                : >"$blocks/$count"
                if [[ $previous =~ ^'<!-- ci: '([a-z]+)(, starts)?' -->'$ ]]; then
                    mark="${BASH_REMATCH[1]}${BASH_REMATCH[2]:+ starts}"
                    case " ${groups[*]} " in
                    *" ${BASH_REMATCH[1]} "*) ;;
                    *) echo "$file:$line_no: the mark names no group of CI: $previous" >&2; problems=1 ;;
                    esac
                elif [[ $previous =~ ^'<!-- not run by CI: '.+' -->'$ ]]; then
                    mark=none
                else
                    echo "$file:$line_no: a command block without a mark on the line before it" >&2
                    problems=1
                    mark=none
                fi
                printf '%s\t%s\t%s\n' "$file" "$line_no" "$mark" >>"$blocks/index"
                ;;
            bash | shell | console | shell-session | zsh)
                echo "$file:$line_no: shell commands are fenced \`\`\`sh, so that CI finds them" >&2
                problems=1
                in_block=other
                ;;
            *) in_block=other ;;
            esac
        fi
        [ -n "$line" ] && previous=$line
    done <"$file"
    [ -z "$in_block" ] || { echo "$file: a fence is never closed" >&2; problems=1; }
done
[ "$problems" -eq 0 ] || exit 1
if [ "$want" = --check ]; then
    echo "run_commands: $count command blocks, each marked"
    exit 0
fi

# Where a running Karunel keeps its socket: the user's runtime folder, else its own in /tmp.
sockets=("/run/user/$(id -u)/Karunel.socket" "/tmp/karunel-$(id -u)/Karunel.socket")
socket_there() { for s in "${sockets[@]}"; do [ -S "$s" ] && return 0; done; return 1; }

# Runs a block that starts Karunel: up when its socket is there while the command still runs.
run_started() { # block file
    if socket_there; then
        echo "run_commands: a Karunel is running already" >&2
        return 1
    fi
    QT_QPA_PLATFORM=offscreen setsid bash -e -o pipefail "$1" </dev/null &
    local pid=$! waited=0
    # The first build takes minutes; a command that waits on something that never comes does
    # not keep CI waiting for ever.
    while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 1800 ]; do
        if socket_there; then
            echo "run_commands: Karunel is up after $waited s; ending it"
            kill -TERM -- "-$pid" 2>/dev/null
            wait "$pid" 2>/dev/null
            # Ended by a signal, it leaves its socket behind; the next start would take it
            # over, but this check would take it for a running Karunel.
            rm -f "${sockets[@]}"
            return 0
        fi
        sleep 1
        waited=$((waited + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill -TERM -- "-$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
        echo "run_commands: Karunel was not up after $waited s" >&2
        return 1
    fi
    wait "$pid"
    local status=$?
    echo "run_commands: the command ended (status $status) before Karunel was up" >&2
    return 1
}

n=0
while IFS=$'\t' read -r file line_no mark; do
    n=$((n + 1))
    case $mark in "$want" | "$want starts") ;; *) continue ;; esac
    echo "== docs: $file:$line_no"
    sed 's/^/   $ /' "$blocks/$n"
    from=$SECONDS
    if [ "$mark" = "$want starts" ]; then
        run_started "$blocks/$n"
    else
        bash -e -o pipefail "$blocks/$n" </dev/null
    fi
    status=$?
    if [ "$status" -ne 0 ]; then
        echo "run_commands: FAILED: the commands at $file:$line_no (status $status)" >&2
        exit 1
    fi
    echo "== docs: $file:$line_no passed in $((SECONDS - from)) s"
done <"$blocks/index"
