# Sourced by the jalv tests: a private JACK server with a dummy driver (no
# sound card) and jalv runs on it. Sets $work (a scratch folder, removed on
# exit) and $server.
work=$(mktemp -d) || exit 1
server="kova-test-$$"

jack=""
cleanup() {
    [ -n "$jack" ] && kill "$jack" 2>/dev/null && wait "$jack" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export JACK_DEFAULT_SERVER="$server"

start_jack() {
    jackd -n "$server" -d dummy -r 48000 -p 256 >>"$work/jackd.log" 2>&1 &
    jack=$!
}

# Under the load of a parallel test run the server can take seconds to come
# up, and "jack_wait -w" may give up at once while it starts: ask whether it
# runs until a deadline, and start it again should it have ended meanwhile.
start_jack
deadline=$(($(date +%s) + 30))
until timeout 10 jack_wait -c 2>/dev/null | grep -qx running; do
    if [ "$(date +%s)" -ge "$deadline" ]; then
        echo "the JACK server did not start within 30 s:"
        cat "$work/jackd.log"
        exit 1
    fi
    if ! kill -0 "$jack" 2>/dev/null; then
        wait "$jack" 2>/dev/null
        echo "(the JACK server ended while starting; starting it again)" >>"$work/jackd.log"
        start_jack
    fi
    sleep 0.2
done

# run_jalv BUNDLES [JALV OPTIONS...] URI: runs jalv with an empty home folder,
# feeding it the commands on standard input (it quits when they end). Fails
# unless jalv loaded the plug-in, ran it on the server and quit cleanly.
run_jalv() {
    bundles=$1
    shift
    HOME="$work" LV2_PATH="$bundles" timeout 30 jalv -n "$server-kova" "$@" >"$work/jalv.log" 2>&1
    status=$?
    cat "$work/jalv.log"
    if [ "$status" -ne 0 ]; then
        echo "expected jalv to run and quit cleanly, it ended with status $status"
        return 1
    fi
    if ! grep -q "^Plugin: " "$work/jalv.log" || ! grep -q "^Block length:" "$work/jalv.log"; then
        echo "expected jalv to load the plug-in and run it on the server"
        return 1
    fi
}
