#!/usr/bin/env bash
# Starts the real game in a window on a virtual display for a player who has an account, taps the title page, lets the
# battle run, and prints what the player waited through:
# - the longest frame and the most main-thread processor time of any frame from the opening of the top bar until the
#   battle has been running for five seconds, how many frames passed from the top bar to the main screen, and how
#   many atlas pages were made from the top bar on, which fails the run unless none was;
# - with --battle, the same for the frames of the battle after that, their draw calls (most, median, and the share of
#   frames over 20) and the game's resident memory at its peak.
# - with --title, instead, only the frames of the title page's first second on a fresh start, wall time and then the
#   main thread's, in their order, which is where a start that got slower shows first.
# Usage: start-frames.sh [--size WxH] [--veteran | --title] [--battle SECONDS] [--log FILE] PATH/TO/gorvane
# --veteran plays a level-200 account in chapter 6 with four link heroes, which meets its opening popups on the first
# start of the day, as a player does; otherwise the account is new and made by clicks at 540x960. --log keeps the
# game's log in FILE.
set -euo pipefail
arguments=("$@")
size=540x960
veteran=
title=
battle_seconds=0
kept_log=
while [[ ${1:-} == --* ]]; do
    case $1 in
    --size) size=${2:?Name the size, such as 720x1280} && shift 2 ;;
    --veteran) veteran=1 && shift ;;
    --title) title=1 && shift ;;
    --battle) battle_seconds=${2:?Name the seconds of battle} && shift 2 ;;
    --log) kept_log=${2:?Name the file} && shift 2 ;;
    *) echo "start-frames: unknown option $1" >&2 && exit 2 ;;
    esac
done
game=${1:?Name the gorvane program}
[[ $size =~ ^[0-9]+x[0-9]+$ ]] || { echo "start-frames: the size must be WIDTHxHEIGHT" >&2 && exit 2; }
[[ -n ${GORVANE_XVFB:-} ]] || GORVANE_XVFB=1 exec xvfb-run -a -s "-screen 0 ${size}x24" "$0" "${arguments[@]}"
source "$(dirname "$0")/window.sh"

# The title page stays over the battle for 1.5 s, and the first stage starts after that.
readonly seconds_after_start=5
readonly many_draw_calls=20

# The harness's server keeps the game clock that the real game then reads, so the account is made as of now.
make_veteran() {
    "$(dirname "$game")/gorvane-drive" --data-dir "$folder/data" --time "$(date +%s)" - >"$folder/drive.log" <<'EOF' ||
progress level 200 chapter 6 stage 1 tier 5 stats 300 skills 10
sign-in
link 41201 42101 43201 52201
wait 2
EOF
        { cat "$folder/drive.log" >&2 && fail "the veteran's account could not be made"; }
}

# The opening popups of the day take no back press: each one's close button is tapped, as a player would, until none
# has opened for a few seconds.
close_opening_popups() {
    local closed=0 quiet=0 opened
    while ((quiet < 6)); do
        mapfile -t opened < <(sed -n 's/.*Opening \(Popup[A-Za-z]*\)$/\1/p' "$log")
        if ((${#opened[@]} == closed)); then
            quiet=$((quiet + 1)) && sleep 0.5 && continue
        fi
        sleep 1
        case ${opened[closed]} in
        PopupAttendanceFirst) tap 318 504 ;;
        PopupAttendance) tap 323 484 ;;
        PopupTimingPackage) tap 308 366 ;;
        esac
        closed=$((closed + 1)) quiet=0
    done
}

# frames FROM [TO] prints "WALL MAIN CALLS" for each frame logged after the line numbered FROM, up to line TO.
frames() {
    sed -n "$1,${2:-\$}s/.*A frame took \([0-9]*\) ms, \([0-9]*\) ms of it on the main thread, in \([0-9]*\).*/\1 \2 \3/p" \
        "$log"
}

# most COLUMN reads frames and prints the largest value of that column.
most() {
    cut -d' ' -f"$1" | sort -n | tail -1
}

# The main loop runs a frame at most every 60th of a second, so a frame lasts at least that long.
readonly shortest_frame_ms=17

