#!/usr/bin/env bash
# Builds the Debian package from the install rules into BUILD_DIR (default build-package/, a
# Release build without tests or benchmarks) and prints its path.
#   scripts/package.sh [BUILD_DIR]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-package}
command -v dpkg-shlibdeps >/dev/null || { echo "dpkg-shlibdeps is missing: apt-get install dpkg-dev" >&2; exit 1; }
"$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DZELVO_BUILD_TESTS=OFF -DZELVO_BUILD_BENCHMARKS=OFF
(cd "$build" && cpack -G DEB --config CPackConfig.cmake >/dev/null)
ls "$build"/zelvoscreen_*.deb
