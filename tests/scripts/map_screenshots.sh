#!/bin/sh
# Writes the maps' screenshots in docs/screenshots/: the airport from behind the car and its
# pickup with the floating text, the city from behind the car (scripts beside this file, from a
# fresh data directory with a fixed seed), and both from the air (drawn by their render tests).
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
run 5 5 city_start
"$build/content_tests" --gtest_filter='MapRenderTest.*' >/dev/null
cp "$build/map_preview/airport_wide.png" docs/screenshots/airport-wide.png
"$build/content_tests" --gtest_filter='CityRenderTest.*' >/dev/null
cp "$build/city_preview/city-wide.png" docs/screenshots/city-wide.png
