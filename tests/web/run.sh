#!/usr/bin/env bash
# Runs the browser tests against what tools/web.sh built in build-web/site. Arguments go to node's test runner
# (tests/web/run.sh --test-name-pattern=replay); `tests/web/run.sh bench` prints the web figures instead,
# and `tests/web/run.sh soak ENGINE [MINUTES [SEED]]` plays at random and writes down the browser's memory.
#
# The drivers (playwright-core for chromium, puppeteer-core for firefox) are installed from the committed lockfile
# into a cache outside the build folders, once for each version of that lockfile, and linked in as node_modules.
# Neither downloads a browser: the tests drive Debian's. RIMSHOT_BROWSERS browsers play at once (3), and
# RIMSHOT_ENGINES=chromium,firefox,webkit picks the engines (all three).
set -euo pipefail
cd "$(dirname "$0")"

cache=${XDG_CACHE_HOME:-$HOME/.cache}/rimshot/web-tests/$(sha256sum package-lock.json | cut -c1-16)
if [ ! -f "$cache/installed" ]; then
    rm -rf "$cache"
    mkdir -p "$cache"
    cp package.json package-lock.json "$cache/"
    (cd "$cache" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error)
    touch "$cache/installed"
fi
[ -L node_modules ] || rm -rf node_modules
ln -sfn "$cache/node_modules" node_modules

[ -f ../../build-web/site/index.html ] || { echo "Nothing is built in build-web/site: run tools/web.sh" >&2; exit 1; }
if [ "${1:-}" = bench ]; then
    shift
    exec node ../../tools/web/bench.mjs "$@"
fi
if [ "${1:-}" = soak ]; then
    shift
    exec node ../../tools/web/soak.mjs "$@"
fi
# Each test file plays its engines one after another, in a browser of its own for each; software WebGL takes a core
# or two for each.
exec node --test --test-concurrency="${RIMSHOT_BROWSERS:-3}" "$@" ./*.test.mjs
