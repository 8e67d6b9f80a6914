#!/bin/sh
# jalv restores a saved state folder (lilv's layout: manifest.ttl and
# state.ttl, the plug-in's state block as JUCE's Base64 text under the
# plug-in's "StateString" key), good and damaged ones alike, and plays on.
# Console jalv shows no parameter the plug-in sets itself, so the values are
# checked through the LV2 wrapper in the C++ test host; here the plug-in must
# take each state in a real host and keep running.
# Usage: jalv_restores_saved_state.sh FOLDER_WITH_BUNDLE PLUGIN_URI
set -u
bundles=$1
uri=$2
. "$(dirname "$0")/jalv_session.sh"

# JUCE's Base64 of the bytes on standard input: the byte count, a dot, then
# 6-bit groups of the bit stream read from the lowest bit of each byte.
juce_base64() {
    od -An -v -tu1 | awk '
        { for (i = 1; i <= NF; ++i) bytes[n++] = $i }
        END {
            table = ".ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+"
            out = n "."
            chars = int((n * 8 + 5) / 6)
            for (c = 0; c < chars; ++c) {
                v = 0
                for (k = 0; k < 6; ++k) {
                    bit = c * 6 + k
                    b = int(bit / 8)
                    if (b < n && int(bytes[b] / 2 ^ (bit % 8)) % 2 == 1) v += 2 ^ k
                }
                out = out substr(table, v + 1, 1)
            }
            printf "%s", out
        }'
}

# The framework's state block: "VC2!", the text length (32 bits, little
# endian), the text, a zero.
state_block() {
    text=$1
    n=$(printf '%s' "$text" | wc -c)
    printf 'VC2!'
    printf "\\$(printf '%03o' $((n % 256)))\\$(printf '%03o' $((n / 256 % 256)))\\000\\000"
    printf '%s' "$text"
    printf '\000'
}

# state_folder NAME BASE64: a saved state as lilv writes it.
state_folder() {
    folder="$work/$1"
    mkdir -p "$folder"
    cat >"$folder/manifest.ttl" <<TTL
@prefix lv2: <http://lv2plug.in/ns/lv2core#> .
@prefix pset: <http://lv2plug.in/ns/ext/presets#> .
@prefix rdfs: <http://www.w3.org/2000/01/rdf-schema#> .

<state.ttl>
	a pset:Preset ;
	lv2:appliesTo <$uri> ;
	rdfs:seeAlso <state.ttl> .
TTL
    cat >"$folder/state.ttl" <<TTL
@prefix lv2: <http://lv2plug.in/ns/lv2core#> .
@prefix pset: <http://lv2plug.in/ns/ext/presets#> .
@prefix state: <http://lv2plug.in/ns/ext/state#> .

<>
	a pset:Preset ;
	lv2:appliesTo <$uri> ;
	state:state [
		<$uri:StateString> "$2"
	] .
TTL
    echo "$folder"
}

saved='<?xml version="1.0" encoding="UTF-8"?> <RXDANO program="38" palette="0" uiScale="0.8"><PARAM id="p24" value="0.3"/><PARAM id="p465" value="0.5"/></RXDANO>'
failed=0
for case in saved broken foreign garbage; do
    case $case in
        saved)   encoded=$(state_block "$saved" | juce_base64) ;;
        broken)  encoded=$(state_block '<RXDANO program="38"><PARAM id="p24" value="nan"' | juce_base64) ;;
        foreign) encoded=$(state_block '<RXDANOSETTINGS uiScale="9"/>' | juce_base64) ;;
        garbage) encoded="12.notAStateAtAll" ;;
    esac
    echo "== restoring the $case state"
    folder=$(state_folder "$case" "$encoded")
    # jalv gives up before it runs when a folder does not load as a state
    (sleep 2; echo controls; sleep 1) | run_jalv "$bundles" -l "$folder" "$uri" || failed=1
    if grep -q "Failed to load state" "$work/jalv.log"; then
        echo "expected jalv to load the $case state folder"
        failed=1
    fi
done
exit $failed
