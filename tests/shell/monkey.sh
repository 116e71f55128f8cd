#!/usr/bin/env bash
# One short soak from each opening.
exec "$(dirname "$0")/../../tools/soak.sh" "$1" 1 5 40 1
