#!/usr/bin/env bash
# kill_test.sh PLAYTEST [KILLS [SEED]]: the game is killed at random moments of play and started again on the same
# saves each time. Every start must load and play on, having lost no more than the last two seconds of what the one
# before it showed. The kills fall in chains, each on saves of its own that the steps to a place made, and the starts
# of a chain take turns at a sensible player's hands and random ones: from just past the story, and, with five kills
# or more for each, from the mop, a money bag in the laundry, a training, a slap match, the shop, the mine at night,
# a fight for a cell, the canteen, the infirmary, the quarry and the gym.
set -uo pipefail
playtest=$1
kills=${2:-5}
RANDOM=${3:-1}
. "$(dirname "$0")/checks.sh"

# What the player has made, as paths into the state.
kept='[["currencies"], ["record","destroyedBlocks"], ["record","collectedGoldBlocks"],
  ["record","collectedRoomDiamonds"], ["record","dayCount"], ["record","prisonLevelData","roomIndex"],
  ["record","prisonLevelData","stageIndex"], ["record","prisonLevelData","clearedRooms"], ["record","questData"],
  ["record","isIntroCutSceneDone"], ["record","isDigOnBoardingDone"], ["record","currentLevel"],
  ["record","currentExperience"]]'

# The record is there before the first frame, the purse once the level is loading. Then the state every tenth of a
# second, for as long as the game lives, as either hands play.
for hands in autoplay monkey; do
    {
        echo state
        echo 'until 30 currencies.money != null'
        echo state
        for _ in $(seq 3000); do printf '%s 0.1\nstate\n' $hands; done
    } >"$scratch/play.$hands"
done
# loaded NUMBER: what that start read from the saves.
loaded() {
    jq -sc 'if length < 2 then null else .[0] * {currencies: .[1].currencies} end' "$scratch/shown.$1"
}

# losses NUMBER: what the next start lacks of what this one showed. Each value that it loaded must be one of the last
# two seconds of play before the kill, which was right after the last state. The states are a tenth of a second
# apart, so a save can also hold a value from between two of them: a count between the lowest and highest shown,
# or a list that keeps all of the first one shown and adds only what later ones show.
losses() {
    local before after
    before=$(loaded "$1")
    after=$(loaded $(($1 + 1)))
    [ "$after" = null ] && return
    jq -sc --argjson kept "$kept" --argjson before "$before" --argjson after "$after" '
        def between($seen):
            if type == "number" then
                ($seen | map(select(type == "number"))) as $counts
                | ($counts | length) > 0 and . >= ($counts | min) and . <= ($counts | max)
            elif type == "object" then
                . as $saved | all(keys[]; . as $key | $saved[$key] | between([$seen[] | objects | .[$key]]))
            elif type == "array" then
                (($seen[0] // []) - .) == [] and (. - [$seen[] | arrays | .[]]) == []
            else . as $value | any($seen[]; . == $value) end;
        (last.time - 2) as $since
        | ([map(select(.time <= $since)) | last // empty] + map(select(.time > $since))) as $shown
        | $kept[] as $path
        | ($after | getpath($path)) as $saved
        | [$shown[] | getpath($path) | select(. != null)] as $seen
        | (if $seen == [] then [$before | getpath($path)] else $seen end) as $seen
        | select((any($seen[]; . == $saved) or ($saved | between($seen))) | not)
        | {path: $path | join("."), saved: $saved, shown: ($seen | unique)}' "$scratch/shown.$1"
}

# expand SCRIPT: the play script with its includes in place, and without its screenshots.
expand() {
    local line
    while IFS= read -r line; do
        case $line in
            '#include '*) expand "$(dirname "$0")/${line#* }" ;;
            'shot '*) ;;
            *) echo "$line" ;;
        esac
    done <"$1"
}

places=(steps/to_mopping.play steps/to_money_bag_popup.play steps/to_training.play steps/to_slap_match.play
    steps/to_shop.play steps/to_night_mine.play steps/to_cell_fight.play steps/to_canteen.play steps/enter_infirmary.play
    steps/to_quest_mine.play steps/enter_gym.play)
chains=$((kills / 5))
((chains > ${#places[@]} + 1)) && chains=$((${#places[@]} + 1))
((chains < 1)) && chains=1
number=0
last=()  # The last start of each chain, which no start follows on its saves.
for chain in $(seq 0 $((chains - 1))); do
    rm -rf "$scratch/data"
    # Past the story, which is not saved until it is over; or on to a place, at full speed.
    if ((chain == 0)); then
        echo 'autoplay 60 record.isIntroCutSceneDone == true' >"$scratch/steps"
    else
        expand "$(dirname "$0")/${places[chain - 1]}" >"$scratch/steps"
    fi
    "$playtest" --seed $((chain + 1)) --data-dir "$scratch/data" --end-date "$scratch/end_date" "$scratch/steps" \
        >"$scratch/log" 2>&1 ||
        fail "Chain $chain did not get there:"$'\n'"$(grep -v '^warning' "$scratch/log" | tail -5)"
    # Its clock goes on from where the steps left it.
    from=$(($(date -d "$(cat "$scratch/end_date")" +%s) - EPOCHSECONDS))
    share=$(((kills * (chain + 1)) / chains - (kills * chain) / chains))
    for _ in $(seq $((share + 1))); do
        number=$((number + 1))
        hands=autoplay
        ((number % 2)) || hands=monkey
        cp "$scratch/play.$hands" "$scratch/play"
        play_until_killed "$number" $((RANDOM % 1000 + 500)) \
            --date "$(date -u -d "@$((EPOCHSECONDS + from))" +%Y-%m-%dT%H:%M:%S)"
    done
    last+=("$number")
done
for number in $(seq $((number - 1))); do
    [[ " ${last[*]} " == *" $number "* ]] && continue
    lost=$(losses "$number")
    [ -n "$lost" ] && fail "Kill $number lost more than two seconds:"$'\n'"$lost"
done
echo "$kills kills in $chains chains, $failures failed"
exit $((failures > 0))
