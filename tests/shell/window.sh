#!/usr/bin/env bash
# The game opens a real window, draws into it, and leaves cleanly on SIGTERM.
set -eu
source "$(dirname "$0")/../support/display.sh"

# The server keeps its screen in a file; an empty one holds only a few different pixels.
drawn() { [ "$(tail -c 3000000 "$home/Xvfb_screen0" | od -An -tx4 -w4 | sort -u | wc -l)" -gt 100 ]; }

HOME="$home" XDG_DATA_HOME="$home" "$1/rimshot" &
game=$!
eventually xdotool search --name '^Rimshot$'
eventually drawn
kill -TERM $game
wait $game
