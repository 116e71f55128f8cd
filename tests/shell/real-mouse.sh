#!/usr/bin/env bash
# A real window and real mouse events. The script only watches, and prints a line whenever it is the mouse's turn.
set -euo pipefail
source "$(dirname "$0")/../support/display.sh"
playtest=$1/playtest

cat >"$home/script" <<'END'
slot 4 1
start 2
wait 0.5
print x.startButton y.startButton

# Resized, out of focus, minimised.
repeat 3
until pointer == down within 20
print pointer
until pointer == up within 20
print pointer
end

# Stopped and continued.
until pointer == down within 20
wait 1
print pointer
until pointer == up within 20
escape
print loads

until toRim < 90 within 20
print toRim
until pointer == down within 1
wait 0.3
print power
until hang != none within 10
until streak == 1 within 3
# The record is stored as it is beaten, before the court is left.
expect slot.1 > 0
expect errors == 0
print score
END
mkfifo "$home/cues"
# A shell's background jobs would ignore SIGINT.
env --default-signal=INT "$playtest" --window --size 640x360 --home "$home" "$home/script" >"$home/cues" &
game=$!
exec 4<"$home/cues"
cue() { IFS='=' read -r _ value <&4 && value=${value%.*}; }

cue && start_x=$value
cue && start_y=$((360 - value))
window=$(xdotool search --name '^Rimshot')
press_on_court() { xdotool windowfocus --sync "$window" mousemove --window "$window" 560 200 mousedown 1; }

press_on_court && cue
xdotool windowsize --sync "$window" 480 270 mouseup 1 && cue
xdotool windowsize --sync "$window" 640 360

# These two must lift the button though it is still held.
press_on_court && cue
xdotool windowfocus "$(xdotool search --maxdepth 0 --name '')" && cue
xdotool mouseup 1

press_on_court && cue
xdotool windowunmap --sync "$window" && cue
xdotool windowmap --sync "$window" mouseup 1

kill -STOP $game
sleep 1
press_on_court
continued=$(date +%s%3N)
kill -CONT $game
cue
(($(date +%s%3N) - continued > 800)) || { echo "the game raced to make up for the stop" && exit 1; }
xdotool mouseup 1

cue
xdotool mousemove --window "$window" "$start_x" "$start_y" click 1
cue
press_on_court && cue
xdotool mouseup 1
cue

kill -INT $game
wait $game
printf 'expect slot.1 >= %s\nexpect slot.1 > 0\n' "$value" | "$playtest" --home "$home" -
