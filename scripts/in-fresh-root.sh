#!/usr/bin/env bash
# Runs a command as a newcomer would: as root on a minimal Debian 12 (debootstrap's minbase,
# nothing else installed), in a copy of this checkout. Needs root, debootstrap, unshare and
# chroot; the root's packages come from the Debian mirror that this machine's apt names.
#
#   in-fresh-root.sh [--root DIR] [--bare] [--put FILE]... [--] COMMAND
#
# COMMAND is a bash command line, run in /src (the checkout's tracked and new files, without
# .git and builds) or, with --bare, in /root with no checkout. --put copies a file into /put.
# --root makes the root in DIR (which must not exist) and leaves it there afterwards;
# otherwise it is made in a temporary folder and removed. When KARUNEL_BASE_ROOT names a
# tarball, the minimal root is unpacked from it, and debootstrapped into it first if it does
# not exist yet, so that several roots of one run cost one debootstrap.
set -euo pipefail

root= bare= puts=()
while [ $# -gt 0 ]; do
    case $1 in
    --root) root=$2; shift 2 ;;
    --bare) bare=1; shift ;;
    --put) puts+=("$(realpath "$2")"); shift 2 ;;
    --) shift; break ;;
    -*) echo "usage: $0 [--root DIR] [--bare] [--put FILE]... [--] COMMAND" >&2; exit 2 ;;
    *) break ;;
    esac
done
[ $# -gt 0 ] || { echo "usage: $0 [--root DIR] [--bare] [--put FILE]... [--] COMMAND" >&2; exit 2; }
[ "$(id -u)" -eq 0 ] || { echo "$0: making a root needs root" >&2; exit 2; }
command -v debootstrap >/dev/null || { echo "$0: needs debootstrap (apt-get install debootstrap)" >&2; exit 2; }
checkout=$(cd "$(dirname "$0")/.." && pwd)

# The mirrors that this machine's apt sources name for Debian 12 and its security updates,
# in either format of apt's sources.
apt_uri() { # suite
    local suite=$1
    cat /etc/apt/sources.list.d/*.sources 2>/dev/null |
        awk -v suite="$suite" '/^$/ { uri = ""; next } /^URIs:/ { uri = $2 }
            /^Suites:/ { for (i = 2; i <= NF; i++) if ($i == suite && uri != "") { print uri; exit } }' || true
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
        awk -v suite="$suite" '$1 == "deb" { for (i = 2; i <= NF; i++) if ($i == suite) { print $(i - 1); exit } }' || true
}
mirror=$(apt_uri bookworm | head -n1)
security=$(apt_uri bookworm-security | head -n1)
mirror=${mirror:-http://deb.debian.org/debian}
security=${security:-http://deb.debian.org/debian-security}

if [ -z "$root" ]; then
    temp_root=$(mktemp -d /var/tmp/karunel-root.XXXXXX)
    root=$temp_root/root
    trap 'rm -rf --one-file-system "$temp_root"' EXIT
elif [ -e "$root" ]; then
    echo "$0: $root exists already" >&2
    exit 2
fi
root=$(realpath -m "$root")
mkdir -p "$root"

started=$SECONDS
base=${KARUNEL_BASE_ROOT:-}
if [ -n "$base" ] && [ -s "$base" ]; then
    tar -xpf "$base" -C "$root"
else
    debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 \
        || { tail -n 20 "$root.debootstrap.log" >&2; exit 1; }
    rm -f "$root.debootstrap.log"
    # As an installed Debian 12 has them: the release, its updates and the security updates.
    printf '%s\n' "deb $mirror bookworm main" "deb $mirror bookworm-updates main" \
        "deb $security bookworm-security main" >"$root/etc/apt/sources.list"
    rm -rf "$root"/var/cache/apt/archives/*.deb "$root"/var/lib/apt/lists/*
    if [ -n "$base" ]; then
        mkdir -p "$(dirname "$base")"
        tar -cpf "$base.part" -C "$root" . && mv "$base.part" "$base"
    fi
fi
echo "in-fresh-root: a minimal Debian 12 root in $((SECONDS - started)) s: $(chroot "$root" dpkg-query -W -f='${db:Status-Status}\n' | grep -c '^installed$') packages"

if [ -z "$bare" ]; then
    mkdir "$root/src"
    (
        cd "$checkout"
        if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
            git ls-files --cached --others --exclude-standard -z |
                xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
                tar --null -T - -cf -
        else # an unpacked source archive
            tar --exclude=./.git --exclude='./build*' -cf - .
        fi
    ) | tar -xf - -C "$root/src"
    workdir=/src
else
    workdir=/root
fi
if [ ${#puts[@]} -gt 0 ]; then
    mkdir -p "$root/put" && cp -- "${puts[@]}" "$root/put/"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf" 2>/dev/null || true

# The root gets the kernel's file systems and a /run and /dev/shm of its own, in a mount
# namespace of its own, so that nothing is left mounted when the command ends.
export root workdir
before=$(chroot "$root" dpkg-query -W -f='${db:Status-Status}\n' | grep -c '^installed$')
status=0
unshare --mount --propagation private bash -c '
    set -e
    # The root is a mount point of its own, as / is on a machine, so that commands in it can
    # make mount namespaces of their own (unshare --mount) too.
    mount --bind "$root" "$root"
    mount -t proc proc "$root/proc"
    mount --rbind /sys "$root/sys"
    mount --rbind /dev "$root/dev"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount -t tmpfs -o mode=755 tmpfs "$root/run"
    exec chroot "$root" env -i HOME=/root TERM="${TERM:-dumb}" CI="${CI:-}" \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        bash -c "cd $workdir && $0" ' "$*" || status=$?
after=$(chroot "$root" dpkg-query -W -f='${db:Status-Status}\n' | grep -c '^installed$')
echo "in-fresh-root: the command ended with status $status in $((SECONDS - started)) s in all;" \
    "it installed $((after - before)) packages ($before before, $after after)"
exit $status
