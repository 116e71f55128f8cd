#!/usr/bin/env bash
# Kills the game at random moments of real play: whatever it had stored is there at the next launch.
# A second argument sets the number of kills.
set -euo pipefail
playtest=$1/playtest
kills=${2:-6}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The high score, the best streak, the tutorial's flag and the first unlocks: play never lowers these.
report='print slot.1 slot.3 slot.4 slot.8 slot.9 slot.10 slot.11 slot.12 slot.13'
cat >"$work/script" <<END
start 2
repeat 100
escape
$report
tap @startButton
until toRim < 60 within 12
down 1 0.5,0.5
wait 0.4
up 1
repeat 12
wait 0.5
$report
end
end
END
mkfifo "$work/reports"

for kill in $(seq "$kills"); do
    home=$work/home$((kill / 10))
    "$playtest" --seed "$kill" --home "$home" "$work/script" >"$work/reports" &
    {
        for _ in $(seq $((RANDOM % 300))); do read -r line && echo "$line"; done
        sleep "0.0$((RANDOM % 10))$((RANDOM % 10))"
        kill -KILL $!
        cat
        wait $! || true
    } <"$work/reports" >"$work/seen" 2>"$work/notices"

    { sed 's/\(.*\)=/expect \1 >= /' "$work/seen" && echo 'expect errors == 0'; } | "$playtest" --home "$home" -
done
