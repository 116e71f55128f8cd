#!/usr/bin/env bash
# Plays random jumps until each kind of scoring target has been hit, and writes those runs to
# tests/play/targets. It also prints how often each was hit, which is what to tune the layout by.
set -euo pipefail
cd "$(dirname "$0")/.."
attempts=${1:-160}
runs=$(mktemp -d)
trap 'rm -rf "$runs"' EXIT

# script | streak | name in the trick line | sound | the slot that it unlocks
targets='
fan|20|Fan Favourite|bang|
crowd|20|Crowd Surfer|pop|
bumper|20|Bumper|bumper|
spot|20|On the Spot|pop|
strike|35|Strike|strike|25
bean-bag|35|Bean Bag Hole|pop|
bell|35|Bell Ringer|launch|27
springboard|75|Springboard|bumper|
balloon|75|Balloon Bounce|bumper|
croquet|75|Croquet Goal|pop|26
wicket|75|Through the Wicket|pop|26
upper-deck|100|Upper Deck|pop|
cannon|100|Locked and Loaded|fuse|
dartboard|75|Ring$|dart|
leaving|75|Left the Building||'

# slot:streak, as in the score's table of unlocks.
unlocks='9:2 8:3 10:4 11:5 12:6 13:13 14:16 15:20 16:26 17:30 18:35 19:40 28:45 21:50 22:55 23:75 24:100'

jump() {  # streak, attempt
    RANDOM=$(($1 * 1000 + $2))
    printf 'slot 4 1\nslot 30 %s\n' "$1"
    for unlock in $unlocks; do
        [ "${unlock#*:}" -gt "$1" ] || echo "slot ${unlock%:*} 2"
    done
    printf 'start 2\ntap @startButton\nuntil toRim < %s within 12\n' $((55 + RANDOM % 45))
    printf 'down 1 0.5,0.5\nwait 0.%s\nup 1\nwait 0.9\n' $((10 + RANDOM % 60))
    printf 'down 1 0.25,0.5\nmove 1 0.%s,0.%s over 0.2\nup 1\n' $((10 + RANDOM % 30)) $((44 + RANDOM % 12))
}

for streak in $(cut -d'|' -f2 <<<"$targets" | sort -u); do
    for attempt in $(seq "$attempts"); do jump "$streak" "$attempt" >"$runs/$streak-$attempt"; done
done
find "$runs" -type f | xargs -P "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" -I{} sh -c \
    '{ cat {}; echo "wait 22"; echo "print tricks"; } | build/bin/playtest - | tr , "\n" >{}.tricks'

status=0
while IFS='|' read -r script streak name sound slot; do
    [ -n "$script" ] || continue
    mapfile -t hits < <(grep -l "$name" "$runs/$streak"-*.tricks | sort -V)
    echo "$script: ${#hits[@]} of $attempts runs at streak $streak"
    if [ ${#hits[@]} = 0 ]; then
        status=1
        continue
    fi
    name=$(grep -m1 "$name" "${hits[0]}" | sed 's/^[^A-Z]*//')
    {
        echo "# Written by tools/find-hits.sh."
        cat "${hits[0]%.tricks}"
        echo "until tricks has \"$name\" within 22"
        [ -z "$sound" ] || printf 'expect popUps > 0\nexpect sounds has %s\n' "$sound"
        [ -z "$slot" ] || echo "expect slot.$slot > 0"
        echo "expect errors == 0"
    } >"tests/play/targets/$script.play"
done <<<"$targets"
exit $status
