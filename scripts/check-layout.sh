#!/usr/bin/env bash
# The code's one direction (README, "Layout of the code"): src/app may include
# every folder; no file outside src/app includes a header of src/app or reaches
# the main window through MDIForm1::instance(), and the folders under src/
# include one another without a loop. Prints what breaks the rule and fails.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0

# Nothing outside src/app reaches up into it.
if up=$(grep -rnE '#[[:space:]]*include[[:space:]]+"app/|MDIForm1::instance[[:space:]]*\(' src \
        --include='*.cpp' --include='*.h' | grep -v '^src/app/'); then
    echo "check-layout: outside src/app, these reach into it:" >&2
    echo "$up" >&2
    status=1
fi

# The folder include graph: one "from to" line per folder that includes another.
edges=$(grep -rHE '^[[:space:]]*#[[:space:]]*include[[:space:]]+"[A-Za-z0-9_]+/' src \
            --include='*.cpp' --include='*.h' |
        sed -E 's#^src/([^/:]+)/[^:]*:[[:space:]]*\#[[:space:]]*include[[:space:]]+"([A-Za-z0-9_]+)/.*#\1 \2#' |
        while read -r from to; do
            # A folder's include of itself is no edge (and must not end the loop as a failure).
            if [ "$from" != "$to" ] && [ -d "src/$to" ]; then echo "$from $to"; fi
        done | sort -u)

# tsort fails on a loop and names the folders in it.
if ! loop=$(printf '%s\n' "$edges" | tsort 2>&1 >/dev/null) || [ -n "$loop" ]; then
    echo "check-layout: the folders under src/ include one another in a loop:" >&2
    echo "$loop" >&2
    echo "folder includes (from to):" >&2
    echo "$edges" >&2
    status=1
fi

exit "$status"
