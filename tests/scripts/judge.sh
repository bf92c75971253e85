# Shared by the tests of the checks in scripts/ (sourced, not run).

# put FILE TEXT: writes TEXT (and a newline) to FILE, making its folder.
put() {
    mkdir -p "$(dirname "$1")"
    printf '%s\n' "$2" >"$1"
}

# judge WANT WHAT FILE TEXT CHECK...: runs the check and holds it to WANT (pass
# or fail); a check that fails must name FILE, so it fails for the file added.
# Says what went wrong (WHAT: the case, TEXT: what FILE holds) and returns 1.
judge() {
    local want=$1 what=$2 file=$3 text=$4 out got
    shift 4
    if out=$("$@" 2>&1); then got=pass; else got=fail; fi
    if [ "$got" != "$want" ]; then
        echo "FAILED: the check says $got, not $want, for $what:" >&2
    elif [ "$want" = fail ] && [[ "$out" != *"$file"* ]]; then
        echo "FAILED: the check fails but does not name $file:" >&2
    else
        return 0
    fi
    printf '%s\n' "$text" "--- the check said:" "$out" | sed 's/^/    /' >&2
    return 1
}
