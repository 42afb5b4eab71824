#!/usr/bin/env bash
# quiet_start_test.sh PLAYTEST: a start with the shipped settings and no backend says so in one line, and says nothing
# that looks like a fault; a fault still shows.
set -uo pipefail
playtest=$1
. "$(dirname "$0")/checks.sh"

offline='No backend is set ("backend_url" in settings.json): the services stay offline.'

# start NAME: plays a little on the saves in $scratch/data; what it logs goes to $scratch/NAME.log.
start() {
    "$playtest" --data-dir "$scratch/data" - <<<$'autoplay 60 flags contains level_ready\nautoplay 20' \
        >/dev/null 2>"$scratch/$1.log" || fail "The $1 start did not play:"$'\n'"$(tail -5 "$scratch/$1.log")"
}

# The first start of a new install, when the services also make the device's ids, and a later one.
for name in first second; do
    start $name
    [ "$(wc -l <"$scratch/$name.log")" = 1 ] && grep -qF "$offline" "$scratch/$name.log" ||
        fail "The $name start did not log just the one line:"$'\n'"$(cat "$scratch/$name.log")"
done

# A save damaged from outside is a fault, and shows at the same level; so is a damaged file of the services, whose
# other notes a quiet start leaves out.
save=$scratch/data/data/Kelvo/PersistData
ids=$scratch/data/data/Orbisk/OrbiskId.json
for file in "$save" "$ids"; do printf '\377' | dd of="$file" bs=1 seek=10 conv=notrunc status=none; done
start damaged
for file in "$save" "$ids"; do
    grep -qF "$file cannot be read" "$scratch/damaged.log" || fail "A damaged $file went unmentioned in a quiet start."
done
exit $failures
