#!/usr/bin/env bash
# The game in a real window under Xvfb, sitting still: the window benchmark
# (10 s of the main menu and 10 s of the hub, against the loop that draws
# every frame), each run in a process of its own. Game binaries given on the
# command line (an older build, say) are measured too at the main menu, from
# outside: CPU over 10 s, peak memory, threads.
# Needs xvfb (tools/install-deps.sh xvfb xauth) and a release build.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${BUILD:-$root/build/release}"
command -v xvfb-run >/dev/null || "$root/tools/install-deps.sh" xvfb xauth
export SDL_AUDIODRIVER=dummy
screen="-screen 0 1280x1024x24"

for filter in 'BM_StillScreens/' 'BM_StillScreensAlwaysDraw/'; do
  xvfb-run -a -s "$screen" "$build/bench/window_idle_bench" --benchmark_filter="$filter" 2>/dev/null | grep -E '^BM_'
done

hz="$(getconf CLK_TCK)"
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
for game in "$@"; do
  [ -x "$game" ] || { echo "no game binary at $game" >&2; exit 1; }
  data="$(mktemp -d)"
  xvfb-run -a -s "$screen" "$game" --data-dir "$data" >"$data/log" 2>&1 &
  runner=$!
  pid=""
  for _ in $(seq 50); do
    pid="$(pgrep -n -f "^$game --data-dir $data" || true)"
    [ -n "$pid" ] && break
    sleep 0.1
  done
  [ -n "$pid" ] || { echo "the game did not start: $game" >&2; kill "$runner"; exit 1; }
  sleep "${SETTLE_S:-12}"  # the loading screen takes about 8 s to reach the menu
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
