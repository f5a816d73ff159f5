#!/usr/bin/env bash
# The game in a real window under Xvfb, sitting still at the main menu: CPU
# over 10 s (share of one core), peak resident memory and threads. Give one or
# more game binaries to compare them in one run (default: the release build).
# Needs xvfb (tools/install-deps.sh) and a release build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
[ $# -gt 0 ] || set -- "$root/build/release/comic-career"
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing (tools/install-deps.sh)" >&2; exit 1; }
settle="${SETTLE_S:-12}"  # the loading screen takes about 8 s to reach the menu
hz="$(getconf CLK_TCK)"
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
for game in "$@"; do
  [ -x "$game" ] || { echo "no game binary at $game" >&2; exit 1; }
  data="$(mktemp -d)"
  xvfb-run -a -s "-screen 0 1280x1024x24" env SDL_AUDIODRIVER=dummy "$game" --data-dir "$data" >"$data/log" 2>&1 &
  runner=$!
  pid=""
  for _ in $(seq 50); do
    pid="$(pgrep -P "$runner" -f xvfb-run >/dev/null; pgrep -n -f "^$game --data-dir $data" || true)"
    [ -n "$pid" ] && break
    sleep 0.1
  done
  [ -n "$pid" ] || { echo "the game did not start: $game" >&2; kill "$runner"; exit 1; }
  sleep "$settle"
  t0="$(cpu_ticks "$pid")"
  sleep 10
  t1="$(cpu_ticks "$pid")"
  threads="$(ls "/proc/$pid/task" | wc -l)"
  peak="$(awk '/VmHWM/ {print int($2 / 1024)}' "/proc/$pid/status")"
  kill "$pid"
  wait "$runner" || true
  awk -v g="$game" -v a="$t0" -v b="$t1" -v hz="$hz" -v th="$threads" -v pk="$peak" 'BEGIN {
    printf "%s\n  still main menu: %.1f%% of a core over 10 s, peak memory %d MB, %d threads\n", g, (b - a) * 100 / hz / 10, pk, th }'
  rm -rf "$data"
done
