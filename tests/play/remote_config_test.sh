#!/usr/bin/env bash
# remote_config_test.sh PLAYTEST [SEED...]: the shipped remote configuration, with values at random removed, nulled,
# negated, made huge or of the wrong type. The game must play on it without a fault, and without hanging.
# Each seed spoils one section, in turn (the seed's remainder by the number of sections picks it), so that a run of as
# many seeds as there are sections spoils each once; even seeds play from a new save, odd ones from the second
# morning in the laundry, where the money bags and the laundry's machines come. Without seeds: a few, and the seed of
# each timed reward's section.
set -uo pipefail
playtest=$1
shift
shipped=$(dirname "$0")/../../assets/remote_config.json
. "$(dirname "$0")/checks.sh"

mapfile -t sections < <(jq -r 'keys_unsorted[]' "$shipped")
if (($# == 0)); then
    set -- 1 2 3 4 5 6
    for reward in rewarded_data money_bag_data dyson_data gold_laundry_machine_data; do
        for index in "${!sections[@]}"; do
            [ "${sections[index]}" = "$reward" ] && set -- "$@" "$index"
        done
    done
fi

# mutate SEED: the shipped configuration with one to six values spoilt in the seed's section, the section itself
# among them.
mutate() {
    local text path filter section=${sections[$1 % ${#sections[@]}]}
    RANDOM=$1
    mapfile -t paths < <(jq -c --arg section "$section" 'paths | select(.[0] == $section)' "$shipped")
    text=$(cat "$shipped")
    for _ in $(seq $((RANDOM % 6 + 1))); do
        path=${paths[RANDOM % ${#paths[@]}]}
        case $((RANDOM % 5)) in
            0) filter='delpaths([$path])' ;;
            1) filter='setpath($path; null)' ;;
            2) filter='setpath($path; if (getpath($path) | type) == "number" then -getpath($path) else -1 end)' ;;
            3) filter='setpath($path; [1e300, 2147483648, 1e9, 4294967296][$pick % 4])' ;;
            4) filter='setpath($path; {number: "9", string: 7, boolean: "yes", array: {}, object: [], null: false}
                   [getpath($path) | type])' ;;
        esac
        # A path under one that is gone already, or that has become a number, stays as it is.
        text=$(jq --argjson path "$path" --argjson pick $RANDOM ". as \$whole | try ($filter) catch \$whole" <<<"$text")
    done
    echo "$text"
}

# The second morning, on the shipped configuration, for the odd seeds to start from.
"$playtest" --seed 1 --data-dir "$scratch/laundry" - <<<'autoplay 900 scene == Laundry' >"$scratch/log" 2>&1 ||
    fail "The laundry was not reached:"$'\n'"$(grep -v '^warning' "$scratch/log" | tail -5)"

for seed in "$@"; do
    mutate "$seed" >"$scratch/remote.json"
    rm -rf "$scratch/data"
    ((seed % 2)) && cp -r "$scratch/laundry" "$scratch/data"
    timeout 600 "$playtest" --seed "$seed" --data-dir "$scratch/data" --remote-config "$scratch/remote.json" - \
        <<<$'autoplay 120\nmonkey 20\nautoplay 30\nexpect faults == 0' >"$scratch/log" 2>&1
    status=$?
    [ $status = 0 ] && continue
    section=${sections[seed % ${#sections[@]}]}
    if [ $status = 124 ]; then
        fail "Seed $seed ($section) hung."
    else
        fail "Seed $seed ($section) ended with $status."
    fi
    diff <(jq . "$shipped") <(jq . "$scratch/remote.json")
    grep -v '^warning' "$scratch/log" | tail -8
done
echo "$# spoilt configurations, $failures failed"
exit $((failures > 0))
