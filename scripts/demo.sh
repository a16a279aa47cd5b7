#!/usr/bin/env bash
# Installs what is missing, builds, and starts the show on the bundled sample screensaver.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD_DIR:-$root/build}
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$build"
if [ -x "$root/scripts/run-sample-show.sh" ]; then
  exec "$root/scripts/run-sample-show.sh" "$build"
fi
echo "The build is done, but the show itself is not part of the program yet: there is nothing to start."
echo "Until it is, 'scripts/test.sh' runs the tests and '$build/tools/effect-render --gallery gallery.png'"
echo "(once the effects are in) draws every transition style."
