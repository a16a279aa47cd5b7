#!/usr/bin/env bash
# Installs what is missing, builds, and starts the show of the photo screensaver "Nature"
# (scripts/run-photo-show.sh): on the current display, or for 20 seconds under Xvfb with a
# screenshot a second in build/photoshow-shots/ when there is none.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$build"
exec "$root/scripts/run-photo-show.sh" "$build"
