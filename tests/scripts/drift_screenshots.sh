#!/bin/sh
# Writes the drift level's screenshots in docs/screenshots/ from the scripts beside this file,
# each run from a fresh data directory with a fixed seed: level 1 in the middle of a slide (the
# scripted drift driver at the wheel), its success panel, and the try-again panel after a couple
# of handbrake turns on the arrows.
#   tests/scripts/drift_screenshots.sh [path/to/marvek]   (from the repository root)
set -e
game=${1:-build/marvek}
mkdir -p docs/screenshots
for run in drift_slide drift_success drift_try_again; do
  data=$(mktemp -d)
  "$game" --headless --scene 3 --level 1 --seed 3 --data-dir "$data" --script "tests/scripts/$run.txt"
  rm -rf "$data"
done
