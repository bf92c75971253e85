#!/usr/bin/env bash
# The code's one direction (README, "Layout of the code"): src/app may include
# every folder; no file outside src/app includes a header of src/app or reaches
# the main window through MDIForm1::instance(), and the folders under src/
# include one another without a loop. Prints what breaks the rule and fails.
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
        print "$file $from $to\n" if -d "src/$to";
    }')

# Nothing outside src/app reaches up into it: no include of src/app, no call
# of the main window's instance() (however it is spaced or split).
up=$(awk '$2 != "app" && $3 == "app" { print $1 ": includes a header of src/app" }' <<<"$includes")
calls=$(find src -name '*.cpp' -o -name '*.h' | grep -v '^src/app/' | sort | perl -ne '
    chomp(my $file = $_);
    open(my $fh, "<", $file) or die "$file: $!";
    local $/; my $text = <$fh>; close $fh;
    $text =~ s/\\\r?\n//g;
    $text =~ s{/\*.*?\*/}{ }gs;
    $text =~ s{//[^\n]*}{}g;
    print "$file: calls MDIForm1::instance()\n" if $text =~ /MDIForm1\s*::\s*instance\s*\(/;')
if [ -n "$up$calls" ]; then
    echo "check-layout: outside src/app, these reach into it:" >&2
    printf '%s\n' "$up" "$calls" | sed '/^$/d' >&2
    status=1
fi

# The folder include graph: one "from to" line per folder that includes another
# (a folder's include of itself is no edge).
edges=$(awk '$2 != $3 { print $2, $3 }' <<<"$includes" | sort -u)

# tsort fails on a loop and names the folders in it.
if ! loop=$(printf '%s\n' "$edges" | tsort 2>&1 >/dev/null) || [ -n "$loop" ]; then
    echo "check-layout: the folders under src/ include one another in a loop:" >&2
    echo "$loop" >&2
    echo "folder includes (from to):" >&2
    echo "$edges" >&2
    status=1
fi

exit "$status"
