#!/usr/bin/env bash
# The version is written once, in project() of CMakeLists.txt; everything else takes it from
# the build. CHANGELOG.md names every release, and its newest one is this version.
#   one_version.sh SOURCE_DIR VERSION
set -euo pipefail
src=$1
version=$2
cd "$src"
v=${version//./\\.}
# Not followed by another digit: V is no match in V.1 or V5.
end='(?!\.?[0-9])'

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    mapfile -t files < <(git ls-files --cached --others --exclude-standard)
else
    mapfile -t files < <(find . -path './build*' -prune -o -path './.git' -prune -o -type f -print | sed 's|^\./||')
fi
sources=()
for f in "${files[@]}"; do
    [ -f "$f" ] && [ "$f" != CHANGELOG.md ] && sources+=("$f")
done

# Every way a version V is written: "V" or 'V', vV, version V, VERSION V, version="V",
# Karunel V, karunel_V, karunel (V), [V]. XML declarations are no versions of Karunel.
patterns=(
    "[\"']${v}[\"']"
    "(?<![A-Za-z])[vV]${v}${end}"
    "[Vv][Ee][Rr][Ss][Ii][Oo][Nn][ =:\"'(]*${v}${end}"
    "[Kk]arunel[ _(-]+${v}${end}"
    "\\[${v}\\]"
)
found=$(grep -InP "$(IFS='|'; echo "${patterns[*]}")" -- "${sources[@]}" | grep -vP '^[^:]+:[0-9]+:<\?xml version="1\.0"' || true)
expected="CMakeLists.txt:$(grep -nF "project(Karunel VERSION $version " CMakeLists.txt | cut -d: -f1):"
if [ "$(wc -l <<<"$found")" -ne 1 ] || [[ $found != "$expected"* ]]; then
    echo "the version $version is written outside project() in CMakeLists.txt:" >&2
    echo "$found" >&2
    exit 1
fi

newest=$(grep -oP '^## \[\K[0-9][^]]*(?=\] - [0-9]{4}-[0-9]{2}-[0-9]{2}$)' CHANGELOG.md | head -n1)
if [ "$newest" != "$version" ]; then
    echo "the newest release in CHANGELOG.md is '$newest', not $version" >&2
    exit 1
fi
echo "the version $version is written once, in CMakeLists.txt, and CHANGELOG.md's newest release is $version"
