#!/usr/bin/env bash
# On a display where no driver can give OpenGL ES 3 the game says so in one line and fails.
set -u
source "$(dirname "$0")/../support/display.sh"

output=$(HOME="$home" XDG_DATA_HOME="$home" __EGL_VENDOR_LIBRARY_FILENAMES=/none.json LIBGL_DRIVERS_PATH=/none \
    timeout 20 "$1/rimshot" 2>&1)
code=$?
echo "exit $code: $output"
[ $code = 1 ] && [[ "$output" == "Rimshot cannot run: OpenGL ES 3 is not available: "* ]] &&
    [ "$(wc -l <<<"$output")" = 1 ]
