#!/bin/bash
# The engine's files stand in layers: helpers in headers, the files that use
# them above, render, voices and the engine on top. Nothing that a file uses
# may lead back up to it; this script fails, naming the circle, when
# something does.
#
#   engine_layers.sh ENGINE_SOURCE_DIR ENGINE_LIBRARY
#
# The engine's files are its .c and .h files and the public headers in its
# include/ folder. A file leads to
#   - every .c file whose object defines a symbol its object uses (nm);
#   - every engine header it includes (a .c file's own header, X.h for X.c,
#     excepted: that is the file itself);
# and a header that holds code (function bodies) leads to every .c
# file whose object defines a name it mentions, declarations included: a
# helper in the header of a file above its users puts it on that level.
set -euo pipefail

src=${1:?engine source dir}
lib=${2:?engine library}
[ -f "$lib" ] || { echo "no engine library at $lib: build kova_engine first"; exit 1; }

edges=$(mktemp)
trap 'rm -f "$edges"' EXIT

# Symbols: "object symbol type" for every global one defined or needed.
symbols=$("${NM:-nm}" -A -P "$lib" | sed -n 's/^[^[]*\[\([^]]*\)\.o\]: \([^ ]*\) \([A-Za-z]\).*/\1 \2 \3/p')
[ -n "$symbols" ] || { echo "nm found no objects in $lib"; exit 1; }
defined=$(awk '$3 ~ /^[TDRBVWG]$/ { print $2, $1 }' <<<"$symbols" | sort -u)

# Calls and table reads between objects.
awk 'NR == FNR { at[$1] = $2; next }
     $3 == "U" && ($2 in at) && at[$2] != $1 {
         print $1, at[$2], "uses " $2 " of " at[$2] }' \
    <(echo "$defined") <(echo "$symbols") | sort -u >>"$edges"

# Includes of engine headers ("file header"), and the names that each header
# with code mentions ("header - name"), comments left out.
cd "$src"
perl -e '
    for my $path (sort glob("*.c *.h include/*.h")) {
        open(my $in, "<", $path) or die "$path: $!";
        local $/; my $text = <$in>;
        $text =~ s{/\*.*?\*/}{ }gs; $text =~ s{//[^\n]*}{}g;
        (my $file = $path) =~ s{^include/}{};
        (my $own = $file) =~ s/\.c$/.h/;
        for my $h ($text =~ /^\s*#\s*include\s*"([^"]+)"/mg) {
            print "$file $h\n" if (-f $h || -f "include/$h") && $h ne $own;
        }
        if ($file =~ /\.h$/ && $text =~ /static\s+inline|\)\s*\{/) {
            my %seen; print "$file - $_\n" for grep { !$seen{$_}++ } $text =~ /\b([A-Za-z_]\w*)\b/g;
        }
    }' |
    awk 'NR == FNR { at[$1] = $2; next }
         $2 != "-" { print $1, $2, "includes " $2; next }
         ($3 in at) { print $1, at[$3], "holds code and names " $3 " of " at[$3] }' \
        <(echo "$defined") - >>"$edges"

# Depth-first search for a path back to a file on the current path.
awk '{ n = ++count[$1]; to[$1, n] = $2; why[$1, n] = substr($0, length($1) + length($2) + 3)
       for (i = 1; i <= 2; i++) if (!($i in seen)) { seen[$i] = 1; order[++nodes] = $i } }
     function visit(u,    i, v, j, k, line) {
         state[u] = 1; path[++depth] = u
         for (i = 1; i <= count[u]; i++) {
             v = to[u, i]; reason[depth] = why[u, i]
             if (state[v] == 1) {
                 for (j = 1; path[j] != v; j++) ;
                 line = ""
                 for (k = j; k <= depth; k++)
                     line = line path[k] " -> "
                 found = 1
                 if ((line v) in shown)
                     continue
                 shown[line v] = 1
                 print "circle: " line v
                 for (k = j; k <= depth; k++)
                     print "  " path[k] " " reason[k]
                 continue
             }
             if (state[v] == 0)
                 visit(v)
         }
         depth--; state[u] = 2
     }
     END {
         for (i = 1; i <= nodes; i++) if (state[order[i]] == 0) visit(order[i])
         if (found) exit 1
     }' "$edges"
