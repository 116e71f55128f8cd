#!/usr/bin/env bash
# In a home that cannot be written the game has its old progress, plays on, and complains once.
set -euo pipefail
home=$(mktemp -d)
trap 'chmod -R u+w "$home"; rm -rf "$home"' EXIT
printf 'slot 4 1\nslot 30 7\n' | "$1/playtest" --home "$home" -
chmod -R a-w "$home"
before=$(cksum "$home"/*)

# Without its capabilities even root obeys the files' modes.
unprivileged=()
[ "$(id -u)" != 0 ] || unprivileged=(setpriv --bounding-set=-all --inh-caps=-all)
"${unprivileged[@]}" "$1/playtest" --home "$home" - <<'END'
start 2
tap @startButton
until toRim < 60 within 8
down 1 0.5,0.5
wait 0.4
up 1
until streak == 8 within 10
escape
expect slot.30 == 8
expect errors == 1
END
[ "$(cksum "$home"/*)" = "$before" ]
