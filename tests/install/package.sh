#!/usr/bin/env bash
# Builds the Debian package with CPack, has lintian check it (any error fails), installs it
# into an empty root with dpkg and removes it again, and checks its files and dependencies:
#   package.sh BUILD_DIR VERSION
set -euo pipefail
build=$(realpath "$1")
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; exit 1; }
deb=$(echo "$work"/karunel_"${version}"_*.deb)
test -f "$deb"
echo "built $(basename "$deb")"

# Errors fail; warnings and notes are shown.
status=0
lintian --fail-on error --display-info --tag-display-limit 0 "$deb" >"$work/lintian.log" 2>&1 || status=$?
grep -v '^running with root privileges' "$work/lintian.log" || true
test "$status" -eq 0 || { echo "lintian found errors" >&2; exit 1; }

field() { dpkg-deb --field "$deb" "$1"; }
test "$(field Package)" = karunel
test "$(field Version)" = "$version"
test -n "$(field Maintainer)" && test -n "$(field Homepage)" && test -n "$(field Section)"

# The dependencies are the run-time library packages, each with a lowest version, and no
# development package; every library the program loads comes from one of them.
depends=$(field Depends)
echo "Depends: $depends"
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
    grep -qE "(^|, )${package//+/\\+} \(>= [^)]+\)(,|$)" <<<"$depends" || { echo "Depends lacks $package" >&2; exit 1; }
done
! grep -qE -- '-dev( |,|$)' <<<"$depends" || { echo "Depends names a development package" >&2; exit 1; }
# The fonts, and the Wayland plugin that makes the program a native Wayland client.
test "$(field Recommends)" = "fonts-dejavu-core, fonts-noto-ui-core, qt6-wayland"

# Installed into an empty root: everything lands below /usr.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-depends --install "$deb" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; exit 1; }
outside=$(dpkg --root="$root" --listfiles karunel | grep -vE '^/usr(/|$)|^/\.$' || true)
test -z "$outside" || { echo "installed outside /usr: $outside" >&2; exit 1; }
usr=$root/usr
id=org.example.Karunel
expected=(
    bin/Karunel
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/mime/packages/$id.xml
    share/icons/hicolor/16x16/apps/$id.png
    share/icons/hicolor/256x256/apps/$id.png
    share/icons/hicolor/scalable/apps/$id.svg
    share/man/man1/Karunel.1.gz
    share/doc/karunel/copyright
    share/doc/karunel/changelog.gz
)
for f in "${expected[@]}"; do
    test -s "$usr/$f" || { echo "the package lacks /usr/$f" >&2; exit 1; }
done
test -x "$usr/bin/Karunel"
test "$(stat -c %a "$usr/bin/Karunel")" = 755

# The packed program is stripped, carries no run path, and runs.
! readelf -S "$usr/bin/Karunel" | grep -qF '.symtab'
! readelf -d "$usr/bin/Karunel" | grep -qE 'R(UN)?PATH'
test "$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$usr/bin/Karunel" --version)" = "Karunel $version"
# The print module is where the program looks for it: in the folder its own folder names.
module_folder=$(strings -n 6 "$usr/bin/Karunel" | grep -oE '(\.\./)+lib(/[^/]+)*/karunel$' | head -n1)
test -n "$module_folder" && test -s "$usr/bin/$module_folder/karunel_print.so" \
    || { echo "the print module is not in the folder the program looks in ($module_folder)" >&2; exit 1; }
! readelf -d "$usr/bin/Karunel" | grep -qF libQt6PrintSupport \
    || { echo "the program links Qt's print support, which its module should bring" >&2; exit 1; }
# So is the Wayland frames module, in the folder layout Qt looks for plugins in.
frames_module=$usr/bin/$module_folder/plugins/wayland-graphics-integration-client/karunel_wayland_frames.so
test -s "$frames_module" || { echo "the Wayland frames module is not beside the print module" >&2; exit 1; }
owner_of() { # the package that holds a file, by the path dpkg knows it under
    { dpkg -S "$1" 2>/dev/null || dpkg -S "$(realpath "$1")"; } | head -n1 | cut -d: -f1
}
# Every library the program and its module name comes from a package that Depends names.
for binary in "$usr/bin/Karunel" "$usr/bin/$module_folder/karunel_print.so" "$frames_module"; do
    loaded=$(ldd "$binary")
    for soname in $(readelf -d "$binary" | grep -oP '\(NEEDED\).*\[\K[^]]+'); do
        # "name => path", or the dynamic loader's own line: "/path/name (address)".
        library=$(awk -v name="$soname" '$1 == name && $2 == "=>" { print $3 } $1 ~ ("/" name "$") { print $1 }' <<<"$loaded")
        owner=$(owner_of "$library")
        grep -qE "(^|, )${owner//+/\\+}( |,|$)" <<<"$depends" \
            || { echo "$soname comes from $owner, which Depends does not name" >&2; exit 1; }
    done
done

# Removing it leaves nothing behind.
dpkg --root="$root" --purge karunel >/dev/null
left=$(find "$usr" -mindepth 1 2>/dev/null || true)
test -z "$left" || { echo "left after removal: $left" >&2; exit 1; }
echo "package $(basename "$deb") is valid"
