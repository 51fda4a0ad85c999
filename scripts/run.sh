#!/usr/bin/env bash
# Installs what building and running Karunel needs (no test tools), builds it without its
# tests and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build --target Karunel -j"$(nproc)"
exec build/Karunel "$@"
