#!/usr/bin/env bash
# Installs the Debian packages that Karunel needs, only those that are missing, as root or
# through sudo:
#   install-deps.sh run     [PACKAGE...]   building and running the program (scripts/run.sh)
#   install-deps.sh package [PACKAGE...]   that, and what builds its Debian package (scripts/package.sh)
#   install-deps.sh test    [PACKAGE...]   all that, and the tools of the tests (scripts/test.sh)
#   install-deps.sh screenshots [PACKAGE...] running it, and what takes the screenshots in docs/
#                                          (tools/screenshots.sh)
set -euo pipefail

# Building the program: the compiler, CMake and Qt's development files and tools, the
# translation tools among them.
build_packages=(
    g++ make cmake pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools libfontconfig-dev
)
# Running it. Qt's X11 platform plugin and its JPEG reader come with libqt6gui6, which
# qt6-base-dev brings, and its Wayland plugin with qt6-wayland; the fonts are those the
# program's own font names are mapped to, and one that draws Devanagari for the Hindi
# translation.
runtime_packages=(
    qt6-wayland fonts-dejavu-core fonts-noto-ui-core
)
# Packing it: dpkg-shlibdeps finds the library packages the program depends on, and CPack
# asks file(1) which of the packed files are programs.
package_packages=(
    dpkg-dev file
)
# Testing it: GoogleTest, the sanitizers' and fuzzer's runtime, the static checks, a private
# X server with a window manager, two headless Wayland compositors (weston; sway, which draws
# frames and hands out activation tokens), the desktop-file, AppStream and MIME validators,
# and what builds and checks the Debian package and its manual page.
test_packages=(
    libgtest-dev
    clang libclang-rt-14-dev clang-format clang-tidy clazy cppcheck valgrind
    xvfb xauth x11-utils xclip xdotool openbox poppler-utils
    weston sway
    desktop-file-utils appstream shared-mime-info libxml2-utils
    lintian mandoc groff-base man-db
    libx11-dev libxdamage-dev
)

# Taking the screenshots: a private X server with a window manager, what clicks and types,
# what grabs a window (ImageMagick's import) and turns PDF pages into pictures, a calculator
# for the coordinates at other scales, and a stopped clock.
screenshot_packages=(
    xvfb xauth openbox xdotool imagemagick bc poppler-utils faketime
)

mode=${1:-}
case $mode in
run) packages=("${build_packages[@]}" "${runtime_packages[@]}") ;;
package) packages=("${build_packages[@]}" "${runtime_packages[@]}" "${package_packages[@]}") ;;
test) packages=("${build_packages[@]}" "${runtime_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
screenshots) packages=("${build_packages[@]}" "${runtime_packages[@]}" "${screenshot_packages[@]}") ;;
*)
    echo "usage: $0 run|package|test|screenshots [PACKAGE...]" >&2
    exit 2
    ;;
esac
shift
packages+=("$@")

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null || true)
    [ "$status" = installed ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_=()
[ "$(id -u)" -eq 0 ] || sudo_=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_[@]}" apt-get update
DEBIAN_FRONTEND=noninteractive "${sudo_[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
