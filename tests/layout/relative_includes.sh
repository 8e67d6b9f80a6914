#!/bin/bash
# A layer reaches the headers of the layers below it only through their
# libraries' include folders, so that the build refuses an include the layers
# do not allow. An include by a path up and across folders ("../engine/x.h")
# or from the root would go around that: this script fails, naming the file
# and line, when a source holds one.
#
#   relative_includes.sh ROOT FOLDER...
set -euo pipefail

root=${1:?source root}
shift
[ $# -gt 0 ] || { echo "no folders to scan"; exit 1; }
cd "$root"
for folder in "$@"; do
    [ -d "$folder" ] || { echo "no folder $folder in $root"; exit 1; }
done

# A quoted or angled path that starts at the root or has a ".." step.
found=$(grep -rInE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"](/|([^">]*/)?\.\./)' -- "$@" || true)
if [ -n "$found" ]; then
    echo "includes by a path around the include folders:"
    echo "$found"
    exit 1
fi
