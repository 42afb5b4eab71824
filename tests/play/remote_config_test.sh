#!/usr/bin/env bash
# remote_config_test.sh PLAYTEST [SEED|CASE...]: the shipped remote configuration, with values at random removed,
# nulled, negated, made huge or of the wrong type. The game must play on it without a fault, without hanging, and
# within a few gigabytes of memory.
# Each seed spoils one section, in turn (the seed's remainder by the number of sections picks it), so that a run of as
# many seeds as there are sections spoils each once; even seeds play from a new save, odd ones from the second
# morning in the laundry, where the money bags and the laundry's machines come. A case is one of the spoils named
# below, or huge:SECTION, every whole number of that section made 10000000 (huge: every section's, in turn). Without
# arguments: a few seeds, the seed of each timed reward's section, and every named case.
set -uo pipefail
playtest=$1
shift
shipped=$(dirname "$0")/../../assets/remote_config.json
. "$(dirname "$0")/checks.sh"

# Spoils aimed at what the random ones seldom hit: counts that make the game build things, gains that cannot be
# delivered, values beyond any range, times of nothing and trainings that could never end. Each is a jq filter on the
# shipped configuration; even-numbered ones (in this order) play from a new save, odd ones from the laundry's morning.
declare -A spoils=(
    [bank_further_days]='.daily_reward_data.incremental_reward_count = 10000000'
    [bank_listed_days]='.daily_reward_data.rewards = [range(100000)]'
    [rock_pieces]='.resource_container_settings.container_data[].items[].amount = 10000000'
    [patient_requests]='.infirmary_level_data.request_max = 1000000000'
    [dice_throws]='.room_dice_data.roll_count = 2147483647'
    [gym_workouts_at_limit]='.gym_level_data.works[].work_duration = 600'
    [gym_workouts_long]='.gym_level_data.works[].work_duration = 10000000'
    [pile_money]='.gym_level_data.money = 10000000 | .infirmary_level_data.customer_money = 10000000
        | .fight_collection_data.collection[].values[].money = 10000000'
    [quest_counts_at_limit]='.daily_quest_data_dig2 = [{quests: [{id: "steal", money: 0, exp: 10, count: 1000}]}]'
    [quest_counts_huge]='.daily_quest_data_dig2 = [{quests: [{id: "steal", money: 0, exp: 10, count: 1000000000}]}]'
    [reward_delay_at_limit]='.rewarded_data.ad_watch_earn_reward_delay = 10'
    [reward_delay_long]='.rewarded_data.ad_watch_earn_reward_delay = 10000000'
    [reward_items]='.rewarded_data.data[] |= (if has("value") then .value = 10000000 else . end)'
    [pack_gain_negative]='.iap_product_data.products.diamond_pack_small.gain[0].amount = -20'
    [pack_gain_zero]='.iap_product_data.products |= map_values(.gain[]?.amount = 0)'
    [pack_gain_unknown]='.iap_product_data.products |= map_values(.gain[]?.currency = "rubies")'
    [reward_values_huge]='.rewarded_data.data[].value = 1e300'
    [reward_values_tiny]='.rewarded_data.data[].value = -1e300'
    [reward_times_zero]='.rewarded_data.data[].durations[]? |= {show_duration: 0, hide_duration: 0, hide_interval: 0}'
    [slap_fighters]='.slap_data.league_data.collection[].fighters |= [range(100000) as $i | .[0] + {league_point: $i}]'
    [slap_fighters_at_limit]='.slap_data.league_data.collection[].fighters |= [range(100) as $i | .[0] + {league_point: $i}]'
    [training_no_stamina]='.daily_quest_economy_data.max_stamina = 0'
    [training_huge_targets]='.daily_quest_economy_data.works[].target_count = 1000000000'
    [training_still]='.daily_quest_economy_data.works[].animation_speed = 0'
    [night_at_limit]='.night_duration = 3600'
    [night_endless]='.night_duration = 10000000'
    [night_none]='.night_duration = 0'
    [rival_at_limit]='.slap_data.league_data.collection[].fighters[] |= (.damage = 0 | .health = 10000)'
    [rival_endless]='.slap_data.league_data.collection[].fighters[] |= (.damage = 0 | .health = 10000000)'
    [rock_health_at_limit]='.resource_container_settings.container_data[].health = 1000'
    [rock_health_huge]='.resource_container_settings.container_data[].health = 10000000'
    [gym_money_huge]='.gym_level_data.money = 2147483647'
    [ads_at_limit]='.interstitial_data |= (.duration = 5 | .timer_based = true)'
    [ads_back_to_back]='.interstitial_data |= (.duration = 0 | .timer_based = true)'
    [panel_delay_at_limit]='.delayed_panel_data = {enabled: true, data: {shop: {animated: true, delay: 60}}}'
    [panel_delay_long]='.delayed_panel_data = {enabled: true, data: {shop: {animated: true, delay: 10000000}}}'
)
# What the log must say of the cases that are refused as they are read: the refusal, and not only the absence of a
# fault, since a reward that shows every other frame faults nowhere.
declare -A refusals=(
    [bank_further_days]='daily_reward_data.incremental_reward_count: 10000000 is more than 365'
    [bank_listed_days]='daily_reward_data.rewards: 100000 entries are more than 365'
    [rock_pieces]='10000000 pieces of ore'
    [patient_requests]='infirmary_level_data.request_max: 1000000000 is more than 20'
    [dice_throws]='room_dice_data.roll_count: 2147483647 is more than 100'
    [gym_workouts_long]='work_duration: 10000000 is more than 600'
    [pack_gain_negative]='The product diamond_pack_small is not offered'
    [pack_gain_zero]='is not offered'
    [pack_gain_unknown]='of the unknown currency "rubies"'
    [quest_counts_huge]='count: 1000000000 is more than 1000'
    [reward_delay_long]='ad_watch_earn_reward_delay: 10000000 is more than 10'
    [reward_values_huge]='value: inf is more than 1000000000'
    [reward_values_tiny]='value: -inf is less than -1000000000'
    [reward_times_zero]='(show 0 s, hide 0 s, interval 0 s): 0 is less than 1'
    [slap_fighters]='fighters: 100000 entries are more than 100'
    [training_no_stamina]='daily_quest_economy_data.max_stamina: 0 is less than 1'
    [training_huge_targets]='target_count: 1000000000 is more than 1000'
    [training_still]='animation_speed: 0 is less than 0.1'
    [night_endless]='night_duration: 10000000 is more than 3600'
    [night_none]='night_duration: 0 is less than 1'
    [rival_endless]='health: 10000000 is more than 10000'
    [rock_health_huge]='health: 10000000 is more than 1000'
    [gym_money_huge]='gym_level_data.money: 2147483647 is more than 10000000'
    [ads_back_to_back]='interstitial_data.duration: 0 is less than 5'
    [panel_delay_long]='delay: 10000000 is more than 60'
)
# The cases at the edge of a limit, which must be read whole: no section of theirs keeps its default.
declare -A reads=([ads_at_limit]=1 [gym_workouts_at_limit]=1 [night_at_limit]=1 [panel_delay_at_limit]=1 [pile_money]=1
    [quest_counts_at_limit]=1 [reward_delay_at_limit]=1 [rival_at_limit]=1 [rock_health_at_limit]=1
    [slap_fighters_at_limit]=1)
