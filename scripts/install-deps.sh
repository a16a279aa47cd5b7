#!/usr/bin/env bash
# Installs the Debian packages the build, the tests, the demo and the packaging need, and only
# those that dpkg says are missing. Safe to run again. Works as root or through sudo; a user
# with neither is told the one command to run as root.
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

missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

install_line="apt-get update && apt-get install -y --no-install-recommends ${missing[*]}"
can_sudo() { command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || sudo -v; }; }
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! can_sudo; then
    echo "These Debian packages are missing, and installing them needs root. As root, run:" >&2
    echo "    $install_line" >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
