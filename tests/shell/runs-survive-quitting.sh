#!/usr/bin/env bash
# Ten dunks in a row through the restart button: the streak and the high score they reach are there after
# quitting, at the next launch through the start-up screens.
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
play() { "$1/playtest" --home "$home" -; }

played=$(play "$1" <<'END'
slot 4 1
start 2
until state == grounded within 1
repeat 10
tap @startButton
until toRim < 70 within 6
down 1 0.5,0.5
wait 0.4
up 1
until hang != none within 8
wait 1
tap @restartButton
wait 0.1
end
expect streak == 10
print streak best
END
)
relaunched=$(play "$1" <<'END'
start 0
until scene == 2 within 9
wait 0.1
until state == grounded within 1
print streak best
END
)
echo "$played"
[[ $played == "streak=10"* ]] && [[ $played != *"best=0" ]]
diff <(echo "$played") <(echo "$relaunched")
