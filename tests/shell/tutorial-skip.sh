#!/usr/bin/env bash
# Skipping at any step gives a normal court, and neither that nor finishing leaves a tutorial for the next launch.
set -euo pipefail
homes=$(mktemp -d)
trap 'rm -rf "$homes"' EXIT
programs=$1
lessons=$(dirname "$0")/../play/tutorial/first-launch.play
normal_court='until tutorial == 0 within 0.1
tap @startButton
until state == running within 2
expect errors == 0'

# Plays standard input in a new home, and launches again.
play_and_relaunch() {
    local home=$homes/$1
    mkdir "$home"
    "$programs/playtest" --home "$home" -
    printf 'start 2\n%s\n' "$normal_court" | "$programs/playtest" --home "$home" -
}

play_and_relaunch finished <"$lessons"
for step in 1 2 3 4 5 6 10 11 13 14 15 16; do
    echo "step $step"
    {
        sed "/^until tutorial == $step /q" "$lessons"
        if [ $step = 5 ]; then echo 'up 1'; fi
        printf 'tap @skipTutorial\n%s\n' "$normal_court"
    } | play_and_relaunch $step
done
