#!/usr/bin/env bash
# Static checks of the project's own code, each failing on any finding:
#   check.sh format|clang-tidy|clazy|cppcheck SOURCE_DIR BUILD_DIR
set -euo pipefail
tool=$1
src=$2
build=$3
cd "$src"
program=(engine/*.cpp app/*.cpp ui/*.cpp main.cpp)

case $tool in
format)
    # Everything written in C++, tests and tools included, follows .clang-format.
    mapfile -t all < <(find engine app ui tests tools bench main.cpp -name '*.cpp' -o -name '*.h' | sort)
    clang-format --dry-run --Werror "${all[@]}"
    ;;
clang-tidy)
    # .clang-tidy holds the checks; every warning is an error there.
    run-clang-tidy -quiet -p "$build" -j "$(nproc)" "${program[@]/#/$src/}" >"$build/clang-tidy.log" 2>&1 \
        || { grep -E 'warning:|error:' "$build/clang-tidy.log"; exit 1; }
    ! grep -E '(warning|error):' "$build/clang-tidy.log"
    ;;
clazy)
    # The Qt-aware checks.
    found=0
    for f in "${program[@]}"; do
        out=$(clazy-standalone -p "$build" --checks=level0,level1 --header-filter="$src/(engine|app|ui)/" "$f" 2>&1) || found=1
        if grep -E '(warning|error):' <<<"$out"; then found=1; fi
    done
    exit $found
    ;;
cppcheck)
    cppcheck --enable=warning,style,performance,portability --std=c++20 --library=qt --error-exitcode=1 \
        --inline-suppr --quiet -I engine -I app -I ui --suppress=missingIncludeSystem engine app ui main.cpp
    ;;
*)
    echo "unknown check $tool" >&2
    exit 2
    ;;
esac
