#!/bin/sh
# Writes the parking level's screenshots in docs/screenshots/ from the scripts beside this file,
# each run starting level 1 from a fresh data directory with a fixed seed (the same parked cars).
#   tests/scripts/level_screenshots.sh [path/to/marvek]   (from the repository root)
set -e
game=${1:-build/marvek}
mkdir -p docs/screenshots
for name in parking_views parking_success parking_failure; do
  data=$(mktemp -d)
  "$game" --headless --scene 1 --seed 3 --data-dir "$data" --script "tests/scripts/$name.txt"
  rm -rf "$data"
done
