#!/bin/sh
# Writes the garage's screenshots in docs/screenshots/ from garage_parts.txt, starting from a
# saved progress record with money to spend (and otherwise a first run).
#   tests/scripts/garage_screenshots.sh [path/to/marvek]   (from the repository root)
set -e
game=${1:-build/marvek}
mkdir -p docs/screenshots
data=$(mktemp -d)
"$game" save encode gd tests/scripts/garage_save.json --data-dir "$data" >/dev/null
"$game" --headless --data-dir "$data" --script tests/scripts/garage_parts.txt
rm -rf "$data"
