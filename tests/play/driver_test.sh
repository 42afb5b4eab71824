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

# Remembered values, and sums with them.
expect 0 '"faults":0' $'wait 0.5\nremember half time\nexpect time == $half\nwait 1\nexpect time == $half+1
expect time > $half-0.25\nuntil 2 time >= $half+1.5\nautoplay 1 time >= $half+2\nremember scene scene
expect scene == $scene\nstate'
expect 1 'time is 1.5, and $half+2 is 2.5' $'wait 0.5\nremember half time\nwait 1\nexpect time == $half+2'
expect 1 'time is ' $'remember zero time\nuntil 0.5 time > $zero+1'
expect 2 'nothing was remembered as "gone"' 'expect time == $gone'
expect 2 'not a number' $'remember scene scene\nexpect scene == $scene+1'
expect 2 'must be followed by a number' $'remember zero time\nexpect time == $zero+soon'
expect 2 'is not a name' 'remember "no name" time'
# By hand the clock starts at today's date.
expect 0 '"faults":0' "expect date >= \"$(date +%Y-%m-%dT%H:%M:%S)\""$'\nstate'

# Through the runner: the first run starts at a date of its own, a restart continues the clock where the run before
# ended and keeps what it remembered, and a run with a date starts at it.
cat >"$scratch/runs.play" <<'END'
expect date == "2026-06-01T09:00:00"
wait 2
remember two time
remember start date
wait 10
#run
expect date >= "2026-06-01T09:00:12"
expect date <= "2026-06-01T09:00:13"
expect date > $start
until 3 time >= $two
#run --date 2027-01-01T10:00:00
expect date == "2027-01-01T10:00:00"
expect time < $two
wait 5
#run
expect date >= "2027-01-01T10:00:05"
expect date <= "2027-01-01T10:00:06"
#run
expect time == $never
END
output=$("$(dirname "$0")/run.sh" "$playtest" "$scratch/runs.play" 2>&1)
status=$?
[ $status = 2 ] && grep -qF 'nothing was remembered as "never"' <<<"$output" ||
    fail "The runs of a script ended with $status, not at the unknown name:"$'\n'"$output"

# Autoplay closes a panel left open while the level is still loading, rather than wait for a level that may be
# waiting for it. After a restart the gear can be tapped while the splash is still up.
cat >"$scratch/open_panel.play" <<'END'
#include steps/arrive.play
#run
until 10 buttons contains SettingsButton
tap SettingsButton
until 1 buttons contains CloseSettings
expect flags lacks level_ready
autoplay 1 buttons lacks CloseSettings
expect flags lacks level_ready
END
output=$("$(dirname "$0")/run.sh" "$playtest" "$scratch/open_panel.play" 2>&1) ||
    fail "Autoplay left the settings panel open while the level loaded:"$'\n'"$output"

# --types-file adds a line for each run, also for one that failed, as `types` prints it.
types=$scratch/types.txt
"$playtest" --types-file "$types" - <<<$'wait 0.5\ntypes' >"$scratch/types_printed.txt" 2>/dev/null
"$playtest" --types-file "$types" - <<<'until 0.1 texts contains no such words' >/dev/null 2>&1
if [ "$(wc -l <"$types")" != 2 ] || ! grep -qF '"PersistManager"' "$types" ||
    ! grep -qxF "$(head -1 "$types")" "$scratch/types_printed.txt"; then
    fail "--types-file did not add a line for each run as types prints it:"$'\n'"$(cat "$types")"
fi

# A pool is named after its GUID, which no seed decides.
replay() {
    "$playtest" --seed "$1" --date 2025-03-09T14:30:00 - <<<$'monkey 20\nstate\ntree' 2>/dev/null |
        sed -E 's/Pool\[[-0-9a-f]+\]/Pool/'
}
if [ "$(replay 7)" != "$(replay 7)" ]; then
    fail "two runs with one seed and one script ended differently"
fi
exit $failures
