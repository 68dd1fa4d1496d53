#!/usr/bin/env bash
# Starts the real game in a window on a virtual display for a player who has an account, taps the title page, and
# prints the longest frame and the most main-thread processor time of any frame, from the opening of the main screen
# until the battle has been running for a while.
# Usage: start-frames.sh PATH/TO/gorvane
set -euo pipefail
game=${1:?Name the gorvane program}
[[ -n ${GORVANE_XVFB:-} ]] || GORVANE_XVFB=1 exec xvfb-run -a -s '-screen 0 540x960x24' "$0" "$@"
source "$(dirname "$0")/window.sh"

# The title page stays over the battle for 1.5 s, and the first stage starts after that.
readonly seconds_in_battle=5

start_game "$game"
make_account
stop_game || fail "the game did not quit cleanly"

start_game "$game" GORVANE_LOG_FRAMES_OVER=0
tap_to_start
sleep $seconds_in_battle
stop_game || fail "the game did not quit cleanly"
! grep -q '^\[error\]' "$log" || fail "the game logged an error"

frames=$(sed -n '/Opening HUDTop/,$s/.*A frame took \([0-9]*\) ms, \([0-9]*\) ms.*/\1 \2/p' "$log")
[[ -n $frames ]] || fail "the game logged no frames"
longest=$(cut -d' ' -f1 <<<"$frames" | sort -n | tail -1)
busiest=$(cut -d' ' -f2 <<<"$frames" | sort -n | tail -1)
echo "start-frames: the longest frame took $longest ms; the busiest took $busiest ms on the main thread"
