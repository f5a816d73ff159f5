#!/usr/bin/env bash
# Makes the game's sound effects with sox, stored as OGG under assets/Sounds/.
# Run from anywhere: tools/gen_sounds.sh
#
# PhoneRing: the phone's ring when an offer comes: two short trills of a
# two-tone bell, then a rest, so the clip loops into a steady ring until the
# player silences the phone.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out_dir="$root/assets/Sounds"
rate=44100
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

command -v sox >/dev/null || { echo "sox is needed (apt-get install sox libsox-fmt-all)" >&2; exit 1; }
mkdir -p "$out_dir"

# One trill: the two bell tones beating against each other, switched on and
# off twenty times a second by a square tremolo.
sox -R -n -r "$rate" -c 1 "$work/trill.wav" synth 0.4 sine 1320 sine 1760 remix 1,2 \
  tremolo 20 100 fade q 0.01 0.4 0.03
sox -R -n -r "$rate" -c 1 "$work/gap.wav" trim 0 0.2
sox -R -n -r "$rate" -c 1 "$work/rest.wav" trim 0 1.0
sox -R "$work/trill.wav" "$work/gap.wav" "$work/trill.wav" "$work/rest.wav" "$work/ring.wav" norm -6
sox -R "$work/ring.wav" -C 2 "$out_dir/PhoneRing.ogg"
printf 'Sounds/PhoneRing.ogg  %ss\n' "$(soxi -D "$out_dir/PhoneRing.ogg" | cut -c1-5)"
