#!/usr/bin/env bash
# Synthesises every sound clip of Homeward into assets/sounds/.
#
# All sounds are made from scratch with SoX (sine, triangle, square, sawtooth,
# plucked-string and noise generators, envelopes, filters and reverb). The two
# music loops are sequenced note by note from original tunes written for this
# game. Output: OGG Vorbis, mono, 44.1 kHz, peaks normalised to -3 dBFS.
#
# Usage: scripts/make-sounds.sh [OUTPUT_DIR]   (default: assets/sounds)
#
# The script is idempotent: it overwrites the clips it makes and nothing else,
# and SoX runs in repeatable mode, so a rerun yields byte-identical files.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
OUT=${1:-"$ROOT/assets/sounds"}
RATE=44100

# --- tools -------------------------------------------------------------------
if ! command -v sox >/dev/null 2>&1; then
  echo "make-sounds: installing sox" >&2
  if [ "$(id -u)" -eq 0 ]; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y sox libsox-fmt-base >&2 ||
      { apt-get update >&2 && DEBIAN_FRONTEND=noninteractive apt-get install -y sox libsox-fmt-base >&2; }
  else
    echo "make-sounds: sox is missing; run: sudo apt-get install -y sox libsox-fmt-base" >&2
    exit 1
  fi
fi
command -v awk >/dev/null 2>&1 || { echo "make-sounds: awk is required" >&2; exit 1; }

# OGG Vorbis when this SoX build can write it, WAV otherwise.
if sox -h 2>/dev/null | grep -A2 'AUDIO FILE FORMATS' | grep -qw vorbis; then
  EXT=ogg; ENC=(-C 5)
else
  echo "make-sounds: this SoX cannot write OGG Vorbis; writing WAV instead" >&2
  EXT=wav; ENC=(-e signed-integer -b 16)
fi

mkdir -p "$OUT"
TMP=$(mktemp -d)
trap 'rm -rf "$TMP"' EXIT

# -R: repeatable (fixed random seeds, no time stamps); -V1: errors only
# (MAKE_SOUNDS_VERBOSITY=2 shows SoX warnings such as clipping).
SOX=(sox -R "-V${MAKE_SOUNDS_VERBOSITY:-1}")
# Intermediate files: 32-bit float WAV, so headroom is never lost on the way.
F32=(-e floating-point -b 32)

# --- small helpers -----------------------------------------------------------

# semi NOTE -> semitones relative to A4 (e.g. C4 -> -9, F#5 -> 9, Bb2 -> -23)
semi() {
  local l=${1:0:1} rest=${1:1} base acc=0
  case $l in
    C) base=0 ;; D) base=2 ;; E) base=4 ;; F) base=5 ;;
    G) base=7 ;; A) base=9 ;; B) base=11 ;;
    *) echo "make-sounds: bad note '$1'" >&2; return 1 ;;
  esac
  case $rest in
    \#*) acc=1; rest=${rest:1} ;;
    b*) acc=-1; rest=${rest:1} ;;
  esac
  echo $(((rest - 4) * 12 + base + acc - 9))
}

# hz NOTE [RATIO] -> frequency in Hz of NOTE times RATIO
hz() {
  local s
  s=$(semi "$1")
  awk -v s="$s" -v r="${2:-1}" 'BEGIN { printf "%.3f", 440 * 2 ^ (s / 12) * r }'
}

# sec MS -> seconds as text (integer milliseconds in)
sec() { printf '%d.%03d' $(($1 / 1000)) $(($1 % 1000)); }

# smp MS -> SoX sample count ("NNNs")
smp() { echo "$(($1 * RATE / 1000))s"; }

# gen OUT SECONDS "TYPE,FREQ,WEIGHT ..." [EFFECT ...]
# Sums several oscillators (one SoX channel each, FREQ "-" for noise,
# FREQ "a/b" for an exponential sweep), weighted, into one mono float file,
# then applies the given effects.
gen() {
  local out=$1 len=$2 voices=$3
  shift 3
  local -a synth=() mix=()
  local n=0 part type f w
  for part in $voices; do
    IFS=, read -r type f w <<<"$part"
    n=$((n + 1))
    if [ "$f" = "-" ]; then synth+=("$type"); else synth+=("$type" "$f"); fi
    mix+=("${n}v$w")
  done
  local IFS=,
  local remix="${mix[*]}"
  unset IFS
  "${SOX[@]}" -r $RATE -c $n -n "${F32[@]}" -c 1 "$out" \
    synth "$len" "${synth[@]}" remix "$remix" "$@"
}

