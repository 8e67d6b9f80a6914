#!/bin/sh
# Starts the standalone program on a virtual X display, waits for its window
# and asks it to quit as a terminal's Ctrl-C would.
# Usage: standalone_starts_and_quits.sh PROGRAM
set -u
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT

HOME="$work" timeout 120 xvfb-run -a sh -c '
    "$1" & program=$!
    shown=""
    for attempt in $(seq 1 60); do
        if xwininfo -root -tree | grep -q "\"KOVA\""; then shown=yes; break; fi
        sleep 0.5
    done
    kill -INT "$program"
    wait "$program"
    status=$?
    if [ -z "$shown" ]; then echo "expected a window named KOVA, none appeared"; exit 1; fi
    if [ "$status" -ne 0 ]; then echo "expected a clean quit, the program ended with status $status"; exit 1; fi
    echo "window shown, quit cleanly"
' sh "$1"
