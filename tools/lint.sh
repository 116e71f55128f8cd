#!/usr/bin/env bash
# Checks the formatting of all code, and runs clang-tidy over the game and its tools as the desktop builds them
# (web/ folders are not part of that build). Needs a configured build/.
set -euo pipefail
cd "$(dirname "$0")/.."

find src tools tests -name '*.h' -o -name '*.cpp' | xargs clang-format --dry-run -Werror
find src tools -name '*.cpp' -not -path '*/web/*' | xargs -n 4 -P "${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}" clang-tidy -p build --quiet 2>&1 |
    { grep -v 'warnings\? generated' || true; }
echo "clang-format and clang-tidy are clean"