# mix OUT IN... : sums files, each input times $MIX_VOLUME (default 0.5, for
# headroom; every clip is normalised at the end), pads shorter inputs.
mix() {
  local out=$1
  shift
  if [ $# -eq 1 ]; then
    "${SOX[@]}" "$1" "${F32[@]}" "$out"
    return
  fi
  local -a args=()
  local f
  for f in "$@"; do args+=(-v "${MIX_VOLUME:-0.5}" "$f"); done
  "${SOX[@]}" -m "${args[@]}" "${F32[@]}" "$out"
}

# delay IN OUT MS : prefixes MS of silence
delay() { "${SOX[@]}" "$1" "${F32[@]}" "$2" pad "$(smp "$3")"; }

# finish IN NAME "DESCRIPTION" : removes DC, normalises the peak to -3 dBFS
# and encodes NAME.EXT
finish() {
  "${SOX[@]}" "$1" "${F32[@]}" "$TMP/fin.wav" highpass 20 gain -n -3
  "${SOX[@]}" "$TMP/fin.wav" --comment "Homeward: $2 - $3 (CC0)" \
    -r $RATE -c 1 "${ENC[@]}" "$OUT/$2.$EXT"
  echo "  $2.$EXT  $(soxi -D "$OUT/$2.$EXT") s"
}

# deterministic pseudo-random numbers (LCG): rnd MAX -> 0..MAX-1 in $R
SEED=12345
rnd() { SEED=$(((SEED * 1103515245 + 12345) % 2147483648)); R=$(((SEED / 65536) % $1)); }

# --- instruments for the music -------------------------------------------------
# Each writes one note to OUT. DUR is the written note length in ms; the
# sound may ring on past it (the sequencer mixes overlapping notes).

i_pluck() { # OUT DUR NOTE GAIN_DB
  local len=$(($2 + 1400))
  gen "$1" "$(sec $len)" "pluck,$(hz "$3"),0.8 sine,$(hz "$3"),0.2" \
    lowpass 3200 fade q 0.004 "$(sec $len)" 0.6 gain "$4"
}

i_bell() { # OUT DUR NOTE GAIN_DB : soft sine bell with a few harmonics
  local len=$(($2 + 900))
  gen "$1" "$(sec $len)" \
    "sine,$(hz "$3"),0.62 sine,$(hz "$3" 2),0.18 sine,$(hz "$3" 3),0.06 triangle,$(hz "$3" 1.002),0.14" \
    fade l 0.012 "$(sec $len)" "$(sec $((len - 12)))" gain "$4"
}

i_pad() { # OUT DUR NOTE GAIN_DB : slow, warm sustained tone
  local len=$(($2 + 500))
  gen "$1" "$(sec $len)" \
    "triangle,$(hz "$3"),0.5 sine,$(hz "$3" 1.003),0.35 sine,$(hz "$3" 2),0.15" \
    lowpass 1800 tremolo 4.5 12 fade h 0.35 "$(sec $len)" 0.7 gain "$4"
}

i_bass() { # OUT DUR NOTE GAIN_DB
  local len=$(($2 + 60))
  gen "$1" "$(sec $len)" \
    "triangle,$(hz "$3"),0.6 sine,$(hz "$3"),0.5 sine,$(hz "$3" 2),0.18" \
    lowpass 900 fade q 0.006 "$(sec $len)" 0.09 gain "$4"
}

i_lead() { # OUT DUR NOTE GAIN_DB : bright, slightly chiptune lead
  local len=$(($2 + 120))
  gen "$1" "$(sec $len)" \
    "square,$(hz "$3"),0.22 sine,$(hz "$3"),0.55 sine,$(hz "$3" 2),0.13 pluck,$(hz "$3"),0.25" \
    lowpass 3400 fade q 0.006 "$(sec $len)" 0.16 gain "$4"
}

i_stab() { # OUT DUR "NOTE NOTE NOTE" GAIN_DB : short chord on the off-beat
  local len=$(($2 + 60)) voices="" n
  for n in $3; do voices+="triangle,$(hz "$n"),0.3 square,$(hz "$n" 1.004),0.06 "; done
  gen "$1" "$(sec $len)" "$voices" lowpass 2600 fade q 0.004 "$(sec $len)" 0.1 gain "$4"
}

i_kick() { # OUT GAIN_DB
  gen "$1" 0.26 "sine,140/42,0.9 sine,70/40,0.3 whitenoise,-,0.04" \
    lowpass 2000 fade l 0.001 0.26 0.25 gain "$2"
}

i_snare() { # OUT GAIN_DB
  gen "$1" 0.18 "whitenoise,-,0.55 sine,190/160,0.35 triangle,330,0.1" \
    highpass 250 lowpass 7000 fade l 0.001 0.18 0.175 gain "$2"
}

i_hat() { # OUT GAIN_DB
  gen "$1" 0.05 "whitenoise,-,0.5" gain "$2" highpass 7000 fade l 0.001 0.05 0.048
}

# --- sequencer -----------------------------------------------------------------
# Events are lines "BAR OFFSET_MS INSTRUMENT ARGS..." in $EVENTS. Each bar is
# mixed on its own, bars are laid out on the time line, reverb is added, and
# whatever rings past the loop end is folded back onto its start, so the clip
# loops without a seam.

EVENTS=$TMP/events
ev() { echo "$*" >>"$EVENTS"; }

# melody BAR_FIRST EIGHTH_MS INSTR GAIN "NOTE:EIGHTHS ..." (one bar per argument)
melody() {
  local bar=$1 e=$2 inst=$3 gain=$4
  shift 4
  local line tok note len pos
  for line in "$@"; do
    pos=0
    for tok in $line; do
      note=${tok%%:*}
      len=${tok##*:}
      [ "$note" = R ] || ev "$bar" $((pos * e)) "$inst" $((len * e)) "$note" "$gain"
      pos=$((pos + len))
    done
    if [ $pos -ne 8 ]; then
      echo "make-sounds: bar $bar of the melody has $pos eighths, not 8" >&2
      exit 1
    fi
    bar=$((bar + 1))
  done
}

render_song() { # OUTFILE BAR_MS NBARS BAR_MIX_VOLUME
  local outfile=$1 barms=$2 nbars=$3 vol=$4
  local dir=$TMP/song
  rm -rf "$dir"
  mkdir -p "$dir/cache"
  local -A cache=()
  local bar off inst key note idx=0 b
  local -a args
  while read -r bar off inst rest; do
    read -r -a args <<<"$rest"
    key=$inst" "$rest
    if [ -z "${cache[$key]:-}" ]; then
      note=$dir/cache/n${#cache[@]}.wav
      case $inst in
        stab) "i_$inst" "$note" "${args[0]}" "${args[*]:1:${#args[@]}-2}" "${args[-1]}" ;;
        *) "i_$inst" "$note" "${args[@]}" ;;
      esac
      cache[$key]=$note
    fi
    idx=$((idx + 1))
    delay "${cache[$key]}" "$dir/b${bar}_$idx.wav" "$off"
  done <"$EVENTS"
  local -a bars=()
  for ((b = 0; b < nbars; b++)); do
    MIX_VOLUME=$vol mix "$dir/bar$b.wav" "$dir"/b${b}_*.wav
    delay "$dir/bar$b.wav" "$dir/at$b.wav" $((b * barms))
    bars+=("$dir/at$b.wav")
  done
  mix "$dir/dry.wav" "${bars[@]}"
  # headroom, then room reverb with a tail, then fold the tail into the start
  "${SOX[@]}" "$dir/dry.wav" "${F32[@]}" "$dir/wet.wav" gain -n -8 pad 0 2.5 reverb 45 55 70 0 12 -2
  local loop=$((nbars * barms))
  "${SOX[@]}" "$dir/wet.wav" "${F32[@]}" "$dir/head.wav" trim 0 "$(smp $loop)"
  "${SOX[@]}" "$dir/wet.wav" "${F32[@]}" "$dir/tail.wav" trim "$(smp $loop)"
  mix "$outfile" "$dir/head.wav" "$dir/tail.wav"
  # exact length: one loop
  "${SOX[@]}" "$outfile" "${F32[@]}" "$dir/exact.wav" trim 0 "$(smp $loop)"
  mv "$dir/exact.wav" "$outfile"
}

# --- menu_bg: calm loop, 75 BPM, F major, 8 bars ------------------------------
make_menu_bg() {
  : >"$EVENTS"
  local e=400 barms=3200 b i n
  # pad chords (whole bars) and bass (half notes)
  local -a pad=("A3 C4 F4" "A3 C4 E4" "Bb3 D4 F4" "A3 C4 F4" "A3 D4 F4" "Bb3 D4 F4" "Bb3 D4 G4" "Bb3 E4 G4")
  local -a bass=("F2 F2" "A2 E2" "Bb1 F2" "F2 C2" "D2 A2" "Bb1 F2" "G2 D2" "C2 G2")
  # rolling arpeggio chord tones (pattern 1 2 3 2 4 2 3 2)
  local -a arp=("F3 C4 F4 A4" "A3 C4 E4 A4" "Bb2 F3 Bb3 D4" "F3 C4 F4 A4"
                "D3 A3 D4 F4" "Bb2 F3 Bb3 D4" "G2 D3 G3 Bb3" "C3 G3 Bb3 E4")
  local -a pat=(0 1 2 1 3 1 2 1)
  for ((b = 0; b < 8; b++)); do
    for n in ${pad[$b]}; do ev $b 0 pad $((barms - 200)) "$n" -16; done
    local -a bn an
    read -r -a bn <<<"${bass[$b]}"
    ev $b 0 bass 1500 "${bn[0]}" -9
    ev $b 1600 bass 1500 "${bn[1]}" -11
    read -r -a an <<<"${arp[$b]}"
    for ((i = 0; i < 8; i++)); do ev $b $((i * e)) pluck $e "${an[${pat[$i]}]}" -13; done
  done
  melody 0 $e bell -4 \
    "C5:2 F5:2 A5:3 G5:1" \
    "E5:3 D5:1 C5:2 E5:2" \
    "D5:2 F5:2 Bb5:3 A5:1" \
    "F5:2 A5:1 G5:1 F5:4" \
    "D5:2 F5:2 A5:2 C6:2" \
    "Bb5:3 A5:1 G5:2 F5:2" \
    "G5:2 Bb5:2 D6:3 C6:1" \
    "C6:3 Bb5:1 G5:2 E5:2"
  render_song "$TMP/menu_bg.wav" $barms 8 0.5
  finish "$TMP/menu_bg.wav" menu_bg "gentle looping menu music"
}

# --- gameplay_bg: lively loop, 150 BPM, G major, 16 bars ----------------------
make_gameplay_bg() {
  : >"$EVENTS"
  local e=200 barms=1600 b i
  local -a roots=(G2 E2 C2 D2 G2 E2 C2 D2 C2 D2 B1 E2 C2 D2 G2 D2)
  local -a octs=(G3 E3 C3 D3 G3 E3 C3 D3 C3 D3 B2 E3 C3 D3 G3 D3)
  local -a chords=("D4 G4 B4" "E4 G4 B4" "E4 G4 C5" "D4 F#4 A4"
                   "D4 G4 B4" "E4 G4 B4" "E4 G4 C5" "D4 F#4 A4"
                   "E4 G4 C5" "D4 F#4 A4" "D4 F#4 B4" "E4 G4 B4"
                   "E4 G4 C5" "D4 F#4 A4" "D4 G4 B4" "D4 F#4 A4")
  for ((b = 0; b < 16; b++)); do
    # drums: kick on 1 and 3, snare on 2 and 4, hats on every eighth
    ev $b 0 kick -2
    ev $b 800 kick -2
    ev $b 400 snare -7
    ev $b 1200 snare -7
    for ((i = 0; i < 8; i++)); do
      if ((i % 2)); then ev $b $((i * e)) hat -14; else ev $b $((i * e)) hat -19; fi
    done
    if ((b % 4 == 3)); then ev $b 1400 kick -5; ev $b 1500 snare -10; fi
    # bass: bouncing eighths with an octave jump
    for i in 0 1 3 4 5 7; do ev $b $((i * e)) bass 170 "${roots[$b]}" -6; done
    for i in 2 6; do ev $b $((i * e)) bass 170 "${octs[$b]}" -8; done
    # off-beat chord stabs
    # shellcheck disable=SC2086 # the chord is split into its notes on purpose
    for i in 1 3 5 7; do ev $b $((i * e)) stab 120 ${chords[$b]} -12; done
  done
  melody 0 $e lead -6 \
    "D5:2 G5:2 B5:1 A5:1 G5:2" \
    "E5:2 G5:1 B5:1 E6:3 D6:1" \
    "C6:2 B5:1 A5:1 G5:2 E5:2" \
    "F#5:2 A5:2 D6:3 R:1" \
    "D5:2 G5:2 B5:1 D6:1 B5:2" \
    "G5:1 A5:1 B5:2 E5:2 G5:2" \
    "A5:2 G5:1 E5:1 C5:2 E5:1 G5:1" \
    "F#5:4 A5:2 R:2" \
    "E6:1 D6:1 C6:2 G5:2 C6:2" \
    "D6:1 C6:1 A5:2 F#5:2 A5:2" \
    "B5:1 A5:1 F#5:2 D5:2 F#5:2" \
    "G5:3 F#5:1 E5:4" \
    "E5:1 G5:1 C6:2 B5:1 C6:1 E6:2" \
    "D6:2 A5:1 F#5:1 D5:2 F#5:2" \
    "G5:2 B5:2 D6:2 B5:1 G5:1" \
    "A5:3 B5:1 A5:2 F#5:1 A5:1"
  render_song "$TMP/gameplay_bg.wav" $barms 16 0.4
  finish "$TMP/gameplay_bg.wav" gameplay_bg "lively looping match music"
}

# --- effects ---------------------------------------------------------------------

make_token_movement() { # short wooden "tok"
  gen "$TMP/tok.wav" 0.11 \
    "sine,880/640,0.55 sine,2150/1900,0.16 triangle,440/380,0.14 pinknoise,-,0.3" \
    highpass 220 lowpass 5200 fade l 0.0015 0.11 0.105 pad 0 0.02 reverb 18 60 15 0 0 -8
  "${SOX[@]}" "$TMP/tok.wav" "${F32[@]}" "$TMP/tok2.wav" trim 0 0.13 fade t 0 0.13 0.01
  finish "$TMP/tok2.wav" token_movement "wooden tok of a token step"
}

make_button_click() { # short UI click
  gen "$TMP/click.wav" 0.045 "sine,1750/1150,0.6 triangle,3500,0.12 whitenoise,-,0.12" \
    highpass 400 fade l 0.0008 0.045 0.044
  finish "$TMP/click.wav" button_click "short interface click"
}

# rattle OUT TOTAL_MS FIRST_EXTRA_MS : clicks of a die knocking on the board
rattle() {
  local out=$1 total=$2 t=0 gap first=$3 k=0 f len g
  local dir=$TMP/rattle
  rm -rf "$dir"
  mkdir -p "$dir"
  local -a segs=()
  while [ "$t" -lt "$total" ]; do
    rnd 1900; f=$((900 + R))
    rnd 12; len=$((12 + R))
    rnd 8; g=$((-1 - R - k / 4))
    # irregular knocks: mostly 25-85 ms apart, now and then a quick double knock
    rnd 60; gap=$((25 + R + first))
    rnd 5; [ $R -eq 0 ] && gap=$((len + 4 + R))
    first=0
    [ $((t + gap)) -gt "$total" ] && gap=$((total - t))
    [ $gap -lt $len ] && len=$gap
    local -a rest=()
    [ $gap -gt $len ] && rest=(pad 0 "$(sec $((gap - len)))")
    gen "$dir/c$k.wav" "$(sec $len)" \
      "sine,$f,0.35 sine,$((f * 27 / 10)),0.12 whitenoise,-,0.45 sine,$((f / 4)),0.2" \
      bandpass $((f + 600)) 1.2q fade l 0.0005 "$(sec $len)" "$(sec $((len - 1)))" gain $g \
      "${rest[@]}"
    segs+=("$dir/c$k.wav")
    t=$((t + gap)); k=$((k + 1))
  done
  "${SOX[@]}" "${segs[@]}" "${F32[@]}" "$out"
}

make_dice_rolling() { # rattling roll, ~0.8 s
  SEED=4242
  rattle "$TMP/rat.wav" 760 10
  gen "$TMP/rumble.wav" 0.76 "brownnoise,-,1" lowpass 400 highpass 60 fade h 0.05 0.76 0.3 gain -16
  mix "$TMP/roll.wav" "$TMP/rat.wav" "$TMP/rumble.wav"
  "${SOX[@]}" "$TMP/roll.wav" "${F32[@]}" "$TMP/roll2.wav" \
    pad 0 0.05 reverb 25 50 25 0 0 -6 fade t 0 0.8 0.12 trim 0 0.8
  finish "$TMP/roll2.wav" dice_rolling "die rattling over the board"
}

make_dice_throw() { # whoosh of the die in the air, ~0.5 s
  gen "$TMP/whoosh.wav" 0.5 "pinknoise,-,0.8 whitenoise,-,0.2" \
    bandpass 900 0.9q bend 0,700,0.22 0,-1000,0.26 highpass 150 lowpass 6000 fade h 0.18 0.5 0.3
  gen "$TMP/swish.wav" 0.5 "sine,260/520,0.5" fade h 0.2 0.5 0.28 gain -20
  mix "$TMP/throw.wav" "$TMP/whoosh.wav" "$TMP/swish.wav"
  finish "$TMP/throw.wav" dice_throw "whoosh of the die flying"
}

make_wheel_spin() { # ratchet clicks slowing down, ~3 s
  local dir=$TMP/wheel gap=42 t=0 k=0 f
  rm -rf "$dir"
  mkdir -p "$dir"
  local -a segs=()
  while :; do
    f=$((2900 - (k % 2) * 350))
    gen "$dir/t$k.wav" 0.012 "sine,$f,0.45 whitenoise,-,0.4 sine,$((f / 3)),0.15" \
      bandpass $((f + 300)) 1.5q fade l 0.0004 0.012 0.0115 pad 0 "$(sec $((gap - 12)))" gain -3
    segs+=("$dir/t$k.wav")
    t=$((t + gap)); k=$((k + 1))
    gap=$((gap * 108 / 100))
    [ $((t + gap)) -gt 2900 ] && break
  done
  "${SOX[@]}" "${segs[@]}" "${F32[@]}" "$dir/clicks.wav"
  "${SOX[@]}" "$dir/clicks.wav" "${F32[@]}" "$TMP/wheel.wav" \
    pad 0 0.5 reverb 30 50 30 0 0 -6 trim 0 3.2 fade t 0 3.2 0.25
  finish "$TMP/wheel.wav" wheel_spin "colour wheel ratchet slowing down"
}

# chime OUT DELAY_MS NOTE LEN_MS BRIGHTNESS(1 soft, 2 bright) GAIN_DB
chime() {
  local len=$4 w2 w3 w4
  if [ "$5" = 2 ]; then w2=0.34 w3=0.14 w4=0.08; else w2=0.18 w3=0.06 w4=0.03; fi
  gen "$TMP/ch.wav" "$(sec "$len")" \
    "sine,$(hz "$3"),0.6 sine,$(hz "$3" 2),$w2 sine,$(hz "$3" 3.01),$w3 sine,$(hz "$3" 4.2),$w4" \
    fade l 0.004 "$(sec "$len")" "$(sec $((len - 4)))" gain "$6"
  delay "$TMP/ch.wav" "$1" "$2"
}

make_at_safe_square() { # soft chime
  chime "$TMP/s1.wav" 0 A5 1100 1 0
  chime "$TMP/s2.wav" 40 E6 900 1 -9
  mix "$TMP/safe.wav" "$TMP/s1.wav" "$TMP/s2.wav"
  "${SOX[@]}" "$TMP/safe.wav" "${F32[@]}" "$TMP/safe2.wav" \
    lowpass 6000 pad 0 0.4 reverb 50 60 60 0 8 -4 fade t 0 1.4 0.35 trim 0 1.4
  finish "$TMP/safe2.wav" at_safe_square "soft chime on a safe square"
}

make_at_home() { # bright success chime
  chime "$TMP/h1.wav" 0 C6 900 2 -2
  chime "$TMP/h2.wav" 90 E6 900 2 -2
  chime "$TMP/h3.wav" 180 G6 900 2 -2
  chime "$TMP/h4.wav" 270 C7 1100 2 0
  gen "$TMP/h5.wav" 0.8 "sine,$(hz C8),0.5 sine,$(hz G7),0.5" tremolo 18 60 fade l 0.01 0.8 0.78 gain -16
  delay "$TMP/h5.wav" "$TMP/h6.wav" 300
  mix "$TMP/home.wav" "$TMP/h1.wav" "$TMP/h2.wav" "$TMP/h3.wav" "$TMP/h4.wav" "$TMP/h6.wav"
  "${SOX[@]}" "$TMP/home.wav" "${F32[@]}" "$TMP/home2.wav" \
    pad 0 0.3 reverb 45 40 50 0 6 -4 fade t 0 1.6 0.4 trim 0 1.6
  finish "$TMP/home2.wav" at_home "bright chime of a token reaching home"
}

make_captured() { # descending "bonk"
  gen "$TMP/bonk.wav" 0.42 "sine,560/150,0.6 triangle,1120/300,0.2 square,280/75,0.06" \
    lowpass 2800 fade l 0.002 0.42 0.41
  gen "$TMP/thud.wav" 0.15 "sine,120/55,0.8 pinknoise,-,0.2" lowpass 900 fade l 0.001 0.15 0.145 gain -4
  mix "$TMP/cap.wav" "$TMP/bonk.wav" "$TMP/thud.wav"
  "${SOX[@]}" "$TMP/cap.wav" "${F32[@]}" "$TMP/cap2.wav" \
    pad 0 0.15 reverb 25 50 30 0 0 -6 fade t 0 0.55 0.12 trim 0 0.55
  finish "$TMP/cap2.wav" captured "descending bonk of a captured token"
}

make_turn_bonus() { # cheerful short arpeggio
  local -a notes=(C5 E5 G5 C6 E6)
  local i=0 n
  local -a parts=()
  for n in "${notes[@]}"; do
    gen "$TMP/tb$i.wav" 0.5 \
      "pluck,$(hz "$n"),0.5 sine,$(hz "$n"),0.4 sine,$(hz "$n" 2),0.1" \
      lowpass 5000 fade l 0.003 0.5 0.49 gain $((i == 4 ? 0 : -2))
    delay "$TMP/tb$i.wav" "$TMP/tbd$i.wav" $((i * 70))
    parts+=("$TMP/tbd$i.wav")
    i=$((i + 1))
  done
  mix "$TMP/bonus.wav" "${parts[@]}"
  "${SOX[@]}" "$TMP/bonus.wav" "${F32[@]}" "$TMP/bonus2.wav" \
    pad 0 0.3 reverb 40 50 40 0 5 -4 fade t 0 1.0 0.3 trim 0 1.0
  finish "$TMP/bonus2.wav" turn_bonus "cheerful arpeggio for an extra turn"
}

# brass OUT DELAY_MS NOTE LEN_MS GAIN_DB : soft synth-brass note
brass() {
  local len=$4
  gen "$TMP/br.wav" "$(sec "$len")" \
    "sawtooth,$(hz "$3"),0.32 sawtooth,$(hz "$3" 1.005),0.22 sine,$(hz "$3"),0.36 square,$(hz "$3" 0.5),0.06" \
    lowpass 2400 lowpass 3200 fade q 0.025 "$(sec "$len")" "$(sec $((len * 35 / 100)))" gain "$5"
  delay "$TMP/br.wav" "$1" "$2"
}

make_game_end() { # fanfare, ~2 s
  brass "$TMP/f1.wav" 0 G4 140 -3
  brass "$TMP/f2.wav" 130 C5 140 -3
  brass "$TMP/f3.wav" 260 E5 140 -3
  brass "$TMP/f4.wav" 390 G5 330 -1
  brass "$TMP/f5.wav" 720 E5 160 -3
  brass "$TMP/f6.wav" 880 G5 1000 0
  brass "$TMP/f7.wav" 880 C5 1000 -6
  brass "$TMP/f8.wav" 880 E4 1000 -8
  brass "$TMP/f9.wav" 880 C4 1000 -8
  i_kick "$TMP/k1.wav" -4
  delay "$TMP/k1.wav" "$TMP/k2.wav" 880
  chime "$TMP/f10.wav" 880 C7 900 1 -14
  mix "$TMP/fan.wav" "$TMP"/f[1-9].wav "$TMP/f10.wav" "$TMP/k2.wav"
  "${SOX[@]}" "$TMP/fan.wav" "${F32[@]}" "$TMP/fan2.wav" \
    pad 0 0.4 reverb 50 50 70 0 10 -3 fade t 0 2.1 0.3 trim 0 2.1
  finish "$TMP/fan2.wav" game_end "fanfare at the end of a match"
}

echo "make-sounds: writing $EXT files to $OUT"
make_menu_bg
make_gameplay_bg
make_token_movement
make_dice_rolling
make_turn_bonus
make_game_end
make_captured
make_at_safe_square
make_at_home
make_button_click
make_wheel_spin
make_dice_throw
echo "make-sounds: done"
