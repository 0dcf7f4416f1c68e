#!/bin/sh
# Writes the menu's screenshots in docs/screenshots/ from the scripts beside this file. Each
# script starts from a first run (a fresh data directory), so the welcome window is up at first
# and the settings of one run do not leak into the next.
#   tests/scripts/menu_screenshots.sh [path/to/marvek]   (from the repository root)
set -e
game=${1:-build/marvek}
mkdir -p docs/screenshots
for name in main_menu settings_en settings_tr quit_confirmation loading; do
  data=$(mktemp -d)
  "$game" --headless --data-dir "$data" --script "tests/scripts/$name.txt"
  rm -rf "$data"
done
# The skill panel and the level grid start from a saved progress record, so that passed, current
# and locked ranks and levels all show.
for name in skill_panel level_grid; do
  data=$(mktemp -d)
  "$game" save encode gd tests/scripts/skill_panel_save.json --data-dir "$data" >/dev/null
  "$game" --headless --data-dir "$data" --script "tests/scripts/$name.txt"
  rm -rf "$data"
done