mapfile -t spoil_names < <(printf '%s\n' "${!spoils[@]}" | sort)

mapfile -t sections < <(jq -r 'keys_unsorted[]' "$shipped")
if (($# == 0)); then
    set -- 1 2 3 4 5 6
    for reward in rewarded_data money_bag_data dyson_data gold_laundry_machine_data; do
        for index in "${!sections[@]}"; do
            [ "${sections[index]}" = "$reward" ] && set -- "$@" "$index"
        done
    done
    set -- "$@" "${spoil_names[@]}"
fi
arguments=()
for argument in "$@"; do
    if [ "$argument" = huge ]; then
        for section in "${sections[@]}"; do arguments+=("huge:$section"); done
    else
        arguments+=("$argument")
    fi
done
set -- "${arguments[@]}"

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

# spoil ARGUMENT: the configuration of a seed or a case, and the number it plays with.
spoil() {
    local index
    case $1 in
        huge:*)
            jq --arg section "${1#huge:}" \
                '.[$section] |= (.. |= if type == "number" and . == floor then 10000000 else . end)' "$shipped"
            for index in "${!sections[@]}"; do
                if [ "huge:${sections[index]}" = "$1" ]; then number=$index; fi
            done
            ;;
        *[!0-9]*)
            [ -n "${spoils[$1]-}" ] || { echo "No such case: $1" >&2; return 1; }
            jq "${spoils[$1]}" "$shipped"
            for index in "${!spoil_names[@]}"; do
                if [ "${spoil_names[index]}" = "$1" ]; then number=$index; fi
            done
            ;;
        *)
            mutate "$1"
            number=$1
            ;;
    esac
}

# The address sanitizer reserves far more address space than any limit on it would let through, so under it its own
# limit on resident memory stands in.
if ldd "$playtest" 2>/dev/null | grep -q libasan; then
    limit_memory() { export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}hard_rss_limit_mb=8000"; }
else
    limit_memory() { ulimit -v 8000000; }
fi

for argument in "$@"; do
    number=0
    if ! spoil "$argument" >"$scratch/remote.json"; then
        fail "Case $argument could not be made."
        continue
    fi
    rm -rf "$scratch/data"
    ((number % 2)) && cp -r "$scratch/laundry" "$scratch/data"
    # A value that has the game build without end must fail here, not take the machine's memory.
    (
        limit_memory
        exec timeout -k 10 600 "$playtest" --seed "$number" --data-dir "$scratch/data" --remote-config "$scratch/remote.json" \
            - <<<$'autoplay 120\nmonkey 20\nautoplay 30\nexpect faults == 0'
    ) >"$scratch/log" 2>&1
    status=$?
    if [ $status = 0 ] && [ -n "${refusals[$argument]-}" ] && ! grep -qF "${refusals[$argument]}" "$scratch/log"; then
        fail "Case $argument played, and the log does not say: ${refusals[$argument]}"
        continue
    fi
    if [ $status = 0 ] && [ -n "${reads[$argument]-}" ] && grep -qF 'keeps its default' "$scratch/log"; then
        fail "Case $argument played, and a section was refused:"$'\n'"$(grep -F 'keeps its default' "$scratch/log")"
        continue
    fi
    [ $status = 0 ] && continue
    if [[ $argument == *[!0-9]* ]]; then
        name="Case $argument"
    else
        name="Seed $argument (${sections[argument % ${#sections[@]}]})"
    fi
    if [ $status = 124 ]; then
        fail "$name hung."
    else
        fail "$name ended with $status."
    fi
    diff <(jq . "$shipped") <(jq . "$scratch/remote.json") | head -20
    grep -v '^warning' "$scratch/log" | tail -8
done
echo "$# spoilt configurations, $failures failed"
exit $((failures > 0))
