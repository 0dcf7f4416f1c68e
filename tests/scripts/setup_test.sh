#!/usr/bin/env bash
# scripts/setup on a machine where every package is missing, with apt-get, sudo, id and
# dpkg-query replaced by stand-ins that record how they were called:
#   - as root, apt-get runs directly, non-interactively;
#   - as a user with sudo, apt-get runs through sudo with DEBIAN_FRONTEND on sudo's command line
#     (sudo drops it from the environment);
#   - as a user without sudo, nothing is installed, the message says what to do, the exit fails.
set -uo pipefail
setup="$(cd "$(dirname "$0")/../.." && pwd)/scripts/setup"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# A bin folder holding only the stand-ins and the few tools the script needs.
make_bin() {  # make_bin DIR UID WITH_SUDO
  local bin="$1"
  mkdir -p "$bin"
  ln -s "$(command -v grep)" "$bin/grep"
  printf '#!/bin/sh\nif [ "$1" = "-u" ]; then echo %s; else echo player; fi\n' "$2" >"$bin/id"
  printf '#!/bin/sh\nexit 1\n' >"$bin/dpkg-query"
  printf '#!/bin/sh\necho "apt-get $* [frontend=$DEBIAN_FRONTEND]" >>"%s/calls"\n' "$bin" >"$bin/apt-get"
  if [ "$3" = yes ]; then
    printf '#!/bin/sh\necho "sudo $*" >>"%s/calls"\n' "$bin" >"$bin/sudo"
  fi
  chmod +x "$bin"/*
}

run() {  # run DIR: runs the script with only DIR on the PATH; sets out and status
  out="$(env -i PATH="$1" HOME="$work" /bin/bash "$setup" 2>&1)"
  status=$?
}

make_bin "$work/root" 0 no
run "$work/root"
[ "$status" -eq 0 ] || fail "as root: exit $status: $out"
grep -q '^apt-get install -y -q --no-install-recommends .*libsdl2-dev.* \[frontend=noninteractive\]$' "$work/root/calls" ||
  fail "as root: apt-get not run non-interactively: $(cat "$work/root/calls" 2>/dev/null)"

make_bin "$work/sudo" 1000 yes
run "$work/sudo"
[ "$status" -eq 0 ] || fail "with sudo: exit $status: $out"
grep -q '^sudo DEBIAN_FRONTEND=noninteractive apt-get update -q$' "$work/sudo/calls" ||
  fail "with sudo: update not passed through sudo with the frontend: $(cat "$work/sudo/calls" 2>/dev/null)"
grep -q '^sudo DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends ' "$work/sudo/calls" ||
  fail "with sudo: install not passed through sudo with the frontend"

make_bin "$work/nosudo" 1000 no
run "$work/nosudo"
[ "$status" -ne 0 ] || fail "without sudo: exit 0"
[ ! -e "$work/nosudo/calls" ] || fail "without sudo: something was run: $(cat "$work/nosudo/calls")"
case "$out" in *"as root"*"install sudo"*) ;; *) fail "without sudo: the message does not say what to do: $out" ;; esac
case "$out" in *"command not found"*) fail "without sudo: a shell error reached the user: $out" ;; esac

[ "$failures" -eq 0 ] && echo "scripts/setup: all cases pass"
exit "$failures"
