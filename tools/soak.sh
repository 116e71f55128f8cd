#!/usr/bin/env bash
# Lets the monkey loose once for each seed. It must cause no crash and no error line, and from wherever it ends
# up the game must restart and a dunk be made. The script of a seed that fails is kept.
#
#   tools/soak.sh PROGRAMS [FIRST_SEED LAST_SEED [SECONDS [JOBS]]]
set -euo pipefail
playtest=${1:?usage: soak.sh PROGRAMS [FIRST_SEED LAST_SEED [SECONDS [JOBS]]]}/playtest
first=${2:-1} last=${3:-50} seconds=${4:-300} jobs=${5:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}
kept=$(mktemp -d -t rimshot-soak-XXXXXX)

jump='tap @startButton
until toRim < 60 within 12
down 1 0.5,0.5
wait 0.4
up 1'

streak_100() {
    printf 'slot %s\n' '4 1' '3 100' '30 100'
    printf 'slot %s 2\n' {8..28}
}

# The seeds take turns: a fresh install, everything unlocked, the replay, the park, and in mid-air.
opening() {
    case $(($1 % 5)) in
        0) echo 'start 0' ;;
        1) streak_100 && echo 'start 2' ;;
        2) printf '%s\n' 'slot 4 1' 'start 2' "$jump" 'wait 5' 'tap @replayButton' ;;
        3) printf '%s\n' 'slot 4 1' 'start 3' ;;
        4) streak_100 && printf '%s\n' 'start 2' "$jump" ;;
    esac
}

soak() {
    local script=$kept/$1.play
    printf '%s\n' "$(opening "$1")" "monkey $seconds" escape 'expect timeScale == 1.2' "$jump" 'until hang != none within 15' \
        'expect errors == 0' >"$script"
    # A small screen, since the monkey also films.
    local command=("$playtest" --seed "$1" --size 480x270 "$script") output
    if output=$("${command[@]}" 2>&1); then
        rm "$script"
    else
        printf 'FAILED: %s\n%s\n' "${command[*]}" "$output"
    fi
}

for seed in $(seq "$first" "$last"); do
    if ((seed - first >= jobs)); then wait -n; fi
    soak "$seed" &
done
wait

failed=$(find "$kept" -type f | wc -l)
echo "$failed of $((last - first + 1)) seeds failed"
((failed == 0)) && rmdir "$kept"
