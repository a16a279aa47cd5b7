#!/usr/bin/env bash
# Makes the demo screensaver's background music, samples/show/tune.mp3: a 16-second
# tune of soft bell-like notes over a bass line, written here note by note and rendered with
# ffmpeg (64 kbit/s mono MP3, well under 200 KB).
#   scripts/make-sample-music.sh [OUTPUT.mp3]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/samples/show/tune.mp3}
mkdir -p "$(dirname "$out")"

beat=0.5  # seconds per beat (120 beats a minute)
declare -A hz=(
  [F2]=87.31 [G2]=98.00 [C3]=130.81 [F3]=174.61
  [C4]=261.63 [D4]=293.66 [E4]=329.63 [G4]=392.00 [A4]=440.00 [C5]=523.25 [D5]=587.33
)
# note:beats, four bars of four beats per line
melody=(
  E4:1 G4:1 A4:1 G4:1  C5:2 A4:2  G4:1 E4:1 D4:1 E4:1  G4:4
  E4:1 G4:1 A4:1 C5:1  D5:2 C5:2  A4:1 G4:1 E4:1 D4:1  C4:4
)
bass=(C3:4 F3:4 C3:4 G2:4 C3:4 G2:4 F2:4 C3:4)

# One note: a sine with a softer octave above, both fading away like a struck bell.
#   voice LABEL LEVEL DECAY NOTE... prints a filter chain that plays the notes one after another.
voice() {
  local label=$1 level=$2 decay=$3
  shift 3
  local filter="" labels="" i=0
  for note in "$@"; do
    local name=${note%%:*} beats=${note##*:}
    local f=${hz[$name]}
    local d
    d=$(awk "BEGIN { print $beats * $beat }")
    filter+="aevalsrc='$level*(sin(2*PI*$f*t)+0.25*sin(4*PI*$f*t))*exp(-$decay*t)*min(1\,t*200)':d=$d:s=44100[$label$i];"
    labels+="[$label$i]"
    i=$((i + 1))
  done
  echo "$filter${labels}concat=n=$i:v=0:a=1"
}

melodyFilter=$(voice m 0.45 2.2 "${melody[@]}")
bassFilter=$(voice b 0.30 0.9 "${bass[@]}")

ffmpeg -hide_banner -loglevel error -y \
  -filter_complex "$melodyFilter[mel];$bassFilter[bas];[mel][bas]amix=inputs=2:normalize=0,afade=t=out:st=14.5:d=1.5[out]" \
  -map "[out]" -ac 1 -ar 44100 -c:a libmp3lame -b:a 64k -map_metadata -1 -fflags +bitexact "$out"
echo "$out: $(stat -c %s "$out") bytes"
