#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with the sanitizers and runs the tests; then builds the tests
# optimised and runs there those that play the game for many minutes (tests/CMakeLists.txt lists them).
# Options go to CTest: ./test.sh -R Tween
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh test
find . \( -name build -o -name '.?*' \) -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 64 -P "$(nproc)" clang-format --dry-run --Werror
[[ -f build/check/build.ninja ]] || cmake --preset check
cmake --build --preset check
ctest --preset check --parallel "$(nproc)" "$@"
[[ -f build/release-tests/build.ninja ]] || cmake --preset release-tests
cmake --build --preset release-tests --target game-tests
ctest --preset release-tests --label-regex '^long$' --parallel "$(nproc)" --no-tests=ignore "$@"
