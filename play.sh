#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/build.sh rimshot
exec build/bin/rimshot
