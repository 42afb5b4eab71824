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

# A build copied elsewhere with its tree reads the assets of the copy, whether or not the tree it came from is still
# there: a bad file in the copy's assets stops the copy.
tree=$(cd "$(dirname "$0")/../.." && pwd)
programs=$(realpath --relative-to="$tree" "$(dirname "$(realpath "$playtest")")")
if [[ $programs != ..* ]]; then
    mkdir -p "$scratch/moved/$programs"
    cp "$playtest" "$scratch/moved/$programs/"
    cp -r "$assets" "$scratch/moved/assets"
    file=$(find "$assets" -name '*.json' ! -name remote_config.json -printf '%P\n' | sort | head -1)
    echo '{"misspelt": 1}' >"$scratch/moved/assets/$file"
    output=$(env -u TARNWICK_ASSETS "$scratch/moved/$programs/$(basename "$playtest")" --data-dir "$scratch/moved/data" \
        - <<<'state' 2>&1)
    grep -q "assets/$file.*misspelt" <<<"$output" || fail "A copied build did not read its own assets."$'\n'"$output"
else
    echo "Skipped the copied build: this one lies outside the tree, and takes the tree's assets where they are."
fi

# Played until every kind of save is there: to the laundry with the rating prompt and the update panel shown, the no-ads
# and a bundle of currencies bought from the store, and on the next start a giveaway of gold and a skin claimed.
remote=$(dirname "$0")/remote
jq -s '.[0] * .[1] * .[2]' "$assets/remote_config.json" "$remote/app_rating.json" "$remote/app_update.json" \
    >"$scratch/prompts.json"
"$playtest" --data-dir "$scratch/played" --remote-config "$scratch/prompts.json" - >"$scratch/log" 2>&1 <<'EOF' ||
autoplay 900 scene == Laundry
until 5 buttons contains ShopButtonFace
tap ShopButtonFace
until 2 texts contains "Specials"
wait 1
tap no_ads/Face/Buy
until 3 buttons contains StoreSheet/Window/BuyButton
wait 0.5
tap StoreSheet/Window/BuyButton
until 10 store.ledger.length > 0
wait 3
until 5 buttons contains ShopButtonFace
tap ShopButtonFace
until 2 texts contains "Specials"
wait 1
tap currency_bundle/Face/Buy
until 3 buttons contains StoreSheet/Window/BuyButton
wait 0.5
tap StoreSheet/Window/BuyButton
until 10 store.ledger.length > 1
wait 3
EOF
    fail "$(grep -v '^warning' "$scratch/log" | tail -5)"
jq --arg id "$(jq -r .orbiskId "$scratch/played/data/Orbisk/OrbiskId.json")" \
    '.product_giveaway_data.orbisk_id_product_pairs = {($id): {product_ids: ["com.kelvostudio.tarnwick.skin_cowboy"],
        currency_pairs: [{currency: "gold", amount: 5}]}}' "$assets/remote_config.json" >"$scratch/giveaway.json"
"$playtest" --data-dir "$scratch/played" --remote-config "$scratch/giveaway.json" - <<<'autoplay 30' \
    >"$scratch/log" 2>&1 || fail "$(grep -v '^warning' "$scratch/log" | tail -5)"
for file in PersistData IAP Giveaway RewardItemData SessionCount AppVersion AppRater; do
    [ -f "$scratch/played/data/Kelvo/$file" ] || fail "$file was not saved."
done
[ -f "$scratch/played/data/LocalStore" ] || fail "The store's ledger was not saved."

# No save of the game shows its contents. The services SDK keeps its queue and caches in formats of its own.
readable=$(grep -rlE --exclude-dir Orbisk '"[A-Za-z_]{4,}":' "$scratch/played/data") && fail "Saved in the clear: $readable"

