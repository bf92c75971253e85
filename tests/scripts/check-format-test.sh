#!/usr/bin/env bash
# scripts/check-format.sh against small git trees of its own (with the
# repository's .clang-format), never the real one: a formatted tree passes, and
# a tracked file that clang-format would change makes the check fail and name it.
#
# Usage: check-format-test.sh [CHECK]   (CHECK: the script under test)
set -euo pipefail
here=$(dirname "$0")
check=${1:-$here/../../scripts/check-format.sh}
command -v clang-format >/dev/null || {
    echo "clang-format is missing (scripts/install-deps.sh installs it)" >&2
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Each tree is its own repository, and one that is none finds no repository above.
export GIT_CEILING_DIRECTORIES=$work

# put and judge, shared with the test of the other check.
source "$(dirname "$0")/judge.sh"

clean="$work/clean"
mkdir -p "$clean"
cp "$here/../../.clang-format" "$clean/"
put "$clean/src/common/Format.h" '#pragma once

int answer();'
put "$clean/src/common/Format.cpp" '#include "common/Format.h"

int answer()
{
    return 42;
}'

# Each case: what the check must say (pass or fail), whether git tracks the
# added file (or knows no tree there at all), the file added to a copy of the
# clean tree, and what it holds.
cases=(
    pass tracked '' ''
    fail tracked src/common/Clock.cpp 'int  now( ){return 0;}'
    fail tracked src/common/Clock.h 'int  now( );'
    fail tracked tests/common/ClockTest.cpp 'int  now( ){return 0;}'
    # A file git does not track (a build's own output) is not the tree's.
    pass untracked build/moc_Clock.cpp 'int  now( ){return 0;}'
    # A folder git does not know has no tracked files to check: that is no pass.
    fail nogit '' ''
)

failures=0
for ((i = 0; i < ${#cases[@]}; i += 4)); do
    want=${cases[i]} tracking=${cases[i + 1]} file=${cases[i + 2]} text=${cases[i + 3]}
    tree="$work/case$i"
    cp -R "$clean" "$tree"
    if [ "$tracking" != nogit ]; then
        git -C "$tree" init -q
        git -C "$tree" add .
    fi
    if [ -n "$file" ]; then
        put "$tree/$file" "$text"
        [ "$tracking" = untracked ] || git -C "$tree" add "$file"
    fi
    what=${file:-the clean tree}
    [ "$tracking" != nogit ] || what="$what outside git"
    judge "$want" "$what" "$file" "$text" "$check" "$tree" || failures=$((failures + 1))
done
[ "$failures" -eq 0 ]
