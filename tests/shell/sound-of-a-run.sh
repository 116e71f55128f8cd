#!/usr/bin/env bash
# The sound of a whole run is written in step with it and never clips, and listening does not change the game.
set -euo pipefail
playtest="$1/playtest"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat > "$work/run.play" <<'END'
slot 4 1
slot 14 2
slot 30 20
start 2
wait 1
tap @startButton
wait 3
down 1 0.5,0.5
wait 0.4
up 1
wait 14
expect errors == 0
print score x.athlete z.athlete x.ball z.ball
END
diff <("$playtest" "$work/run.play") <("$playtest" --sound "$work/run.wav" "$work/run.play" || echo failed)

od -An -v -j44 -td2 -w4 "$work/run.wav" | awk '
    { for (side = 1; side <= 2; ++side) if ($side * $side > peak * peak) peak = $side }
    END {
        seconds = NR / 48000
        level = sqrt(peak * peak) / 32768
        print seconds " s, peak " level
        exit !(seconds > 18.4 && seconds < 18.7 && level > 0.5 && level < 0.95)
    }'