# start FOLDER: starts the game there and plays a little, with the prompts on, so that their saves are read too. The log
# goes to FOLDER.log, and the state as loaded, first in it, tells the bought currencies, the ledger's payments and the
# day.
start() {
    "$playtest" --data-dir "$1" --remote-config "$scratch/prompts.json" - \
        <<<$'until 60 flags contains level_ready\nstate\nautoplay 60 flags contains level_ready\nautoplay 10' \
        >"$1.log" 2>&1
}
bought() {
    grep -m1 '^{' "$1.log" | jq -c '{diamond: .currencies.diamond, gold: .currencies.gold, paid: .store.ledger,
        day: .flags.day}'
}
cp -r "$scratch/played" "$scratch/whole"
start "$scratch/whole" || fail "The played saves did not start:"$'\n'"$(tail -5 "$scratch/whole.log")"
bought=$(bought "$scratch/whole")
[ "$(jq '.diamond >= 40 and (.paid | length) == 2 and .day > 1' <<<"$bought")" = true ] ||
    fail "Nothing bought was loaded: $bought"

# A settings file without the saves' password, or none, or that of another install, stops the start and says how to
# mend it; the saves are left alone, and with the old settings file back the old game comes back.
saves_checksums() { (cd "$1" && find . -type f ! -name settings.json -exec md5sum {} + | sort -k 2); }
"$playtest" --data-dir "$scratch/new_install" - <<<'state' >/dev/null 2>&1 || fail "A new install did not start."
for kind in empty another folder missing new_install; do
    copy=$scratch/settings
    rm -rf "$copy" "$copy.log"
    cp -r "$scratch/played" "$copy"
    case $kind in
        empty) echo '{}' >"$copy/settings.json" ;;
        another) cp "$copy/preferences.json" "$copy/settings.json" ;;
        folder) rm "$copy/settings.json" && mkdir "$copy/settings.json" ;;
        missing) rm "$copy/settings.json" ;;
        new_install) cp "$scratch/new_install/settings.json" "$copy/settings.json" ;;
    esac
    saves_checksums "$copy" >"$scratch/before"
    start "$copy" && fail "With settings $kind, the game started."
    grep -qF "settings file" "$copy.log" && grep -qF "Put back the settings file" "$copy.log" ||
        fail "Settings $kind went unexplained:"$'\n'"$(tail -5 "$copy.log")"
    saves_checksums "$copy" | diff -q "$scratch/before" - >/dev/null || fail "Settings $kind changed the saves."
    rm -rf "$copy/settings.json"
    cp "$scratch/played/settings.json" "$copy/settings.json"
    start "$copy" || fail "With the settings back after $kind, the game did not play."
    [ "$(bought "$copy")" = "$bought" ] || fail "With the settings back after $kind, the game was not the old one."
    ! grep -q "cannot be read" "$copy.log" || fail "With the settings back after $kind, saves were unreadable."
done

# flip FILE: turns over the top bit of one byte in its middle, which no text of JSON and no encrypted file survives.
flip() {
    local size offset byte
    size=$(stat -c %s "$1")
    offset=$((size / 2))
    byte=$(od -An -tu1 -j $offset -N1 "$1" | tr -d ' ')
    printf "\\$(printf %o $((byte ^ 128)))" | dd of="$1" bs=1 seek=$offset conv=notrunc status=none
}

