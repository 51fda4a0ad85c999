#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing Karunel need, and only
# those that are missing. Works as root or through sudo.
set -euo pipefail

packages=(
    g++ make cmake pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins qt6-image-formats-plugins
    fonts-dejavu-core fonts-lohit-deva
    libgtest-dev
    clang libclang-rt-14-dev clang-format clang-tidy clazy cppcheck valgrind
    xvfb xauth x11-utils xclip xdotool openbox poppler-utils
    desktop-file-utils appstream shared-mime-info libxml2-utils
)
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
