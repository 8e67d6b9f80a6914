#!/bin/sh
# Loads the LV2 bundle by its URI in jalv on a private JACK server with a
# dummy driver (no sound card), lets it run and ends it.
# Usage: jalv_runs_headless.sh FOLDER_WITH_BUNDLE PLUGIN_URI
set -u
bundles=$1
uri=$2
work=$(mktemp -d) || exit 1
server="kova-test-$$"

jackd -n "$server" -d dummy -r 48000 -p 256 >"$work/jackd.log" 2>&1 &
jack=$!
cleanup() {
    kill "$jack" 2>/dev/null
    wait "$jack" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export JACK_DEFAULT_SERVER="$server"

if ! timeout 15 jack_wait -w -t 10 >/dev/null 2>&1; then
    echo "the JACK server did not start:"
    cat "$work/jackd.log"
    exit 1
fi

# jalv reads commands on standard input and quits when it ends.
(sleep 2; echo presets; sleep 1) |
    HOME="$work" LV2_PATH="$bundles" timeout 30 jalv -n "$server-kova" "$uri" >"$work/jalv.log" 2>&1
status=$?
cat "$work/jalv.log"
if [ "$status" -ne 0 ]; then
    echo "expected jalv to run and quit cleanly, it ended with status $status"
    exit 1
fi
if ! grep -q "^Plugin: *$uri\$" "$work/jalv.log" || ! grep -q "^Block length:" "$work/jalv.log"; then
    echo "expected jalv to load $uri and run it on the server"
    exit 1
fi
