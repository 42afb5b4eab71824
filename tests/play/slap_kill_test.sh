#!/usr/bin/env bash
# slap_kill_test.sh PLAYTEST [KILLS [SEED]]: the player goes into the slap ring by day and fights there, and the game is
# killed at random moments of it and started again on the same saves each time: on the way in, while the bar sweeps,
# while a slap lands, as a fighter falls, and on the win and lose panels. Each start is a day later than the one before,
# so that every start has its free fights.
#
# A match that ends counts its fight and spends a held ticket, and a win adds one to the wins and the league's points,
# all saved together. So from one state that the game showed to the next, and from the last one before a kill to the
# first one after it, the standing either stays as it was or moves by exactly one match; the prize, once claimed,
# stays claimed. Anything else is a fight, a ticket, a point or the prize lost or counted twice.
set -uo pipefail
playtest=$1
kills=${2:-5}
RANDOM=${3:-1}
here=$(dirname "$0")
. "$here/checks.sh"

first_day=2026-12-29
# date DAYS: nine in the morning of that many days after the first.
date_of() { echo "$(date -u -d "$first_day + $1 days" +%Y-%m-%d)T09:00:00"; }

# The standing, and where the player was, from each state.
standing='select(.record.slapSaveData != null) | {time, scene,
    slap: (.record.slapSaveData | {leaguePoint, winCount, entryTicketCount, count: .joinData.count, isRewardClaimed})}'

# The record is there before the first frame, the purse once the level is loading. Then the state every tenth of a
# second, for as long as the game lives.
{
    echo state
    echo 'until 30 currencies.money != null'
    echo state
    # Into the ring by its buttons, as soon as they take a tap; there the autoplay fights as long as a fight is free.
    echo 'until 30 tapping SlapButton buttons contains SlapReady'
    echo 'until 10 tapping SlapReady scene == Slap'
    for _ in $(seq 3000); do printf 'autoplay 0.1\nstate\n'; done
} >"$scratch/play"
mkfifo "$scratch/pipe"

now() { echo "${EPOCHREALTIME/./}"; }  # in microseconds

# run NUMBER HUNDREDTHS: plays at the pace of the clock, and kills the game when the time is up, but not before it
# has shown what it loaded. The standing that it showed goes to shown.NUMBER, a state a line.
run() {
    local shown=$scratch/shown.$1 line lines=0 ended=1 pid end
    "$playtest" --real-time --seed "$1" --date "$(date_of "$1")" --data-dir "$scratch/data" "$scratch/play" \
        >"$scratch/pipe" 2>"$scratch/log.$1" &
    pid=$!
    end=$(($(now) + $2 * 10000))
    : >"$shown"
    exec 3<"$scratch/pipe"
    while IFS= read -r -t 60 line <&3; do  # A game that hangs says nothing more.
        [[ $line == '{'* ]] || continue
        jq -c "$standing" <<<"$line" >>"$shown"
        if (($(now) >= end && ++lines >= 2)); then
            ended=0
            break
        fi
    done
    kill -KILL $pid 2>/dev/null
    exec 3<&-
    wait $pid 2>/dev/null
    ((ended)) && fail "Start $1 did not play on:"$'\n'"$(grep -v '^warning' "$scratch/log.$1" | tail -5)"
}

# steps FILE...: every change of the standing from one state to the next, across the files in turn, that is neither
# none nor one match, with the states on either side of it.
steps() {
    jq -sc '
        def match($a; $b):
            ($b.count == $a.count + 1)
            and ($b.entryTicketCount == (if $a.entryTicketCount > 0 then $a.entryTicketCount - 1 else 0 end))
            and (($b.winCount == $a.winCount and $b.leaguePoint == $a.leaguePoint)
                 or ($b.winCount == $a.winCount + 1 and $b.leaguePoint > $a.leaguePoint));
        def same($a; $b): ($a | del(.isRewardClaimed)) == ($b | del(.isRewardClaimed));
        range(1; length) as $i | .[$i - 1] as $a | .[$i] as $b
        | select(((same($a.slap; $b.slap) or match($a.slap; $b.slap)) | not)
                 or ($a.slap.isRewardClaimed and ($b.slap.isRewardClaimed | not)))
        | {before: {time: $a.time, scene: $a.scene, slap: $a.slap}, after: {time: $b.time, scene: $b.scene, slap: $b.slap}}
        ' "$@"
}

# Past the story, which is not saved until it is over, and on until the ring is open to the player by day.
"$playtest" --date "$(date_of 0)" --data-dir "$scratch/data" - \
    <<<'autoplay 60 record.isIntroCutSceneDone == true
autoplay 1500 buttons contains SlapButton' >"$scratch/log" 2>&1 ||
    fail "The ring never opened:"$'\n'"$(tail -5 "$scratch/log")"
for number in $(seq $((kills + 1))); do
    run "$number" $((RANDOM % 2500 + 1000))
done

ring=0 matches=0
for number in $(seq $((kills + 1))); do
    found=$(steps "$scratch/shown.$number" | head -3)
    [ -n "$found" ] && fail "Start $number changed the standing by more than a match:"$'\n'"$found"
    ((number > kills)) && break
    # The last state before the kill against the first after it.
    found=$(jq -sc 'last' "$scratch/shown.$number" | cat - <(jq -sc 'first' "$scratch/shown.$((number + 1))") | steps)
    [ -n "$found" ] && fail "Kill $number lost or doubled a match:"$'\n'"$found"
    jq -se 'last.scene == "Slap"' "$scratch/shown.$number" >/dev/null && ring=$((ring + 1))
    matches=$((matches + $(jq -s 'last.slap.count - first.slap.count' "$scratch/shown.$number")))
done
echo "$matches matches ended; of $kills kills, $ring in the ring"
echo "$kills kills, $failures failed"
exit $((failures > 0))
