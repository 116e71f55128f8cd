#!/usr/bin/env bash
# The game opens a real window, draws into it, and leaves cleanly on SIGTERM.
set -eu
home=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$home"' EXIT

eventually() {
    for _ in $(seq 300); do
        "$@" && return
        sleep 0.1
    done
    echo "never happened: $*"
    return 1
}
# The server keeps its screen in a file; an empty one holds only a few different pixels.
drawn() { [ "$(tail -c 3000000 "$home/Xvfb_screen0" | od -An -tx4 -w4 | sort -u | wc -l)" -gt 100 ]; }

Xvfb -displayfd 3 -screen 0 1280x720x24 -fbdir "$home" -noreset 3>"$home/display" 2>/dev/null &
eventually test -s "$home/display"
DISPLAY=":$(cat "$home/display")"
export DISPLAY

env -u WAYLAND_DISPLAY HOME="$home" XDG_DATA_HOME="$home" "$1/rimshot" &
game=$!
eventually xdotool search --name '^Rimshot$'
eventually drawn
kill -TERM $game
wait $game
