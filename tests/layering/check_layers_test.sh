#!/usr/bin/env bash
# Runs scripts/check-layers on a small project tree, first clean (it must pass), then with one
# wrong include or dependency planted per case (it must fail), and the allowed forms (it must pass).
set -u
check=${1:-$(dirname "$0")/../../scripts/check-layers}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The clean tree: three engine folders (ui uses core; platform uses core), game, content, app and
# one test folder, wired the way the real CMakeLists.txt files wire them.
make_tree() {
  local t=$1
  rm -rf "$t"
  mkdir -p "$t"/cmake "$t"/src/engine/{core,ui,platform} "$t"/src/game/data "$t"/src/content/menu \
    "$t"/app "$t"/tests/engine/core
  cat >"$t"/src/engine/CMakeLists.txt <<'CMAKE'
marvek_library(engine_core core DEPS fmt::fmt)
marvek_library(engine_platform platform DEPS engine_core PNG::PNG)
# The toolkit; it draws nothing itself.
marvek_library(engine_ui ui
  DEPS engine_core)
add_library(marvek_engine INTERFACE)
target_link_libraries(marvek_engine INTERFACE engine_ui engine_platform)
CMAKE
  echo 'marvek_library(marvek_game . DEPS marvek_engine)' >"$t"/src/game/CMakeLists.txt
  echo 'marvek_library(marvek_content . DEPS marvek_game marvek_engine)' >"$t"/src/content/CMakeLists.txt
  cat >"$t"/app/CMakeLists.txt <<'CMAKE'
add_library(marvek_app STATIC ${app_sources})
marvek_include_root(marvek_app . PUBLIC)
target_link_libraries(marvek_app PUBLIC marvek_content)
CMAKE
  echo 'marvek_tests(engine_core_tests engine/core DEPS engine_core)' >"$t"/tests/CMakeLists.txt
  printf '#pragma once\n#include <vector>\n' >"$t"/src/engine/core/math.h
  printf '#include "engine/core/math.h"\n#include "math.h"\n' >"$t"/src/engine/core/math.cpp
  printf '#pragma once\n#include "engine/core/math.h"\n' >"$t"/src/engine/platform/image.h
  printf '#pragma once\n#include "engine/core/math.h"\n' >"$t"/src/engine/ui/rect.h
  printf '#pragma once\n#include "engine/ui/rect.h"\n#include "engine/platform/image.h"\n' \
    >"$t"/src/game/data/save.h
  printf '#include "game/data/save.h"\n#include "engine/ui/rect.h"\n' >"$t"/src/content/menu/menu.cpp
  printf '#include "content/menu/menu.h"\n' >"$t"/app/main.cpp
  printf '#pragma once\n' >"$t"/app/command_line.h
  printf '#pragma once\n' >"$t"/src/content/menu/menu.h
  printf '#pragma once\n#include "engine/core/math.h"\n' >"$t"/tests/engine/core/core_fixture.h
  printf '#include "engine/core/core_fixture.h"\n#include <gtest/gtest.h>\n' \
    >"$t"/tests/engine/core/math_test.cpp
}

failures=0
# expect RESULT NAME FILE LINE: plants LINE at the top of FILE in a fresh tree and runs the check.
expect() {
  local want=$1 name=$2 file=$3 line=$4 tree=$work/tree output
  make_tree "$tree"
  if [ -n "$file" ]; then
    mkdir -p "$(dirname "$tree/$file")"
    { echo "$line"; cat "$tree/$file" 2>/dev/null; } >"$work/planted"
    mv "$work/planted" "$tree/$file"
  fi
  output=$("$check" "$tree" 2>&1)
  local rc=$?
  if { [ "$want" = pass ] && [ $rc -ne 0 ]; } || { [ "$want" = fail ] && [ $rc -eq 0 ]; }; then
    echo "FAILED: $name: expected the check to $want (exit $rc)"
    echo "$output" | sed 's/^/    /'
    failures=$((failures + 1))
  elif [ "$want" = fail ] && [ -z "$output" ]; then
    echo "FAILED: $name: the check failed without saying where"
    failures=$((failures + 1))
  else
    echo "ok: $name"
  fi
}

expect pass "clean tree" "" ""
# Wrong-way includes, in every spelling the compiler accepts.
expect fail "engine includes game, quoted" src/engine/core/math.h '#include "game/data/save.h"'
expect fail "engine includes game, angle brackets" src/engine/core/math.h '#include <game/data/save.h>'
expect fail "engine includes game, spaced" src/engine/core/math.h '  #  include<game/data/save.h>'
expect fail "engine includes game through src/" src/engine/ui/rect.h '#include "src/game/data/save.h"'
expect fail "engine includes game, relative" src/engine/core/math.h '#include "../../game/data/save.h"'
expect fail "game includes content, relative" src/game/data/save.h '#include "../../content/menu/menu.h"'
expect fail "game includes content" src/game/data/save.h '#include "content/menu/menu.h"'
expect fail "content includes app" src/content/menu/menu.cpp '#include "app/command_line.h"'
expect fail "engine includes a test helper" src/engine/core/math.cpp '#include "engine/core/core_fixture.h"'
# Engine folders include only what their targets declare.
expect fail "ui includes platform, undeclared" src/engine/ui/rect.h '#include "engine/platform/image.h"'
expect fail "ui includes platform, relative" src/engine/ui/rect.h '#include "../platform/image.h"'
expect fail "core includes ui, its user" src/engine/core/math.h '#include "engine/ui/rect.h"'
expect fail "a test includes what it does not link" tests/engine/core/math_test.cpp '#include "engine/ui/rect.h"'
expect fail "a sibling folder reached through .." src/engine/ui/rect.h '#include "../core/math.h"'
# Upward dependencies in CMake fail whatever the sources include.
expect fail "engine target links game" src/engine/CMakeLists.txt 'target_link_libraries(engine_core PUBLIC marvek_game)'
# Allowed forms.
expect pass "game includes engine, angle brackets" src/game/data/save.h '#include <engine/core/math.h>'
expect pass "system headers are left alone" src/engine/core/math.h '#include <SDL2/SDL.h>'
expect pass "same folder by name" src/engine/ui/rect.cpp '#include "rect.h"'

if [ $failures -gt 0 ]; then
  echo "$failures case(s) failed"
  exit 1
fi
