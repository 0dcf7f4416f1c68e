#!/bin/sh
# Writes the garage's screenshots in docs/screenshots/ from garage_parts.txt, starting from a
# saved progress record with money to spend, the first car chosen (the car as new).
#   tests/scripts/garage_screenshots.sh [path/to/marvek]   (from the repository root)
set -e
game=${1:-build/marvek}
mkdir -p docs/screenshots
data=$(mktemp -d)
"$game" save encode gd tests/scripts/garage_save.json --data-dir "$data" >/dev/null
printf '{"int": {"firstCar": 1}}' > "$data/preferences.json"
"$game" --headless --data-dir "$data" --script tests/scripts/garage_parts.txt
rm -rf "$data"
# The marketplace from a first start (its five listings are drawn afresh each time).
data=$(mktemp -d)
"$game" --headless --data-dir "$data" --script tests/scripts/marketplace.txt
rm -rf "$data"
