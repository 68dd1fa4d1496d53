# Plays the real game in a window on a virtual display with real clicks: the part that first-battle.sh and
# start-frames.sh share. Source it from a script that runs under xvfb-run with a screen at least the window's size,
# which `size` names (540x960 unless set before).

size=${size:-540x960}
width=${size%x*}
height=${size#*x}

folder=$(mktemp -d)
log=$folder/log
pid=
trap 'stop_game; rm -rf "$folder"' EXIT

# start_game GAME [VARIABLE=VALUE...] starts the game on the data folder that every start here shares.
start_game() {
    local game=$1
    shift
    : >"$log"
    env LC_ALL=C.UTF-8 SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$@" "$game" --data-dir "$folder/data" --size "$size" \
        &>"$log" &
    pid=$!
    until_logged 'The first frame is drawn'
    xdotool search --sync --name '^Gorvane$' windowfocus
}

# Returns whether the game quit cleanly.
stop_game() {
    [[ -n $pid ]] || return 0
    kill "$pid" 2>/dev/null
    wait "$pid"
    local status=$?
    pid=
    return $status
}

fail() {
    [[ ! -s $log ]] || cat "$log" >&2
    echo "$(basename "$0" .sh): $1" >&2
    exit 1
}

# Takes design units from the centre of the screen, y up, as gorvane-drive's `tree` prints them. The window is 720
# design units wide.
tap() {
    xdotool mousemove $((width / 2 + $1 * width / 720)) $((height / 2 - $2 * width / 720)) \
        sleep 0.1 mousedown 1 sleep 0.1 mouseup 1 sleep 0.2
}

# until_logged TEXT [COMMAND...] repeats the command until the game has logged the text.
until_logged() {
    local text=$1 deadline=$((SECONDS + 90))
    shift
    until grep -q "$text" "$log"; do
        kill -0 "$pid" 2>/dev/null || fail "the game ended before it logged '$text'"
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

# From the title page of a fresh data folder to the battle: the terms, the name and the story.
make_account() {
    until_logged 'Opening PopupPrivacyPolicy' tap 0 -382
    until_logged 'Opening PopupGenerateName' accept_terms
    choose_name
    # Skip, for the opening story; the same spot starts the game from the title page.
    until_logged 'Opening HUDMain' tap 270 580
}

# From the title page of a signed-in player to the battle.
tap_to_start() {
    until_logged 'Opening HUDMain' tap 270 580
}
