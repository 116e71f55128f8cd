#!/usr/bin/env bash
# Builds everything and runs every test: the desktop build's under CTest, then the web version's in a browser.
# Arguments go to CTest, and then only the desktop's tests run: ./test.sh -R play
set -euo pipefail
cd "$(dirname "$0")"
tools/build.sh
ctest --test-dir build --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}" "$@"
[ $# -eq 0 ] || exit 0
tools/web.sh
tests/web/run.sh
