#!/usr/bin/env bash
# The code's one direction (README, "Layout of the code"): src/app may include
# every folder and no file outside src/app includes a header of src/app; every
# other folder includes only the folders drawn below it (the table below), so
# the folders form no loop; and core code (a file outside src/app, src/ui and
# the feature folders' ui/) includes no window code. Prints what breaks the
# rule and fails.
#
# Includes are read as the compiler reads them: lines continued with a
# backslash are joined; comments are dropped, but only outside string and
# character literals and header names (a "//" inside "app//Views.h" is part of
# the path); "..." is looked for in the including file's folder first, then in
# src/ (on the include path), <...> in src/; and ".", ".." and repeated slashes
# are resolved anywhere in the path, so "scores/../app/Views.h" counts as
# src/app.
#
# Usage: check-layout.sh [ROOT]   checks ROOT/src (the repository's by default).
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

status=0

# One line per include of a folder under src/:
# "file from-folder to-folder window-or-core file-is-core".
includes=$(find src -name '*.cpp' -o -name '*.h' | sort | perl -MCwd=getcwd -ne '
    BEGIN { $root = getcwd() }
    # A path with its ".", ".." and empty steps resolved as written (a ".." at
    # the top of an absolute path stays at the top, as the system does).
    sub normal {
        my ($path) = @_;
        my $abs = $path =~ m{^/};
        my @parts;
        for my $p (split m{/+}, $path) {
            next if $p eq "." || $p eq "";
            if ($p ne "..") { push @parts, $p }
            elsif (@parts && $parts[-1] ne "..") { pop @parts }
            elsif (!$abs) { push @parts, $p }
        }
        return ($abs ? "/" : "") . join("/", @parts);
    }
    # Comments become a blank, scanned from the left as the compiler does, so a
    # "//" or "/*" inside a literal or inside the header name of an include
    # opens no comment. Identifiers and numbers are read whole, so neither a
    # literal prefix (u8) nor a digit separator opens a character literal.
    sub strip_comments {
        my ($text) = @_;
        my $gap = qr{(?:[ \t]|/\*.*?\*/)*}s;
        $text =~ s{
            (?<directive> ^$gap\#$gap include $gap ) (?<header> "[^"\n]*" | <[^>\n]*> )
          | (?<comment> //[^\n]* | /\*.*?\*/ )
          | (?:u8|[uUL])?R"(?<delim>[^()\\\s]{0,16})\(.*?\)\k<delim>"
          | "(?:[^"\\\n]|\\.)*"
          | \x27(?:[^\x27\\\n]|\\.)*\x27
          | [A-Za-z_]\w*
          | \.?\d(?:[eEpP][+-]|\x27\w|[\w.])*
        }{
            defined $+{comment} ? " "
          : defined $+{directive} ? do { my $h = $+{header}; ($+{directive} =~ s{/\*.*?\*/}{ }gsr) . $h }
          : $&
        }gmsxe;
        return $text;
    }

    chomp(my $file = $_);
    open(my $fh, "<", $file) or die "$file: $!";
    local $/; my $text = <$fh>; close $fh;
    $text =~ s/\\\r?\n//g;                      # continued lines
    $text = strip_comments($text);
    my ($from) = $file =~ m{^src/([^/]+)/};
    (my $dir = $file) =~ s{/[^/]*$}{};
    my $core = $file !~ m{^src/(app|ui|[^/]+/ui)/};
    while ($text =~ /^[ \t]*#[ \t]*include[ \t]*(?:"([^"\n]*)"|<([^>\n]*)>)/mg) {
        my ($quoted, $path) = defined $1 ? (1, $1) : (0, $2);
        # Where the compiler finds it: an absolute path as it is; "..." in the
        # folder of the including file when it is there; else on the include path.
        my $target;
        if ($path =~ m{^/}) {
            ($target = normal($path)) =~ s{^\Q$root\E/}{} or next;
        } elsif ($quoted && -f "$dir/$path") {
            $target = normal("$dir/$path");
        } else {
            $target = normal("src/$path");
        }
        my ($to) = $target =~ m{^src/([^/]+)/} or next;
        next unless -d "src/$to";
        my $window = $target =~ m{^src/(app|ui|[^/]+/ui)/} ? "window" : "core";
        print "$file $from $to $window $core\n";
    }')

# Nothing outside src/app reaches up into it.
up=$(awk '$2 != "app" && $3 == "app" { print $1 ": includes a header of src/app" }' <<<"$includes")
if [ -n "$up" ]; then
    echo "check-layout: these include a header of src/app:" >&2
    echo "$up" >&2
    status=1
fi

# Core code includes no window code (its library links no widgets).
windows=$(awk '$5 == 1 && $4 == "window" { print $1 ": core code includes window code" }' <<<"$includes")
if [ -n "$windows" ]; then
    echo "check-layout: core code reaches into the windows:" >&2
    echo "$windows" >&2
    status=1
fi

# The drawing: the folders each folder may include (besides itself).
declare -A below=(
    [app]="common data ui handicap courses scores golfers graphs reports"
    [graphs]="common data ui"
    [golfers]="common data ui"
    [reports]="common data ui handicap courses scores"
    [scores]="common data ui handicap courses"
    [courses]="common data ui"
    [handicap]="common data"
    [ui]="common data"
    [data]="common"
    [common]=""
)

# The folder include graph: one "from to" line per folder that includes another
# (a folder's include of itself is no edge).
edges=$(awk '$2 != $3 { print $2, $3 }' <<<"$includes" | sort -u)

while read -r from to; do
    [ -n "$from" ] || continue
    if [[ ! -v below[$from] ]]; then
        echo "check-layout: src/$from is not in the drawing (scripts/check-layout.sh and README)" >&2
        status=1
    elif [[ " ${below[$from]} " != *" $to "* ]]; then
        echo "check-layout: src/$from includes src/$to, which is not drawn below it:" >&2
        awk -v f="$from" -v t="$to" '$2 == f && $3 == t { print "  " $1 }' <<<"$includes" >&2
        status=1
    fi
done <<<"$edges"

# tsort fails on a loop and names the folders in it.
if ! loop=$(printf '%s\n' "$edges" | tsort 2>&1 >/dev/null) || [ -n "$loop" ]; then
    echo "check-layout: the folders under src/ include one another in a loop:" >&2
    echo "$loop" >&2
    echo "folder includes (from to):" >&2
    echo "$edges" >&2
    status=1
fi

exit "$status"
