#!/bin/sh
# Shows the LV2 plug-in's own X11 editor in jalv's GTK window on a virtual X
# display, keeps a screenshot and quits jalv as a user would.
# Usage: jalv_shows_the_editor.sh FOLDER_WITH_BUNDLE PLUGIN_URI SCREENSHOT
set -u
if [ -z "${KOVA_JALV_SCREEN:-}" ]; then
    KOVA_JALV_SCREEN=1 exec timeout 180 xvfb-run -a -s "-screen 0 2560x1440x24" "$0" "$@"
fi
bundles=$1
uri=$2
shot=$3
. "$(dirname "$0")/jalv_session.sh"

HOME="$work" LV2_PATH="$bundles" jalv.gtk3 -n "$server-kova" "$uri" >"$work/jalv.log" 2>&1 &
jalv=$!
# The editor's window carries the panel: at least 800 wide at the panel's aspect.
shown=""
for attempt in $(seq 1 120); do
    size=$(xwininfo -root -tree | grep '"KOVA"' | grep -o '[0-9]*x[0-9]*+' | head -1 | tr -d +)
    width=${size%x*}
    if [ -n "$size" ] && [ "$width" -ge 800 ]; then shown=$size; break; fi
    kill -0 "$jalv" 2>/dev/null || break
    sleep 0.5
done
sleep 2
mkdir -p "$(dirname "$shot")"
import -window root "$shot"
kill -INT "$jalv"
wait "$jalv"
status=$?
cat "$work/jalv.log"
if [ -z "$shown" ]; then echo "expected jalv to show a window named KOVA with the panel, none appeared"; exit 1; fi
if [ "$status" -ne 0 ]; then echo "expected jalv to quit cleanly, it ended with status $status"; exit 1; fi
echo "editor shown at $shown, jalv quit cleanly"
