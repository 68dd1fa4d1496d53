#!/usr/bin/env bash
# Plays the real game in a window on a virtual display, from a fresh data folder to the first battle, with real clicks.
# Usage: first-battle.sh PATH/TO/gorvane
set -euo pipefail
game=${1:?Name the gorvane program}
[[ -n ${GORVANE_XVFB:-} ]] || GORVANE_XVFB=1 exec xvfb-run -a -s '-screen 0 540x960x24' "$0" "$@"

folder=$(mktemp -d)
log=$folder/log
touch "$log"
LC_ALL=C.UTF-8 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$game" --data-dir "$folder/data" --size 540x960 &>"$log" &
pid=$!
trap 'kill $pid 2>/dev/null && wait $pid; rm -rf "$folder"' EXIT

fail() {
    cat "$log" >&2
    echo "first-battle: $1" >&2
    exit 1
}

# Takes design units from the centre of the screen, y up, as gorvane-drive's `tree` prints them.
tap() {
    xdotool mousemove $((270 + $1 * 3 / 4)) $((480 - $2 * 3 / 4)) sleep 0.1 mousedown 1 sleep 0.1 mouseup 1 sleep 0.2
}

# until_logged TEXT [COMMAND...] repeats the command until the game has logged the text.
until_logged() {
    local text=$1 deadline=$((SECONDS + 90))
    shift
    until grep -q "$text" "$log"; do
        kill -0 $pid 2>/dev/null || fail "the game ended before it logged '$text'"
        ((SECONDS < deadline)) || fail "the game never logged '$text'"
        "$@"
        sleep 0.5
    done
}

accept_terms() {
    sleep 1
    tap -250 84
    tap -250 -36
    tap 0 -158
}

choose_name() {
    sleep 1
    tap 0 -75
    xdotool type Tester
    tap 0 -225
}

until_logged 'The first frame is drawn'
xdotool search --sync --name '^Gorvane$' windowfocus
until_logged 'Opening PopupPrivacyPolicy' tap 0 -382
until_logged 'Opening PopupGenerateName' accept_terms
choose_name
# Skip, for the opening story; the same spot starts the game from the title page.
until_logged 'Opening HUDMain' tap 270 580
until_logged 'The server has counted' tap 0 -300

kill $pid
wait $pid || fail "the game did not quit cleanly"
! grep -q '^\[error\]' "$log" || fail "the game logged an error"
echo "first-battle: the first battle was fought"
