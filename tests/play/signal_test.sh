#!/usr/bin/env bash
# signal_test.sh PLAYTEST: a signal stops the driver in the middle of a line, at once and in good order: it says which
# line it was on, leaves no temporary data folder behind, and exits as a shell reports a command that the signal ended.
set -uo pipefail
playtest=$1
. "$(dirname "$0")/checks.sh"
mkdir "$scratch/tmp"
export TMPDIR=$scratch/tmp  # Where the driver makes its data folder.

# stop SIGNAL STATUS LINE SCRIPT: starts the script, which prints its state once before the long line, sends the signal
# a second after that, and gives the driver ten more to end with the status and to name the line.
stop() {
    local signal=$1 status=$2 line=$3 script=$4 pid waited=0
    # Gone before the start, so that the wait below cannot see the last case's state before the driver's new file.
    rm -f "$scratch/out"
    "$playtest" - <<<"$script" >"$scratch/out" 2>"$scratch/log" &
    pid=$!
    while [ ! -s "$scratch/out" ] && kill -0 $pid 2>/dev/null && ((waited++ < 1200)); do sleep 0.1; done
    sleep 1
    kill -"$signal" $pid
    waited=0
    while kill -0 $pid 2>/dev/null && ((waited++ < 100)); do sleep 0.1; done
    if kill -0 $pid 2>/dev/null; then
        kill -KILL $pid
        wait $pid 2>/dev/null
        fail "SIG$signal did not stop the driver within ten seconds:"$'\n'"$(tail -3 "$scratch/log")"
        return
    fi
    wait $pid
    local ended=$?
    [ $ended = "$status" ] && grep -qF "stopped by a signal at line $line" "$scratch/log" ||
        fail "SIG$signal ended the driver with $ended, not $status, or without its line $line:"$'\n'"$(tail -3 "$scratch/log")"
    [ -z "$(ls -A "$scratch/tmp")" ] || fail "SIG$signal left $(ls "$scratch/tmp") behind."
}

stop TERM 143 '2: autoplay 600' $'state\nautoplay 600\nstate'
stop INT 130 '4: until 600 time < 0' $'# waiting\nwait 0.5\nstate\nuntil 600 time < 0'
stop TERM 143 '2: monkey 600' $'state\nmonkey 600'
exit $failures
