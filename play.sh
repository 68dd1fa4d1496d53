#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game; --build-only just builds.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/setup.sh" play
[[ -f $root/build/release/build.ninja ]] || cmake -S "$root" --preset release

if [[ ${1:-} == --build-only ]]; then
    exec cmake --build "$root/build/release"
fi
cmake --build "$root/build/release" --target gorvane gorvane-server
exec "$root/build/release/bin/gorvane" "$@"