# Each file of the game's, in turn, cut short, garbled or deleted; each also with one byte flipped and with a folder in
# its place, and each save and last good copy with another save of the folder in its place. The game starts on the
# same day and plays on with all that was bought; it names a file that it could not read, and keeps what was in it. A
# save's last good copy is only read when the save itself fails. Only the settings, which hold the key to the saves,
# are refused.
while read -r file; do
    damages=(truncate garble delete)
    case $file in
        settings.json) ;;
        data/Orbisk/*) damages+=(flip folder) ;;
        *) damages+=(flip folder replace) ;;
    esac
    other=data/Kelvo/PersistData
    [[ $file = $other* ]] && other=data/Kelvo/V1_Inventory
    for damage in "${damages[@]}"; do
        copy=$scratch/damaged
        rm -rf "$copy" "$copy.log"
        cp -r "$scratch/played" "$copy"
        size=$(stat -c %s "$copy/$file")
        case $damage in
            truncate) truncate -s $((size / 2)) "$copy/$file" ;;
            garble) printf '\0\377 garbled' | dd of="$copy/$file" bs=1 seek=$((size / 3)) conv=notrunc status=none ;;
            delete) rm "$copy/$file" ;;
            flip) flip "$copy/$file" ;;
            folder) rm "$copy/$file" && mkdir -p "$copy/$file/inside" ;;
            replace) cp "$copy/$other" "$copy/$file" ;;
        esac
        [[ $damage = delete || $damage = folder ]] || cp "$copy/$file" "$scratch/damaged_content"
        start "$copy"
        status=$?
        if [ "$file" = settings.json ]; then
            if [ $damage = delete ]; then
                [ $status != 0 ] && grep -qF "There is no settings file $copy/$file" "$copy.log" ||
                    fail "Without settings, the saves' start went unrefused:"$'\n'"$(tail -5 "$copy.log")"
                continue
            fi
            [ $status != 0 ] && grep -qF "$copy/$file is not valid" "$copy.log" ||
                fail "A $damage settings file did not stop the start with its name:"$'\n'"$(tail -5 "$copy.log")"
        elif [ $damage = replace ] && [[ $file != *.last-good ]]; then
            [ $status = 0 ] && grep -qF "$copy/$file cannot be read" "$copy.log" ||
                fail "Another save in the place of $file went unmentioned:"$'\n'"$(tail -5 "$copy.log")"
            [ "$(bought "$copy")" = "$bought" ] || fail "With another save in the place of $file, what was bought is lost."
            cmp -s "$copy/$file.unreadable-1" "$scratch/damaged_content" || fail "Another save in the place of $file was not kept."
            continue
        else
            [ $status = 0 ] || fail "A $damage $file stopped the game:"$'\n'"$(tail -5 "$copy.log")"
            [ "$(bought "$copy")" = "$bought" ] || fail "After a $damage $file, what was bought is not all there."
            ! grep -q "will be tried again" "$copy.log" || fail "After a $damage $file, saves failed."
            [[ $damage = delete || $file = *.last-good ]] && continue
            grep -qF "$copy/$file cannot be read" "$copy.log" || fail "A $damage $file was not named in the log."
            if [ $damage = folder ]; then
                [ -f "$copy/$file" ] && find "$copy" -path "$copy/$file.unreadable-*/inside" | grep -q . ||
                    fail "A folder in the place of $file was not set aside."
                continue
            fi
        fi
        kept=$(find "$copy" -type f -exec cmp -s "$scratch/damaged_content" {} \; -print)
        [ -n "$kept" ] || fail "A $damage $file was not kept."
    done
done < <(find "$scratch/played" -type f -printf '%P\n' | sort)

# Two bad at once: a save that its owner knows by its key, damaged, and another save in its last good copy's place.
# The other save is not read for it: both are named and kept, what the save held starts again, and every other save
# is as it was.
for file in data/Kelvo/PersistData data/Kelvo/V1_Inventory data/LocalStore; do
    other=data/Kelvo/PersistData
    case $file in
        */PersistData) own=.day other=data/Kelvo/V1_Inventory ;;
        */V1_Inventory) own=.diamond,.gold ;;
        */LocalStore) own=.paid ;;
    esac
    copy=$scratch/damaged
    rm -rf "$copy" "$copy.log"
    cp -r "$scratch/played" "$copy"
    flip "$copy/$file"
    cp "$copy/$file" "$scratch/damaged_content"
    cp "$copy/$other" "$copy/$file.last-good"
    start "$copy" || fail "A damaged $file with another save as its copy stopped the game:"$'\n'"$(tail -5 "$copy.log")"
    grep -qF "$copy/$file cannot be read" "$copy.log" &&
        grep -qF "$copy/$file.last-good cannot be read: it holds no" "$copy.log" ||
        fail "A damaged $file with another save as its copy went unmentioned."
    ! grep -qF "read in its place" "$copy.log" || fail "Another save was read in the place of a damaged $file."
    cmp -s "$copy/$file.unreadable-1" "$scratch/damaged_content" &&
        cmp -s "$copy/$file.last-good.unreadable-1" "$scratch/played/$other" ||
        fail "A damaged $file and another save as its copy were not both kept."
    [ "$(bought "$copy" | jq -c "del($own)")" = "$(jq -c "del($own)" <<<"$bought")" ] ||
        fail "A damaged $file with another save as its copy changed other saves: $(bought "$copy")"
