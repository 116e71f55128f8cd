#!/usr/bin/env bash
# With no display the game says so in one line and fails, rather than running unseen.
set -u
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT

output=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$home" XDG_DATA_HOME="$home" \
    XDG_RUNTIME_DIR="$home" timeout 20 "$1/rimshot" 2>&1)
code=$?
echo "exit $code: $output"
[ $code = 1 ] && [ "$output" = "Rimshot cannot run: there is no display to open a window on" ]
