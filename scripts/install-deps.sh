#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need, and only those that
# dpkg says are missing. Safe to run again; works as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-image-formats-plugins libqt6opengl6-dev
  libjpeg62-turbo-dev libmpg123-dev libout123-0 mpg123 libsndfile1-dev
  libgtest-dev googletest libbenchmark-dev
  libx11-dev libxrandr-dev
  xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick ffmpeg fonts-dejavu-core
  xscreensaver dpkg-dev
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
