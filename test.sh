#!/usr/bin/env bash
# Builds everything and runs every test. Arguments go to CTest: ./test.sh -R play
set -euo pipefail
cd "$(dirname "$0")"
tools/build.sh
exec ctest --test-dir build --output-on-failure --parallel "${CTEST_PARALLEL_LEVEL:-${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}}" "$@"
