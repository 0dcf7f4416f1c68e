#!/bin/sh
# Writes the timed parking level's screenshots in docs/screenshots/ from the scripts beside this
# file, each run from a fresh data directory.
#   tests/scripts/timed_parking_screenshots.sh [path/to/marvek]   (from the repository root)
set -e
game=${1:-build/marvek}
mkdir -p docs/screenshots
# Level 1 for the lever's hint, the park ring, the finish and the time-out; level 2 for the
# marker on the bay behind, seen as the view swings round in reverse.
for run in "timed_lever 1" "timed_ring 1" "timed_next_bay 2" "timed_success 1" "timed_failure 1"; do
  set -- $run
  data=$(mktemp -d)
  "$game" --headless --scene 6 --level "$2" --seed 3 --data-dir "$data" --script "tests/scripts/$1.txt"
  rm -rf "$data"
done
