#!/usr/bin/env bash
# The one format: every C++ file git tracks is as the repository's .clang-format
# writes it. With --fix, formats them in place (make format); without, names
# the files that differ and fails (make test runs it first).
#
# Usage: check-format.sh [--fix] [ROOT]   checks the files git tracks under ROOT
# (the repository by default), each by the .clang-format above it.
set -euo pipefail

fix=
if [ "${1:-}" = "--fix" ]; then
    fix=1
    shift
fi
cd "${1:-$(dirname "$0")/..}"

# A folder git does not know fails here, rather than checking no file and passing.
git rev-parse --is-inside-work-tree >/dev/null
mapfile -t files < <(git ls-files '*.cpp' '*.h')

if [ -n "$fix" ]; then
    clang-format -i "${files[@]}"
    exit 0
fi

status=0
for f in "${files[@]}"; do
    if ! clang-format "$f" | cmp -s - "$f"; then
        echo "check-format: $f differs from .clang-format (make format formats it)" >&2
        status=1
    fi
done
exit "$status"
