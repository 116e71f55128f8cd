#!/usr/bin/env bash
# The settings and the colours of all five outfit parts come back at the next launch.
set -euo pipefail
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
play() { "$programs/playtest" --home "$home" -; }
programs=$1
report='print bodyColour shirtColour shortsColour socksColour shoesColour slot.5 streakChoice'

fresh=$(printf 'slot 4 1\nslot 3 9\nstart 2\n%s\n' "$report" | play)
changed=$({
    printf 'start 2\ntap @outfitButton\nwait 0.3\n'
    offset=0
    for part in body shirt shorts socks shoes; do
        printf 'tap @%sButton\ntap @colourImage(0.0%d,0.1)\n' $part $((offset += 1))
    done
    printf 'tap @outfitDone\ntap @helpButton\nwait 0.3\ntap @musicSwitch\ntap @streakUp\n%s\n' "$report"
} | play)
relaunched=$(printf 'start 0\nuntil scene == 2 within 9\nwait 0.1\nexpect streak == 1\n%s\n' "$report" | play)

if grep -Fx "$fresh" <<<"$changed"; then
    echo "the values above did not change"
    exit 1
fi
diff <(echo "$changed") <(echo "$relaunched")
