#!/usr/bin/env bash
# files_test.sh PLAYTEST: what the game promises about the files that it reads and writes.
set -uo pipefail
playtest=$1
assets=$(dirname "$0")/../../assets
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

fail() {
    echo "$1"
    failures=$((failures + 1))
}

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
"$playtest" --data-dir "$scratch/played" - <<<'until 60 record.isIntroCutSceneDone == true' >"$scratch/log" 2>&1 ||
    fail "$(cat "$scratch/log")"
[ -f "$scratch/played/data/Kelvo/PersistData" ] || fail "The player record was not saved."
readable=$(grep -rlE --exclude-dir Orbisk '"[A-Za-z_]{4,}":' "$scratch/played/data") && fail "Saved in the clear: $readable"
exit $failures
