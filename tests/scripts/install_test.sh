#!/usr/bin/env bash
# `cmake --install` gives a tree that runs wherever it is moved: installs the build to a scratch
# prefix, moves the tree, and runs the moved game headless for a few frames with a screenshot,
# checking that it took its assets and fonts from the moved tree.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
game="$work/moved/bin/marvek"
[ -x "$game" ] || { echo "FAIL: no bin/marvek in the installed tree"; exit 1; }
for f in share/marvek/assets/texts/english.json share/marvek/fonts/DejaVuSans.ttf share/marvek/fonts/FontAwesome.ttf; do
  [ -f "$work/moved/$f" ] || { echo "FAIL: the installed tree has no $f"; exit 1; }
done

# Run from an unrelated folder, so nothing can be found relative to the working directory.
cd "$work"
if ! out="$(env -u MARVEK_ASSETS -u MARVEK_FONTS "$game" --headless --frames 5 --verbose \
              --data-dir "$work/data" --screenshot "$work/shot.png" 2>&1)"; then
  echo "FAIL: the moved game did not run:"; echo "$out"; exit 1
fi
grep -q "assets from $work/moved/share/marvek/assets" <<<"$out" ||
  { echo "FAIL: assets not taken from the moved tree:"; grep -i 'assets from' <<<"$out"; exit 1; }
grep -q "fonts from $work/moved/share/marvek/fonts" <<<"$out" ||
  { echo "FAIL: fonts not taken from the moved tree:"; grep -i 'fonts from' <<<"$out"; exit 1; }
[ -s "$work/shot.png" ] || { echo "FAIL: no screenshot"; exit 1; }
echo "installed tree runs after a move"
