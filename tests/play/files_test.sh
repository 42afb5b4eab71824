#!/usr/bin/env bash
# files_test.sh PLAYTEST: what the game promises about the files that it reads and writes.
set -uo pipefail
playtest=$1
assets=$(dirname "$0")/../../assets
. "$(dirname "$0")/checks.sh"

# A bad file in assets/ stops the start, with its name and the member at fault. The remote configuration stands for
# a server's answer, and the game starts without it.
cp -r "$assets" "$scratch/assets"
while read -r file; do
    echo '{"misspelt": 1}' >"$scratch/assets/$file"
    output=$(TARNWICK_ASSETS=$scratch/assets "$playtest" --data-dir "$scratch/refused" - <<<'state' 2>&1)
    if grep -qF '"faults"' <<<"$output" || ! grep -q "assets/$file.*misspelt" <<<"$output"; then
        fail "A bad $file did not stop the start; read it in CheckAssetFiles."$'\n'"$output"
    fi
    cp "$assets/$file" "$scratch/assets/$file"
done < <(find "$assets" -name '*.json' ! -name remote_config.json -printf '%P\n')

# No save of the game shows its contents. The services SDK keeps its queue and caches in formats of its own.
"$playtest" --data-dir "$scratch/played" - <<<'autoplay 900 scene == Laundry' >"$scratch/log" 2>&1 ||
    fail "$(cat "$scratch/log")"
[ -f "$scratch/played/data/Kelvo/PersistData" ] || fail "The player record was not saved."
readable=$(grep -rlE --exclude-dir Orbisk '"[A-Za-z_]{4,}":' "$scratch/played/data") && fail "Saved in the clear: $readable"

# start FOLDER: starts the game there and plays a little. The log goes to FOLDER.log.
start() {
    "$playtest" --data-dir "$1" - <<<$'autoplay 60 flags contains level_ready\nautoplay 10' >"$1.log" 2>&1
}

# Each file of the game's, in turn, cut short, garbled or deleted. The game starts and plays on; it names a file that
# it could not read, and keeps what was in it. Only the settings, which hold the key to the saves, are refused.
while read -r file; do
    for damage in truncate garble delete; do
        copy=$scratch/damaged
        rm -rf "$copy" "$copy.log"
        cp -r "$scratch/played" "$copy"
        size=$(stat -c %s "$copy/$file")
        case $damage in
            truncate) truncate -s $((size / 2)) "$copy/$file" ;;
            garble) printf '\0\377 garbled' | dd of="$copy/$file" bs=1 seek=$((size / 3)) conv=notrunc status=none ;;
            delete) rm "$copy/$file" ;;
        esac
        [ $damage = delete ] || cp "$copy/$file" "$scratch/damaged_content"
        start "$copy"
        status=$?
        if [ $damage = delete ]; then
            [ $status = 0 ] || fail "Without $file, the game did not play:"$'\n'"$(tail -5 "$copy.log")"
            continue
        fi
        if [ "$file" = settings.json ]; then
            [ $status != 0 ] && grep -qF "$copy/$file is not valid" "$copy.log" ||
                fail "A $damage settings file did not stop the start with its name:"$'\n'"$(tail -5 "$copy.log")"
        else
            [ $status = 0 ] || fail "A $damage $file stopped the game:"$'\n'"$(tail -5 "$copy.log")"
            grep -qF "$copy/$file cannot be read" "$copy.log" || fail "A $damage $file was not named in the log."
        fi
        kept=$(find "$copy" -type f -exec cmp -s "$scratch/damaged_content" {} \; -print)
        [ -n "$kept" ] || fail "A $damage $file was not kept."
    done
done < <(find "$scratch/played" -type f -printf '%P\n' | sort)

# A folder that cannot be written to: the game says why it cannot save, plays on, and changes nothing. Where it may
# not even store its settings, it does not start. The folders are mounted in a namespace of this test's own.
checksums() { (cd "$1" && find . -type f -exec md5sum {} + | sort -k 2); }
export playtest scratch
export -f start checksums
mkdir "$scratch/mount"
# mounted SIZE COMMANDS: runs the commands with a small file system at $scratch/mount.
mounted() {
    unshare --user --map-root-user --mount bash -c "mount -t tmpfs -o size=$1 tmpfs \"\$scratch/mount\" && $2"
}
for folder in read-only full; do
    case $folder in
        read-only) spoil='mount -o remount,ro "$scratch/mount"' reason='Read-only file system' ;;
        full) spoil='cat /dev/zero >"$scratch/mount/filler" 2>/dev/null; true' reason='No space left on device' ;;
    esac
    mounted 2m 'cp -a "$scratch/played/." "$scratch/mount" && checksums "$scratch/mount" >"$scratch/before" && '"$spoil"' &&
        start "$scratch/mount" && rm -f "$scratch/mount/filler" && checksums "$scratch/mount" >"$scratch/after"' ||
        fail "In a $folder folder, the game did not play:"$'\n'"$(tail -5 "$scratch/mount.log")"
    grep -q "$reason. The save will be tried again" "$scratch/mount.log" || fail "A $folder folder went unmentioned."
    diff "$scratch/before" "$scratch/after" >/dev/null 2>&1 || fail "A $folder folder was changed."
done
mounted 1m 'mount -o remount,ro "$scratch/mount" && ! start "$scratch/mount"' ||
    fail "A new game in a read-only folder did not stop."
grep -q "settings.json.*Read-only file system" "$scratch/mount.log" ||
    fail "A new game in a read-only folder went unexplained:"$'\n'"$(tail -5 "$scratch/mount.log")"
exit $failures
