#!/usr/bin/env bash
# Plays the monkey scenario with many seeds, a few processes at a time, and keeps the log of each that fails.
# Usage: tools/monkey.sh [MOVES [PROCESSES [FIRST_SEED]]]
# MOVES are shared out over the seeds; each seed plays half of its moves against a sound server and half against one
# that botches a request in ten. GORVANE_DRIVE picks the program (build/check/bin/gorvane-drive by default).
set -uo pipefail
cd "$(dirname "$0")/.."

moves=${1:-100000}
processes=${2:-4}
first=${3:-1}
drive=${GORVANE_DRIVE:-build/check/bin/gorvane-drive}
seeds=$((processes * 2))
half=$((moves / seeds / 2))
logs=$(mktemp -d -t monkey.XXXXXX)
[[ -x $drive ]] || { echo "monkey: build $drive first" >&2; exit 2; }

# play SEED: one seed's run, with its log kept in $logs.
play() {
    local seed=$1 start=$SECONDS
    sed -e "s/^monkey [0-9]* 1$/monkey $half $seed/" -e "s/^monkey [0-9]* 2 /monkey $half $((seed + 1000000)) /" \
        tests/scenarios/monkey.drive | "$drive" - >"$logs/$seed.log" 2>&1
    local status=$?
    echo "seed $seed: $((2 * half)) moves in $((SECONDS - start)) s, $([[ $status == 0 ]] && echo passed || echo FAILED)"
    [[ $status == 0 ]] && rm "$logs/$seed.log"
    return $status
}
export -f play
export half logs drive

start=$SECONDS
seq "$first" $((first + seeds - 1)) | xargs -P "$processes" -I{} bash -c 'play {}'
status=$?
echo "monkey: $((seeds * 2 * half)) moves over $seeds seeds in $((SECONDS - start)) s"
if [[ $status == 0 ]]; then
    rmdir "$logs"
else
    echo "monkey: the logs of the failed seeds are in $logs" >&2
fi
exit $status