# lasting reads frames and prints how long they lasted together, in milliseconds.
lasting() {
    awk -v shortest=$shortest_frame_ms '{ t += ($1 > shortest ? $1 : shortest) } END { print t + 0 }'
}

# first_second reads frames and prints those that began within the first second.
first_second() {
    awk -v shortest=$shortest_frame_ms '{ if (t < 1000) print; t += ($1 > shortest ? $1 : shortest) }'
}

# Starts the game on a fresh data folder, lets its title page run for two seconds and prints the first second's frames.
title_frames() {
    start_game "$game" GORVANE_LOG_FRAMES_OVER=0
    until (($(frames 1 | lasting) >= 2000)); do
        kill -0 "$pid" 2>/dev/null || fail "the game ended on its title page"
        sleep 0.2
    done
    stop_game || fail "the game did not quit cleanly"
    ! grep -q '^\[error\]' "$log" || fail "the game logged an error"
    local first
    first=$(frames 1 | first_second)
    echo "start-frames: the title page's first second took $(wc -l <<<"$first") frames"
    echo "start-frames: wall $(cut -d' ' -f1 <<<"$first" | paste -sd' ')"
    echo "start-frames: main thread $(cut -d' ' -f2 <<<"$first" | paste -sd' ')"
}

if [[ -n $title ]]; then
    [[ -z $veteran ]] || { echo "start-frames: --title starts afresh, not as a veteran" >&2 && exit 2; }
    title_frames
    [[ -z $kept_log ]] || cp "$log" "$kept_log"
    exit 0
fi

if [[ -n $veteran ]]; then
    make_veteran
else
    start_game "$game"
    make_account
    stop_game || fail "the game did not quit cleanly"
fi

start_game "$game" GORVANE_LOG_FRAMES_OVER=0
tap_to_start
sleep $seconds_after_start
[[ -z $veteran ]] || close_opening_popups
battle_from=$(wc -l <"$log")
sleep "$battle_seconds"
peak_kb=$(sed -n 's/^VmHWM:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$pid/status")
stop_game || fail "the game did not quit cleanly"
[[ -z $kept_log ]] || cp "$log" "$kept_log"
! grep -q '^\[error\]' "$log" || fail "the game logged an error"

top_bar=$(grep -n -m1 'Opening HUDTop' "$log" | cut -d: -f1)
main_screen=$(grep -n -m1 'Opening HUDMain' "$log" | cut -d: -f1)
[[ -n $top_bar && -n $main_screen ]] || fail "the game did not log the opening of its top bar and main screen"
start=$(frames "$top_bar" "$battle_from")
[[ -n $start ]] || fail "the game logged no frames"
echo "start-frames: the longest frame took $(most 1 <<<"$start") ms;" \
    "the busiest took $(most 2 <<<"$start") ms on the main thread"
echo "start-frames: $(frames "$top_bar" "$main_screen" | wc -l) frames passed from the top bar to the main screen"
# Making a page holds a frame up, so the title page makes them all before the player goes on; one made later fails the
# run, once every figure has been printed.
pages_after_title=$(sed -n "$top_bar,\$p" "$log" | grep -c 'Making an atlas page' || true)
echo "start-frames: $pages_after_title atlas pages were made from the top bar on"

if ((battle_seconds > 0)); then
    battle=$(frames "$((battle_from + 1))")
    [[ -n $battle ]] || fail "the game logged no frames in battle"
    echo "start-frames: in battle the longest frame took $(most 1 <<<"$battle") ms;" \
        "the busiest took $(most 2 <<<"$battle") ms on the main thread"
    # Frames that leave the last one on screen send nothing, and are left out.
    calls=$(cut -d' ' -f3 <<<"$battle" | awk '$1 > 0' | sort -n)
    count=$(wc -l <<<"$calls")
    echo "start-frames: in battle $count frames were drawn in at most $(tail -1 <<<"$calls") calls," \
        "$(sed -n "$(((count + 1) / 2))p" <<<"$calls") in the median frame," \
        "more than $many_draw_calls in $(awk -v many=$many_draw_calls '$1 > many' <<<"$calls" | wc -l) of them"
    echo "start-frames: resident memory peaked at $((peak_kb / 1024)) MB"
fi
((pages_after_title == 0)) || { echo "start-frames: an atlas page was made after the title page" >&2 && exit 1; }
