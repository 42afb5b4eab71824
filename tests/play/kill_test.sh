#!/usr/bin/env bash
# kill_test.sh PLAYTEST [KILLS [SEED]]: the game is killed at random moments of play and started again on the same
# saves each time. Every start must load and play on, having lost no more than the last two seconds of what the one
# before it showed.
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
# second, for as long as the game lives.
{
    echo state
    echo 'until 30 currencies.money != null'
    echo state
    for _ in $(seq 3000); do printf 'autoplay 0.1\nstate\n'; done
} >"$scratch/play"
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

# Past the story, which is not saved until it is over.
"$playtest" --data-dir "$scratch/data" - <<<'autoplay 60 record.isIntroCutSceneDone == true' >"$scratch/log" 2>&1 ||
    fail "The story did not end:"$'\n'"$(tail -5 "$scratch/log")"
for number in $(seq $((kills + 1))); do
    play_until_killed "$number" $((RANDOM % 1000 + 500))
done
for number in $(seq "$kills"); do
    lost=$(losses "$number")
    [ -n "$lost" ] && fail "Kill $number lost more than two seconds:"$'\n'"$lost"
done
echo "$kills kills, $failures failed"
exit $((failures > 0))
