#!/usr/bin/env bash
# An installed game has its desktop entry and icon, and finds its sounds and songs in its own prefix.
set -eu
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$1/.." --prefix "$prefix" >/dev/null
test -x "$prefix/bin/rimshot"
test -s "$prefix/lib/rimshot/video.so"
test -s "$prefix/share/icons/hicolor/scalable/apps/rimshot.svg"
test -s "$prefix/share/rimshot/privacy.html"
grep -qF "Exec=\"$prefix/bin/rimshot\"" "$prefix/share/applications/rimshot.desktop"

# playtest looks for files just as the game does, and needs no display.
cp "$1/playtest" "$prefix/bin"
printf 'slot 4 1\nstart 2\ntap @startButton\nwait 3\nexpect errors == 0\n' |
    "$prefix/bin/playtest" --sound "$prefix/mix.wav" -

# The settings' privacy button opens the page that ships with the game.
printf 'slot 4 1\nstart 2\ntap @helpButton\ntap @privacyButton\n' | "$prefix/bin/playtest" --log - 2>&1 |
    grep -qF "Opening $prefix/share/rimshot/privacy.html"
