#!/usr/bin/env bash
# Installs into a temporary prefix and checks what a desktop needs there:
#   check.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share
id=org.example.Karunel

test -x "$prefix/bin/Karunel"
desktop-file-validate "$share/applications/$id.desktop"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml"
for size in 16 24 32 48 64 128 256; do
    test -s "$share/icons/hicolor/${size}x${size}/apps/$id.png"
done
xmllint --noout "$share/icons/hicolor/scalable/apps/$id.svg"

# The file type: the database built from the entry knows .bsr files as Karunel readings.
xmllint --noout "$share/mime/packages/$id.xml"
update-mime-database "$share/mime"
grep -q 'application/x-karunel-reading:\*\.bsr' "$share/mime/globs2"
grep -q '^MimeType=application/x-karunel-reading;' "$share/applications/$id.desktop"
echo "installed tree is valid"
