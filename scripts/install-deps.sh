#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the demo and the packaging need, and only
# those that dpkg says are missing. Safe to run again. Works as root or through sudo; a user
# with neither is told the one command to run as root (scripts/install-missing-packages.sh).
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-image-formats-plugins libqt6opengl6-dev
  libjpeg62-turbo-dev libmpg123-dev libout123-0 mpg123 libsndfile1-dev zlib1g-dev
  libgtest-dev googletest libbenchmark-dev valgrind
  libx11-dev libxrandr-dev
  xvfb xauth xdotool x11-utils x11-xserver-utils imagemagick ffmpeg fonts-dejavu-core fonts-dejavu-extra
  xscreensaver dpkg-dev mate-backgrounds
  clang libclang-rt-14-dev
)

"$(dirname "$0")/install-missing-packages.sh" "${packages[@]}"
