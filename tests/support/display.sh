# For shell tests: makes the folder $home, starts a display of the test's own, and clears both up at the end.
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

Xvfb -displayfd 3 -screen 0 1280x720x24 -fbdir "$home" -noreset 3>"$home/display" 2>/dev/null &
eventually test -s "$home/display"
DISPLAY=":$(cat "$home/display")"
export DISPLAY
unset WAYLAND_DISPLAY
