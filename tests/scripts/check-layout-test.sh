#!/usr/bin/env bash
# scripts/check-layout.sh against small trees of its own, never the real one: a
# clean tree passes, and each line the compiler reads as an include that
# breaks the layout makes the check fail and name the file that holds it.
#
# Usage: check-layout-test.sh [CHECK]   (CHECK: the script under test)
set -euo pipefail
check=${1:-$(dirname "$0")/../../scripts/check-layout.sh}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# put and judge, shared with the test of the other check.
source "$(dirname "$0")/judge.sh"

# One file or two in each kind of folder, each including only what it may.
clean="$work/clean"
put "$clean/src/common/Format.h" '#pragma once'
put "$clean/src/data/Db.h" '#include "common/Format.h"'
put "$clean/src/ui/Seam.h" '#include <data/Db.h>'
put "$clean/src/handicap/Engine.h" '#include "../data/Db.h"'
put "$clean/src/scores/Esc.h" '#include "handicap/Engine.h"'
put "$clean/src/scores/Esc.cpp" '#include "Esc.h"
#include <string>'
put "$clean/src/scores/ui/frmScore.h" '#include "../Esc.h"
#include "ui/Seam.h"'
put "$clean/src/golfers/ui/frmNewGolfer.h" '#include "ui//Seam.h"'
put "$clean/src/app/Views.h" '#include "scores/ui/frmScore.h"'
put "$clean/src/app/MDIForm1.cpp" '#include "Views.h"
#include "app/Views.h"
#include "golfers/ui/../ui/frmNewGolfer.h"
#include "../scores/Esc.h"'

# Each case: what the check must say (pass or fail), the file added to a copy
# of the clean tree, and what the file holds (@ROOT@ stands for the copy's path).
cases=(
    pass '' ''
    # Comments still hide an include, however the literals before them look.
    pass src/scores/Round.cpp '// #include "app/Views.h"
/* #include "scores/ui/frmScore.h" */'
    pass src/scores/Round.cpp $'char quote = \'"\'; /* the quote opens no string: "\n#include "app/Views.h"\n*/'
    pass src/scores/Round.cpp $'int most = 9\'999; /* a digit separator opens no character: it\'s\n#include "app/Views.h"\n*/'
    pass src/scores/Round.cpp 'const char* site = "https://example.org/*"; /* inside a string: no comment
#include "app/Views.h"
*/'
    # Up into src/app, in every way the compiler finds it.
    fail src/scores/Round.cpp '#include "scores/../app/Views.h"'
    fail src/scores/ui/frmScore.cpp '#include "app//Views.h"'
    fail src/scores/ui/frmScore.cpp '#include <app//Views.h>'
    fail src/scores/ui/frmScore.cpp '#include "./../../app/Views.h"'
    fail src/scores/ui/frmScore.cpp '#include "@ROOT@/src/app/Views.h"'
    fail src/golfers/ui/frmNewGolfer.cpp '#include "app/Views.h"'
    fail src/golfers/ui/frmNewGolfer.cpp '#include \
"app/Views.h"'
    fail src/golfers/ui/frmNewGolfer.cpp '# /* a comment is a blank */ include /* here too */ "app/Views.h"'
    fail src/golfers/ui/frmNewGolfer.cpp '/* a comment
   before the directive */ #include "app/Views.h"'
    fail src/scores/Round.cpp 'const char* glob = "scores/*";
#include "app/Views.h"
// */'
    # Core code including window code: by its path under src/, or from its own folder.
    fail src/scores/Round.cpp '#include "scores/ui/frmScore.h"'
    fail src/scores/Round.cpp '#include "ui/frmScore.h"'
    fail src/scores/Round.cpp '#include "scores/./ui//frmScore.h"'
    # A folder including one not drawn below it.
    fail src/common/Clock.cpp '#include "data/Db.h"'
    fail src/common/Clock.cpp '#include "common/../data/Db.h"'
)

failures=0
for ((i = 0; i < ${#cases[@]}; i += 3)); do
    want=${cases[i]} file=${cases[i + 1]} text=${cases[i + 2]}
    tree="$work/case$i"
    cp -R "$clean" "$tree"
    tree=$(cd "$tree" && pwd -P)
    [ -z "$file" ] || put "$tree/$file" "${text//@ROOT@/$tree}"
    judge "$want" "${file:-the clean tree}" "$file" "$text" "$check" "$tree" || failures=$((failures + 1))
done
[ "$failures" -eq 0 ]
