#!/usr/bin/env bash
# The code's one direction (README, "Layout of the code"): src/app may include
# every folder; no file outside src/app includes a header of src/app or reaches
# the main window through MDIForm1::instance(); every other folder includes only
# the folders drawn below it (the table below), so the folders form no loop; and
# core code (a file outside src/app, src/ui and the feature folders' ui/)
# includes no window code. Prints what breaks the rule and fails.
#
# Includes are read as the compiler reads them: lines continued with a
# backslash are joined, comments are dropped, both "..." and <...> forms count
# (src/ is on the include path), and a relative path is resolved against the
# including file's folder.
set -euo pipefail
cd "$(dirname "$0")/.."

status=0

# One line per include of a folder under src/: "file from-folder to-folder".
includes=$(find src -name '*.cpp' -o -name '*.h' | sort | perl -ne '
    chomp(my $file = $_);
    open(my $fh, "<", $file) or die "$file: $!";
    local $/; my $text = <$fh>; close $fh;
    $text =~ s/\\\r?\n//g;                      # continued lines
    $text =~ s{/\*.*?\*/}{ }gs;                 # block comments
    $text =~ s{//[^\n]*}{}g;                    # line comments
    my ($from) = $file =~ m{^src/([^/]+)/};
    (my $dir = $file) =~ s{/[^/]*$}{};
    my $core = $file !~ m{^src/(app|ui|[^/]+/ui)/};
    while ($text =~ /^[ \t]*#[ \t]*include[ \t]*["<]([^">]+)[">]/mg) {
        my $path = $1;
        if ($path =~ m{^\.\.?/}) {              # relative to the including file
            my @parts;
            for my $p (split m{/}, "$dir/$path") {
                if ($p eq "..") { pop @parts } elsif ($p ne "." && $p ne "") { push @parts, $p }
            }
            next unless @parts && $parts[0] eq "src";
            shift @parts;
            $path = join("/", @parts);
        }
        my ($to) = $path =~ m{^([A-Za-z0-9_]+)/} or next;
        next unless -d "src/$to";
        my $window = $path =~ m{^(app|ui|[^/]+/ui)/} ? "window" : "core";
        print "$file $from $to $window $core\n";
    }')

# Nothing outside src/app reaches up into it: no include of src/app, no call
# of the main window's instance() (however it is spaced or split).
up=$(awk '$2 != "app" && $3 == "app" { print $1 ": includes a header of src/app" }' <<<"$includes")
# Inside src/app too, only the program's start and the main window itself may
# name instance(): the others are handed the main window.
calls=$(find src -name '*.cpp' -o -name '*.h' | grep -vE '^src/app/(Program|MDIForm1)\.' | sort | perl -ne '
    chomp(my $file = $_);
    open(my $fh, "<", $file) or die "$file: $!";
    local $/; my $text = <$fh>; close $fh;
    $text =~ s/\\\r?\n//g;
    $text =~ s{/\*.*?\*/}{ }gs;
    $text =~ s{//[^\n]*}{}g;
    print "$file: calls MDIForm1::instance()\n" if $text =~ /MDIForm1\s*::\s*instance\s*\(/;')
if [ -n "$up$calls" ]; then
    echo "check-layout: these reach for the main window or into src/app:" >&2
    printf '%s\n' "$up" "$calls" | sed '/^$/d' >&2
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
