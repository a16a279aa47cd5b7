#!/usr/bin/env bash
# Cross-builds the Windows program and its headless test suites with Debian's MinGW-w64.
#   scripts/build-windows.sh [BUILD_DIR] [x86_64|i686] [extra cmake arguments...]
# BUILD_DIR defaults to build-windows-<arch>/; the architecture to x86_64. The cross compilers
# and Wine (the suites run under it: ctest --test-dir BUILD_DIR) are installed first when dpkg
# says they are missing, as root or through sudo; a user with neither is told the command.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
arch=${2:-x86_64}
case "$arch" in
  x86_64) packages=(g++-mingw-w64-x86-64-posix wine64 wine) ;;
  i686) packages=(g++-mingw-w64-i686-posix wine wine32:i386) ;;
  *) echo "unknown architecture: $arch (x86_64 or i686)" >&2; exit 2 ;;
esac
build=${1:-$root/build-windows-$arch}
shift 2 || shift $#

"$root/scripts/install-missing-packages.sh" "${packages[@]}"

generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S "$root" -B "$build" "${generator[@]}" \
  -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-$arch.cmake" "$@" >/dev/null
cmake --build "$build" -j "$(nproc)"
