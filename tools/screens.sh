#!/bin/sh
# Writes a screenshot of every shell scene (and the hub's panels) as PNGs:
#   tools/screens.sh [out-dir] [build-dir]
# It walks the road test headless and saves a picture at each stop.
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$here/build/screens"}
build=${2:-"$here/build/debug"}
mkdir -p "$out"
out=$(cd "$out" && pwd)
cmake --build "$build" --target e2e_tests
SHELL_SHOTS_DIR="$out" SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$build/tests/e2e_tests" --gtest_filter='ShellRoad.*' > /dev/null
ls "$out"/*.png
