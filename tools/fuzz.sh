#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, preset "fuzz") and runs each for a
# bounded time: tools/fuzz.sh [seconds per target, default 60] [name...].
# Seeds come from tests/fuzz/seeds/NAME/ and the folders listed, one
# repository-relative path a line, in tests/fuzz/NAME.seeds. The corpus a run
# grows stays in build/fuzz/corpus; what crashes lands in build/fuzz/artifacts.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-${FUZZ_SECONDS:-60}}"
shift || true
tools/install-deps.sh clang libclang-rt-14-dev
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$PWD/tools/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for src in tests/fuzz/*_fuzz.cpp; do
    [ -e "$src" ] || continue
    names+=("$(basename "$src" _fuzz.cpp)")
  done
fi

out=build/fuzz
mkdir -p "$out/artifacts"
failed=()
for name in "${names[@]}"; do
  corpus="$out/corpus/$name"
  mkdir -p "$corpus"
  seeds=()
  [ -d "tests/fuzz/seeds/$name" ] && seeds+=("tests/fuzz/seeds/$name")
  if [ -f "tests/fuzz/$name.seeds" ]; then
    while IFS= read -r dir; do
      case "$dir" in ''|'#'*) continue ;; esac
      if [ -e "$dir" ]; then seeds+=("$dir"); else echo "fuzz_$name: no seed folder $dir" >&2; fi
    done < "tests/fuzz/$name.seeds"
  fi
  log="$out/fuzz_$name.log"
  echo "fuzz_$name: ${seconds}s from ${#seeds[@]} seed folder(s)"
  if "$out/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
       -max_len="${FUZZ_MAX_LEN:-65536}" -print_final_stats=1 \
       -artifact_prefix="$out/artifacts/${name}-" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)' "$log" | sed "s/^/  /" || true
  else
    echo "fuzz_$name FAILED; the end of its log:" >&2
    tail -n 60 "$log" >&2
    failed+=("$name")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets that failed: ${failed[*]}" >&2
  exit 1
fi
