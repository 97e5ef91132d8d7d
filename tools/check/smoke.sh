#!/usr/bin/env bash
# Starts the game on the current display, as a new player would find it, and asks it to end. It passes when a window
# opened, the game kept running, and SIGTERM made it quit with success and without a word in its log.
set -euo pipefail

game=$1
scratch=$(mktemp -d)
pid=

clean_up() {
    [[ -z $pid ]] || kill -KILL "$pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
    cat "$scratch/log" >&2
    echo "smoke: $1" >&2
    exit 1
}

cd "$scratch" # the game must find its assets from anywhere
SDL_AUDIODRIVER=dummy "$game" --data-dir data 2>log &
pid=$!

timeout 30 xdotool search --sync --onlyvisible --name Zarnel >/dev/null || fail "no window opened"
sleep 2
kill -TERM "$pid" 2>/dev/null || fail "the game ended by itself"
timeout 10 tail --pid="$pid" --sleep-interval=0.1 --follow /dev/null || fail "the game ignored SIGTERM"
wait "$pid" || fail "the game quit with status $?"
pid=
[[ ! -s log ]] || fail "the game complained"
echo "smoke: the game started, and quit in good order"
