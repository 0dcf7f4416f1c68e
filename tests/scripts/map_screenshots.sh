#!/bin/sh
# Writes the airport map's screenshots in docs/screenshots/: from behind the car and its pickup
# with the floating text (scripts beside this file, from a fresh data directory with a fixed
# seed), and from the air (drawn by the map render test). The city's come from its render test.
#   tests/scripts/map_screenshots.sh [build dir]   (from the repository root)
set -e
build=${1:-build}
mkdir -p docs/screenshots
run() {
  data=$(mktemp -d)
  "$build/marvek" --headless --scene "$1" --seed "$2" --data-dir "$data" --script "tests/scripts/$3.txt"
  rm -rf "$data"
}
run 4 5 airport_start
run 4 5 airport_pickup
"$build/content_tests" --gtest_filter='MapRenderTest.*' >/dev/null
cp "$build/map_preview/airport_wide.png" docs/screenshots/airport-wide.png
