#!/usr/bin/env bash
# Plays the real game in a window on a virtual display, from a fresh data folder to the first battle, with real clicks.
# Usage: first-battle.sh PATH/TO/gorvane
set -euo pipefail
game=${1:?Name the gorvane program}
[[ -n ${GORVANE_XVFB:-} ]] || GORVANE_XVFB=1 exec xvfb-run -a -s '-screen 0 540x960x24' "$0" "$@"
source "$(dirname "$0")/window.sh"

start_game "$game"
make_account
until_logged 'The server has counted' tap 0 -300

stop_game || fail "the game did not quit cleanly"
! grep -q '^\[error\]' "$log" || fail "the game logged an error"
echo "first-battle: the first battle was fought"
