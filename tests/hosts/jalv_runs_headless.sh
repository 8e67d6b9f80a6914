#!/bin/sh
# Loads the LV2 bundle by its URI in jalv on a private JACK server, lets it
# run and ends it.
# Usage: jalv_runs_headless.sh FOLDER_WITH_BUNDLE PLUGIN_URI
set -u
bundles=$1
uri=$2
. "$(dirname "$0")/jalv_session.sh"

(sleep 2; echo presets; sleep 1) | run_jalv "$bundles" "$uri" || exit 1
if ! grep -q "^Plugin: *$uri\$" "$work/jalv.log"; then
    echo "expected jalv to load $uri"
    exit 1
fi
