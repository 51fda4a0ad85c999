#!/usr/bin/env bash
# Installs what building and packing Karunel needs, builds it without its tests and writes its
# Debian package, build/karunel_VERSION_ARCH.deb. A package that does not name the libraries
# it needs is a failure, not a warning.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh package
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build -j"$(nproc)"
rm -f build/karunel_*.deb
(cd build && cpack -G DEB)
debs=(build/karunel_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "package.sh: CPack wrote no package" >&2; exit 1; }
deb=${debs[0]}
# dpkg-shlibdeps names the library packages; without it CPack packs no dependencies at all.
depends=$(dpkg-deb --field "$deb" Depends)
for library in libqt6core6 libqt6gui6 libqt6widgets6; do
    grep -qE "(^|, )$library( |,|$)" <<<"$depends" || {
        echo "package.sh: $deb does not depend on $library (Depends: ${depends:-none})" >&2
        rm -f "$deb"
        exit 1
    }
done
echo "Wrote $deb"
echo "Depends: $depends"
echo "Recommends: $(dpkg-deb --field "$deb" Recommends)"
