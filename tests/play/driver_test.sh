#!/usr/bin/env bash
# driver_test.sh PLAYTEST: the driver's own promises. A script that is wrong, or that does not hold, must not pass.
set -uo pipefail
playtest=$1
. "$(dirname "$0")/checks.sh"
export TMPDIR=$scratch  # Where the driver leaves the screenshots of failed scripts.

# expect STATUS TEXT SCRIPT [OPTIONS]
expect() {
    local output status
    output=$("$playtest" "${@:4}" - <<<"$3" 2>&1)
    status=$?
    [ $status = "$1" ] && grep -qF -- "$2" <<<"$output" && return
    fail "\"$3\" ended with $status, not $1, or without \"$2\":"$'\n'"$output"
}

expect 0 '"faults":0' $'# a comment\nexpect flags.no_such_flag == null\nexpect time >= 0\nstate\nquit\ndance'
expect 1 'time is 0.5' $'wait 0.5\nexpect time > 1'
expect 1 'screenshot: ' 'until 0.1 texts contains no such words'
expect 1 'there is no object' 'tap Nowhere/Nothing'
expect 1 'time is ' $'until 0.5 tapping Nowhere time > 1'
expect 0 '"faults":0' $'until 20 tapping SkipStory record.isIntroCutSceneDone == true\nstate'
expect 2 'no command "dance"' 'dance'
expect 2 'must be a number' 'wait soon'
expect 2 'is not one of' 'expect time = 0'
expect 2 'no member "tiem"' 'expect tiem == 0'
expect 2 'is not a date' 'state' --date yesterday

# A pool is named after its GUID, which no seed decides.
replay() {
    "$playtest" --seed "$1" --date 2025-03-09T14:30:00 - <<<$'monkey 20\nstate\ntree' 2>/dev/null |
        sed -E 's/Pool\[[-0-9a-f]+\]/Pool/'
}
if [ "$(replay 7)" != "$(replay 7)" ]; then
    fail "two runs with one seed and one script ended differently"
fi
exit $failures
