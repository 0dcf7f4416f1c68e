#!/bin/sh
# Writes the parking level's screenshots in docs/screenshots/ from the scripts beside this file,
# each run starting level 1 from a fresh data directory with a fixed seed (the same parked cars).
#   tests/scripts/level_screenshots.sh [path/to/marvek]   (from the repository root)
set -e
game=${1:-build/marvek}
mkdir -p docs/screenshots
for name in parking_views parking_success parking_success_sliding parking_failure; do
  data=$(mktemp -d)
  "$game" --headless --scene 1 --seed 3 --data-dir "$data" --script "tests/scripts/$name.txt"
  rm -rf "$data"
done
# The promotion pop-up starts from a progress record that meets the first rank's targets.
data=$(mktemp -d)
"$game" save encode gd tests/scripts/parking_promotion_save.json --data-dir "$data" >/dev/null
"$game" --headless --scene 1 --level 1 --seed 3 --data-dir "$data" --script tests/scripts/parking_promotion.txt
rm -rf "$data"
# A car customised in the garage: its record and free settings stored before the start.
data=$(mktemp -d)
"$game" save encode cd tests/scripts/custom_car_save.json --data-dir "$data" >/dev/null
printf '{"float": {"sf0": 0.17, "sb0": 0.17}, "int": {"firstCar": 1}, "string": {"plate0": "34 MRV 07"}}' \
  > "$data/preferences.json"
"$game" --headless --scene 1 --seed 3 --data-dir "$data" --script tests/scripts/parking_custom.txt
rm -rf "$data"
# A livery painted in the garage, here imported from its text.
data=$(mktemp -d)
"$game" livery import tests/scripts/livery_flames.txt --data-dir "$data" >/dev/null
"$game" --headless --scene 1 --seed 3 --data-dir "$data" --script tests/scripts/parking_imported_livery.txt
rm -rf "$data"
