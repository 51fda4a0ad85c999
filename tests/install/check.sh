#!/usr/bin/env bash
# Installs into a temporary prefix and checks what a desktop, man and dpkg need there:
#   check.sh BUILD_DIR VERSION
set -euo pipefail
build=$1
version=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
id=org.example.Karunel

test -x "$prefix/bin/Karunel"
desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
# Every language the program speaks names and describes it in the menu and the software centre.
for ts in "$(dirname "$0")"/../../translations/karunel_*.ts; do
    lang=$(basename "$ts" .ts)
    lang=${lang#karunel_}
    for key in Name GenericName Comment; do
        grep -q "^$key\[$lang\]=." "$share/applications/$id.desktop" || { echo "the desktop entry lacks $key[$lang]" >&2; exit 1; }
    done
    for element in name summary description/p; do
        test -n "$(xmllint --xpath "string(/component/$element[@xml:lang='$lang'])" "$share/metainfo/$id.metainfo.xml")" \
            || { echo "the AppStream data lacks $element in $lang" >&2; exit 1; }
    done
done
for size in 16 24 32 48 64 128 256; do
    test -s "$share/icons/hicolor/${size}x${size}/apps/$id.png"
done
xmllint --noout "$share/icons/hicolor/scalable/apps/$id.svg"

# The AppStream release is this version, dated as its CHANGELOG.md entry.
release=$(xmllint --xpath 'string(//releases/release[1]/@version)' "$share/metainfo/$id.metainfo.xml")
test "$release" = "$version"
date=$(xmllint --xpath 'string(//releases/release[1]/@date)' "$share/metainfo/$id.metainfo.xml")
grep -qxF "## [$version] - $date" "$(dirname "$0")/../../CHANGELOG.md"

# The file type: the database built from the entry knows .bsr files as Karunel readings, and
# only with the name in lower case, as the open command takes them ("cs": case-sensitive).
xmllint --noout "$share/mime/packages/$id.xml"
update-mime-database "$share/mime" 2>/dev/null
grep -qx '50:application/x-karunel-reading:\*\.bsr:cs' "$share/mime/globs2"
grep -q '^MimeType=application/x-karunel-reading;' "$share/applications/$id.desktop"

# The manual page renders without a warning from either formatter.
page=$share/man/man1/Karunel.1.gz
mandoc -T lint -W warning "$page"
test -z "$(zcat "$page" | groff -ww -z -man -Tutf8 2>&1)"
test -z "$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
zgrep -q "^\.TH KARUNEL 1 $date \"Karunel $version\"" "$page"

# The documentation a Debian package carries; the changelog's newest entry is this version.
test -s "$share/doc/karunel/copyright"
test "$(zcat "$share/doc/karunel/changelog.gz" | dpkg-parsechangelog -l - -S Version)" = "$version"
echo "installed tree is valid"
