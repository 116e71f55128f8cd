#!/usr/bin/env bash
# A record killed on the result screen, as a phone ends the game: the next launch has it.
set -euo pipefail
playtest=$1/playtest
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkfifo "$home/cues"

"$playtest" --home "$home" - >"$home/cues" <<'END' &
slot 4 1
start 2
tap @startButton
until toRim < 60 within 8
down 1 0.5,0.5
wait 0.4
up 1
until streak == 1 within 10
wait 6
print score
wait 60
END
game=$!
read -r line <"$home/cues"
kill -KILL $game
wait $game 2>/dev/null || true
score=${line#score=}
echo "scored $score"
((score > 0))
printf 'expect slot.1 == %s\nexpect slot.3 == 1\n' "$score" | "$playtest" --home "$home" -
