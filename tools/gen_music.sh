#!/usr/bin/env bash
# Makes the built-in music packs: short tunes synthesised with sox and stored as
# OGG in "assets/Music packs/<pack>/<song>.ogg". Each pack's description
# ("assets/Music packs/NN_<pack>.json") lists its songs; the tunes below must
# carry the same names. Run from anywhere: tools/gen_music.sh
#
# A tune is a tempo, a melody instrument, a chord per bar, a bass note per bar
# and a melody written as "semitones:beats" (semitones from A4 = 440 Hz, "r" a
# rest). Every bar holds four beats.
set -euo pipefail
# (sox -R: the same random numbers every run, so the plucked notes and the
# files come out the same each time.)

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out_dir="$root/assets/Music packs"
rate=44100
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

command -v sox >/dev/null || { echo "sox is needed (apt-get install sox libsox-fmt-all)" >&2; exit 1; }

# Chord tones around middle C, as semitones from A4.
declare -A CHORD=(
  [C]="-9 -5 -2" [G]="-10 -7 -2" [Am]="-9 -5 0" [F]="-9 -4 0" [Em]="-10 -5 -2"
  [D]="-7 -3 0" [Dm]="-7 -4 0" [Bb]="-11 -7 -4" [A]="-8 -5 0"
)
declare -A BASS=(
  [C]=-21 [G]=-26 [Am]=-24 [F]=-28 [Em]=-29 [D]=-19 [Dm]=-19 [Bb]=-23 [A]=-24
)

seconds() {  # beats tempo -> seconds
  awk -v b="$1" -v t="$2" 'BEGIN { printf "%.6f", b * 60 / t }'
}

# tone FILE SECONDS INSTRUMENT SEMITONES...
tone() {
  local file=$1 dur=$2 inst=$3; shift 3
  local gens=() s
  for s in "$@"; do gens+=("$inst" "%$s"); done
  local release
  release=$(awk -v d="$dur" 'BEGIN { r = d * 0.35; if (r > 0.4) r = 0.4; printf "%.3f", r }')
  sox -R -n -r "$rate" -c 1 "$file" synth "$dur" "${gens[@]}" fade q 0.01 "$dur" "$release"
}

silence() {  # FILE SECONDS
  sox -R -n -r "$rate" -c 1 "$1" trim 0 "$2"
}

# song PACK NAME TEMPO INSTRUMENT "CHORDS" "MELODY"
song() {
  local pack=$1 name=$2 tempo=$3 inst=$4 chords=$5 melody=$6
  local dir="$work/$name" bar i=0 n part
  mkdir -p "$dir"
  bar=$(seconds 4 "$tempo")

  local pads=() basses=()
  for c in $chords; do
    i=$((i + 1))
    # shellcheck disable=SC2086
    tone "$dir/pad$i.wav" "$bar" triangle ${CHORD[$c]}
    tone "$dir/bass$i.wav" "$bar" pluck "${BASS[$c]}"
    pads+=("$dir/pad$i.wav")
    basses+=("$dir/bass$i.wav")
  done

  local notes=()
  n=0
  for part in $melody; do
    n=$((n + 1))
    local pitch=${part%%:*} beats=${part##*:} dur
    dur=$(seconds "$beats" "$tempo")
    if [ "$pitch" = r ]; then
      silence "$dir/m$n.wav" "$dur"
    else
      tone "$dir/m$n.wav" "$dur" "$inst" "$pitch"
    fi
    notes+=("$dir/m$n.wav")
  done

  sox "${pads[@]}" "$dir/pads.wav"
  sox "${basses[@]}" "$dir/bass.wav"
  sox "${notes[@]}" "$dir/melody.wav"

  mkdir -p "$out_dir/$pack"
  # Melody on top, a soft pad and bass below, a little room, fade in and out.
  # (The fade gets its stop position spelt out: this sox loses track of the
  # length after pad + reverb and would cut the tune short.)
  local total
  total=$(awk -v b="$bar" -v n="$i" 'BEGIN { printf "%.3f", b * n + 1.19 }')
  sox -R -m -v 0.7 "$dir/melody.wav" -v 0.3 "$dir/pads.wav" -v 0.45 "$dir/bass.wav" "$dir/mix.wav" \
    pad 0 1.2 gain -3 reverb 35 50 80 fade t 0.3 "$total" 1.5 norm -3
  sox -R "$dir/mix.wav" -C 2 "$out_dir/$pack/$name.ogg"
  printf '%s/%s.ogg  %ss\n' "$pack" "$name" "$(soxi -D "$out_dir/$pack/$name.ogg" | cut -c1-5)"
}

# Pack 1: bright tunes for the daytime.
song 晨光序曲 清晨的画板 120 pluck "C G Am F C G F C" \
  "7:1 5:1 3:1 -2:1  2:1.5 5:0.5 10:2  7:1 3:1 0:1 3:1  8:1.5 7:0.5 5:1 3:1
   3:1 7:1 10:1 7:1  5:1 2:1 -2:1 2:1  0:1 3:1 8:1 7:1  3:3 r:1"
song 晨光序曲 窗边的风 104 sine "G Em C D G Em D G" \
  "-2:2 2:1 5:1  7:2 5:1 2:1  3:1.5 2:0.5 -2:2  0:1 2:1 5:2
   10:2 7:1 5:1  7:1 5:1 2:2  0:1 -3:1 0:1 2:1  -2:3 r:1"
song 晨光序曲 第一话 128 pluck "F C Dm Bb F Bb C F" \
  "0:0.5 3:0.5 8:1 7:0.5 5:0.5 3:1  7:1 -2:0.5 3:0.5 7:2  5:0.5 8:0.5 12:1 8:1 5:1  5:1 1:1 -4:2
   0:0.5 3:0.5 8:1 12:1 8:1  10:1 5:1 1:1 5:1  7:1 10:0.5 7:0.5 3:1 -2:1  8:3 r:1"

# Pack 2: minor-key tunes for late nights at the desk.
song 夜色小调 深夜赶稿 112 pluck "Am F C G Am F G Am" \
  "0:1 3:1 7:1 3:1  8:1.5 7:0.5 3:2  7:1 3:1 -2:1 3:1  2:2 5:1 2:1
   12:1 10:1 7:1 3:1  5:1 3:1 0:1 -4:1  -2:1 2:1 5:1 2:1  0:3 r:1"
song 夜色小调 月光与墨水 88 sine "Dm Bb F A Bb Dm" \
  "5:2 8:1 12:1  10:2 8:1 5:1  3:1 5:1 8:2  7:2 4:1 0:1  5:1 1:1 -4:1 1:1  5:3 r:1"
song 夜色小调 截稿之后 108 triangle "Em C G D Em C D G" \
  "7:1 10:1 7:1 2:1  3:1.5 7:0.5 10:2  10:1 14:1 10:1 5:1  9:2 5:1 0:1
   7:0.5 10:0.5 14:1 10:1 7:1  3:1 7:1 3:1 -2:1  0:1 5:1 9:1 12:1  10:3 r:1"
