#!/usr/bin/env bash
# Builds the game and starts it. With --web, builds the web version and serves it: a phone on the same
# network can play it.
set -euo pipefail
cd "$(dirname "$0")"
if [ "${1:-}" = --web ]; then
    exec tools/web.sh serve "${@:2}"
fi
tools/build.sh rimshot
exec build/bin/rimshot
