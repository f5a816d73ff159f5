#!/usr/bin/env bash
# Peak resident memory of the game drawing its first scene (headless, software
# rendering). Needs a release build: cmake --preset release && cmake --build build/release
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
game="${GAME:-$root/build/release/comic-career}"
[ -x "$game" ] || { echo "no game binary at $game (build the release preset first)" >&2; exit 1; }
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
export SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-offscreen}" SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
/usr/bin/time -v "$game" --screenshot /tmp/x.png --after 2000 \
  >"$out/stdout" 2>"$out/time" || { cat "$out/time" >&2; exit 1; }
kb="$(awk -F: '/Maximum resident set size/ {gsub(/ /, "", $2); print $2}' "$out/time")"
echo "peak resident memory at the first scene: $((kb / 1024)) MB ($kb kB; goal under 150 MB)"
[ "$kb" -lt $((150 * 1024)) ]
