#!/bin/sh
# Writes the slalom level's screenshots in docs/screenshots/ from the scripts beside this file,
# each run from a fresh data directory with a fixed seed (the same bonus).
#   tests/scripts/slalom_screenshots.sh [path/to/marvek]   (from the repository root)
set -e
game=${1:-build/marvek}
mkdir -p docs/screenshots
# A course of gates between cones; then level 1 for the clock's warning, the finish and the
# time-out.
for run in "slalom_course 5" "slalom_warning 1" "slalom_success 1" "slalom_failure 1"; do
  set -- $run
  data=$(mktemp -d)
  "$game" --headless --scene 2 --level "$2" --seed 3 --data-dir "$data" --script "tests/scripts/$1.txt"
  rm -rf "$data"
done
