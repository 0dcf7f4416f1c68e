#!/usr/bin/env bash
# A configure without one of the fonts fails, and the message names scripts/setup (a game with no
# fonts would show no text at all). Usage: missing_font_test.sh SOURCE_DIR
set -uo pipefail
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
out="$(cmake -S "$1" -B "$work/build" -DMARVEK_BUILD_TESTS=OFF -DMARVEK_BUILD_BENCHMARKS=OFF \
         -DMARVEK_FONT_ICONS="$work/no-such-font.ttf" 2>&1)"
status=$?
[ "$status" -ne 0 ] || { echo "FAIL: configure succeeded without the icon font"; exit 1; }
grep -q "no-such-font.ttf is missing" <<<"$out" || { echo "FAIL: the font is not named:"; echo "$out"; exit 1; }
grep -q "scripts/setup" <<<"$out" || { echo "FAIL: scripts/setup is not named:"; echo "$out"; exit 1; }
echo "a missing font stops the configure"
