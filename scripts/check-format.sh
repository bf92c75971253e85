#!/usr/bin/env bash
# The one format: every C++ file git tracks is as the repository's .clang-format
# writes it. With --fix, formats them in place (make format); without, names
# the files that differ and fails (make test runs it first).
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(git ls-files '*.cpp' '*.h')

if [ "${1:-}" = "--fix" ]; then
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
