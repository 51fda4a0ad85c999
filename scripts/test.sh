#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test, headless.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release
cmake --build build -j"$(nproc)"
# The engine alone, configured without Qt, shows that it needs nothing but the standard library.
cmake -S . -B build-engine -DCMAKE_BUILD_TYPE=Release -DKARUNEL_ENGINE_ONLY=ON
cmake --build build-engine -j"$(nproc)"
ctest --test-dir build-engine --output-on-failure

export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
