#!/usr/bin/env bash
# quiet_start_test.sh PLAYTEST: a start with the shipped settings and no backend says so in one line, and says nothing
# that looks like a fault; a fault still shows.
set -uo pipefail
playtest=$1
. "$(dirname "$0")/checks.sh"

offline='No backend is set ("backend_url" in settings.json): the services stay offline.'
# The services take the device's own id on the very first start, and say so however their log is set.
first_id='`ClientId` is being used for `OrbiskId`'

# start NAME: plays a little on the saves in $scratch/data; what it logs goes to $scratch/NAME.log.
start() {
    "$playtest" --data-dir "$scratch/data" - <<<$'autoplay 60 flags contains level_ready\nautoplay 20' \
        >/dev/null 2>"$scratch/$1.log" || fail "The $1 start did not play:"$'\n'"$(tail -5 "$scratch/$1.log")"
}

start first
others=$(grep -vF -e "$offline" -e "$first_id" "$scratch/first.log")
[ -z "$others" ] || fail "The first start logged more than why the services are offline:"$'\n'"$others"
[ "$(grep -cF "$offline" "$scratch/first.log")" = 1 ] || fail "The first start did not say once that it is offline."

start second
[ "$(wc -l <"$scratch/second.log")" = 1 ] && grep -qF "$offline" "$scratch/second.log" ||
    fail "A later start did not log just the one line:"$'\n'"$(cat "$scratch/second.log")"

# A save damaged from outside is a fault, and shows at the same level.
save=$scratch/data/data/Kelvo/PersistData
printf '\377' | dd of="$save" bs=1 seek=40 conv=notrunc status=none
start damaged
grep -qF "$save cannot be read" "$scratch/damaged.log" || fail "A damaged save went unmentioned in a quiet start."
exit $failures
