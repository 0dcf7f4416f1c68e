#!/bin/sh
# Writes the decal editor's screenshots in docs/screenshots/ from decal_editor.txt, starting from
# a saved progress record with money to spend and the first car chosen (the car as new): the
# editor in its three views with several decals, the colour picker, the category list, and a
# parking level whose car wears them.
#   tests/scripts/decal_screenshots.sh [path/to/marvek]   (from the repository root)
set -e
game=${1:-build/marvek}
mkdir -p docs/screenshots
data=$(mktemp -d)
"$game" save encode gd tests/scripts/garage_save.json --data-dir "$data" >/dev/null
printf '{"int": {"firstCar": 1}}' > "$data/preferences.json"
"$game" --headless --data-dir "$data" --script tests/scripts/decal_editor.txt
"$game" --headless --seed 3 --data-dir "$data" --script tests/scripts/parking_livery.txt
rm -rf "$data"