done

# A folder that cannot be written to: the game says why it cannot save, plays on, and changes nothing. Where it may
# not even store its settings, it does not start. A file system of the test's own, in a mount namespace, can be made
# read-only or full; where a chroot or a container allows no such mount, a folder without the right to write
# stands for a read-only one, and a full one is not tried.
checksums() { (cd "$1" && find . -type f -exec md5sum {} + | sort -k 2); }
folder=$scratch/folder
mkdir "$folder"
export playtest scratch folder
export -f start checksums
# mounted SIZE COMMANDS: runs the commands with a small file system at $folder. Root needs no user namespace for it.
mounted() {
    local user=(--user --map-root-user)
    [ "$(id -u)" = 0 ] && user=()
    unshare "${user[@]}" --mount bash -c "mount -t tmpfs -o size=$1 tmpfs \"\$folder\" && $2"
}
# unprivileged COMMANDS: runs the commands where folder permissions hold; root gives up the right to write past them.
# It keeps the right to read and search past them, for a build in another user's home, which Debian closes to others.
unprivileged() {
    local drop=-dac_override
    if [ "$(id -u)" = 0 ]; then setpriv --inh-caps=$drop --bounding-set=$drop bash -c "$1"; else bash -c "$1"; fi
}
# in_locked_folder COMMANDS: runs them where $folder, as it is, may not be written to.
in_locked_folder() {
    chmod -R a-w "$folder"
    unprivileged "$1"
    local status=$?
    chmod -R u+w "$folder"
    return $status
}

if mounted 1m 'mount -o remount,bind,ro "$folder"' 2>/dev/null; then
    for kind in read-only full; do
        case $kind in
            read-only) spoil='mount -o remount,bind,ro "$folder"' reason='Read-only file system' ;;
            full) spoil='cat /dev/zero >"$folder/filler" 2>/dev/null; true' reason='No space left on device' ;;
        esac
        mounted 2m 'cp -a "$scratch/played/." "$folder" && checksums "$folder" >"$scratch/before" && '"$spoil"' &&
            start "$folder" && rm -f "$folder/filler" && checksums "$folder" >"$scratch/after"' ||
            fail "In a $kind folder, the game did not play:"$'\n'"$(tail -5 "$folder.log")"
        grep -q "$reason. The save will be tried again" "$folder.log" || fail "A $kind folder went unmentioned."
        diff "$scratch/before" "$scratch/after" >/dev/null 2>&1 || fail "A $kind folder was changed."
    done
    mounted 1m 'mount -o remount,bind,ro "$folder" && ! start "$folder"' ||
        fail "A new game in a read-only folder did not stop."
    reason='Read-only file system'
elif in_locked_folder '! touch "$folder/probe" 2>/dev/null'; then
    echo "Skipped the full folder: it needs a file system of its own, which may not be mounted here."
    cp -a "$scratch/played/." "$folder"
    checksums "$folder" >"$scratch/before"
    in_locked_folder 'start "$folder"' ||
        fail "In a read-only folder, the game did not play:"$'\n'"$(tail -5 "$folder.log")"
    checksums "$folder" >"$scratch/after"
    grep -q "Permission denied. The save will be tried again" "$folder.log" ||
        fail "A read-only folder went unmentioned."
    diff "$scratch/before" "$scratch/after" >/dev/null || fail "A read-only folder was changed."
    find "$folder" -mindepth 1 -delete
    in_locked_folder '! start "$folder"' || fail "A new game in a read-only folder did not stop."
    reason='Permission denied'
else
    echo "Skipped the read-only and full folders: here neither a mount namespace nor permissions can stop a write."
    exit $failures
fi
grep -q "settings.json.*$reason" "$folder.log" ||
    fail "A new game in a read-only folder went unexplained:"$'\n'"$(tail -5 "$folder.log")"
exit $failures
