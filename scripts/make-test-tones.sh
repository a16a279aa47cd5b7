#!/usr/bin/env bash
# Makes the short tones the music tests play, under tests/data/music/:
#   tone.mp3  0.5 s of 440 Hz, mono, 44.1 kHz, 64 kbit/s MP3 (with the encoder's length tag,
#             so decoders know the exact length)
#   tone.wav  0.3 s of 660 Hz, mono, 8 kHz, 16-bit PCM WAVE
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=$root/tests/data/music
mkdir -p "$out"
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "sine=frequency=440:sample_rate=44100:duration=0.5" \
  -ac 1 -c:a libmp3lame -b:a 64k -map_metadata -1 -fflags +bitexact "$out/tone.mp3"
ffmpeg -hide_banner -loglevel error -y -f lavfi -i "sine=frequency=660:sample_rate=8000:duration=0.3" \
  -ac 1 -c:a pcm_s16le -map_metadata -1 -fflags +bitexact "$out/tone.wav"
ls -l "$out"
