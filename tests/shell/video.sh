#!/usr/bin/env bash
# The video menu, end to end: what it films decodes, has the right length and shows no controls, and a
# restart, a quit or a kill in the middle leaves a file that plays.
set -euo pipefail
playtest="$1/playtest"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A replay of about 1.5 s, on the video menu.
open_menu='slot 4 1
start 2
tap @startButton
until samples >= 160 within 4
tap @replayButton
tap @videoButton'
film='tap @videoStart
tap @videoSkip
until video == recording within 1'

play() { "$playtest" --size 320x180 --home "$work/$1" - <<<"$open_menu"$'\n'"$2"; }
pictures() { ffmpeg -v error -xerror -i "$work/$1"/videos/*.mp4 -vsync passthrough -f framecrc - | grep -c '^0,'; }
between() { (($2 <= $1 && $1 <= $3)) || { echo "$4: $1 is not within $2 to $3"; exit 1; }; }

play whole "
tap @videoClose
tap @playButton
until recorder == paused within 3
tap @videoButton
tap @videoStart
expect frame == 1             # it was on the last frame
expect shown.knob == 0
until video == recording within 4
wait 0.5
tap @videoScreen
expect video == paused
until shown.videoResume == 1 within 1
expect shown.knob == 1
tap @videoResume
until video == recording within 1
until shown.videoResume == 1 within 3
tap @videoResume              # on the last frame it pauses again
until shown.videoStop == 1 within 2
tap @videoStop
expect video == off
expect shown.videoSaved == 1
expect shown.restartButton == 1
expect errors == 0"
between "$(pictures whole)" 45 49 "pictures of the whole replay"
# The timeline is dark, and the floor that it would cover is bright.
darkest=$(ffmpeg -v error -i "$work"/whole/videos/*.mp4 -vf 'crop=40:8:200:168,scale=1:1' -pix_fmt gray -f rawvideo - |
    od -An -v -tu1 -w1 | sort -n | sed -n 1p)
between "$darkest" 100 255 "brightness where the timeline was"

play restart "$film
wait 0.5
tap @videoScreen
until shown.restartButton == 1 within 1
tap @restartButton
until video == off within 1"
between "$(pictures restart)" 15 19 "pictures before a restart"

play quit "$film
wait 0.5"
between "$(pictures quit)" 15 17 "pictures before quitting"

# The script blocks on a pipe that nobody reads, in the middle of the capture.
mkfifo "$work/stall.png"
"$playtest" --size 320x180 --home "$work/kill" - <<<"$open_menu
$film
wait 1.3
shot $work/filmed.png
shot $work/stall.png" &
until [ -e "$work/filmed.png" ]; do kill -0 $! && sleep 0.05 || exit 1; done
kill -9 $!
wait $! 2>/dev/null || true
between "$(pictures kill)" 18 40 "pictures before a kill"

mkdir "$work/blocked" && touch "$work/blocked/videos"
play blocked "
tap @videoStart
tap @videoSkip
until shown.videoProblemClose == 1 within 1
expect video == off
tap @videoProblemClose
tap @videoClose
tap @playButton
expect recorder == playing" 2>"$work/errors"
grep -q 'No video can be saved' "$work/errors"

# A videos folder that is a link to nothing says where it points.
mkdir "$work/dangling" && ln -s "$work/nowhere" "$work/dangling/videos"
play dangling "
tap @videoStart
tap @videoSkip
until shown.videoProblemClose == 1 within 1
expect video == off" 2>"$work/errors"
grep -q "videos is a link to $work/nowhere, which is not there" "$work/errors" || { cat "$work/errors" && exit 1; }

# A disk that fills up in the middle: the player is told, gets the controls back, and keeps what was filmed.
(
    trap '' XFSZ
    ulimit -f 64
    play full "
tap @videoStart
tap @videoSkip
until video == recording within 1
until shown.videoProblemClose == 1 within 3
expect video == off
expect shown.knob == 1
tap @videoProblemClose
tap @videoClose
tap @playButton
expect recorder == playing" 2>"$work/errors"
)
grep -q 'The video was cut short' "$work/errors"
between "$(pictures full)" 3 40 "pictures before the disk was full"
