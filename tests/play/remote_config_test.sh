#!/usr/bin/env bash
# remote_config_test.sh PLAYTEST [SEED...]: the shipped remote configuration, with values at random removed, nulled,
# negated, made huge or of the wrong type. The game must play on it without a fault, and without hanging.
set -uo pipefail
playtest=$1
shift
(($# > 0)) || set -- 1 2 3 4 5 6
shipped=$(dirname "$0")/../../assets/remote_config.json
. "$(dirname "$0")/checks.sh"

# mutate SEED: the shipped configuration with one to six values spoilt.
mutate() {
    local text path filter
    RANDOM=$1
    mapfile -t paths < <(jq -c 'paths' "$shipped")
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

for seed in "$@"; do
    mutate "$seed" >"$scratch/remote.json"
    timeout 600 "$playtest" --seed "$seed" --remote-config "$scratch/remote.json" - \
        <<<$'autoplay 120\nmonkey 20\nautoplay 30\nexpect faults == 0' >"$scratch/log" 2>&1
    status=$?
    [ $status = 0 ] && continue
    if [ $status = 124 ]; then fail "Seed $seed hung."; else fail "Seed $seed ended with $status."; fi
    diff <(jq . "$shipped") <(jq . "$scratch/remote.json")
    grep -v '^warning' "$scratch/log" | tail -8
done
echo "$# spoilt configurations, $failures failed"
exit $((failures > 0))
