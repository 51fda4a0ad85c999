#!/usr/bin/env bash
# Installs what is missing (the test tools too), then builds and tests Karunel four ways,
# headless:
#   1. the engine alone, without Qt;
#   2. everything with AddressSanitizer and UndefinedBehaviorSanitizer (leaks count);
#   3. the fuzz targets, each for a bounded time (clang's libFuzzer);
#   4. the normal build: every test, the end-to-end tests on a private X server and on
#      headless Wayland compositors, the installed tree, the Debian package and the static
#      checks. Its CTest summary closes
#      the output.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh test
jobs=$(nproc)

echo "== 1. The engine alone, without Qt"
cmake -S . -B build-engine -DCMAKE_BUILD_TYPE=Release -DKARUNEL_ENGINE_ONLY=ON -DBUILD_TESTING=ON
cmake --build build-engine -j"$jobs"
ctest --test-dir build-engine --output-on-failure

echo "== 2. Sanitized: AddressSanitizer, UndefinedBehaviorSanitizer, LeakSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKARUNEL_SANITIZE=ON -DBUILD_TESTING=ON
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    LSAN_OPTIONS=suppressions=$PWD/tests/sanitizers/lsan.supp \
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== 3. Fuzzing"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKARUNEL_FUZZ=ON -DBUILD_TESTING=ON
cmake --build build-fuzz -j"$jobs"
ctest --test-dir build-fuzz --output-on-failure -j"$jobs"
# What each target did: executions, new inputs found, speed.
grep -E '^[0-9]+/[0-9]+ Testing: |stat::(number_of_executed_units|new_units_added|average_exec_per_sec)' \
    build-fuzz/Testing/Temporary/LastTest.log | sed 's/^/   /'

echo "== 4. The program: all tests, end to end and static checks"
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
cmake --build build -j"$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j"$jobs"
