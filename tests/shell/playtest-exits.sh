#!/usr/bin/env bash
# playtest's exit codes, and the line that it blames.
set -u
playtest="$1/playtest"
status=0

check() {  # exit code, text expected in the output, script, options...
    local output code
    output=$(printf '%b\n' "$3" | "$playtest" "${@:4}" - 2>&1)
    code=$?
    if [ "$code" != "$1" ] || [[ "$output" != *"$2"* ]]; then
        echo "FAILED: '$3' ${*:4} gave $code: $output"
        status=1
    fi
}

check 0 'slot.4=1' 'slot 4 1 # done\nstart 2\nexpect scene >= 2\nprint slot.4'
check 1 'line 2: expect scene < 2: saw scene=2' 'start 2\nexpect scene < 2'
check 1 'line 2' 'start 2\nuntil loads == 9 within 0.1'
check 1 'line 2' 'start 2\ntap @nothing'
check 2 'line 3' 'start 2\nexpect scene == 0\njump'
for line in 'wait' 'wait -1' 'wait 1 2' 'slot 32 1' 'down 4 0.5,0.5' 'tap 0.5' 'tap @rim(1,2' 'print luck' \
    'expect scene ~ 1' 'expect scene < two' 'expect tricks has "open' 'until scene == 2' 'move 1 0,0' 'repeat 2'; do
    check 2 'line 1' "$line"
done
check 2 'height' 'start 2' --size 1280
check 2 'usage' 'start 2' --fast
exit $status
