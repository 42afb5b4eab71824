#!/usr/bin/env bash
# slap_kill_test.sh PLAYTEST [KILLS [SEED]]: the player goes into the slap ring by day and fights there, and the game is
# killed at random moments of it and started again on the same saves each time. It has two parts, of KILLS kills each.
# - As shipped: kills on the way in, while the bar sweeps, while a slap lands, as a fighter falls, and on the win and
#   lose panels. Each start is a day later than the one before, so that every start has its free fights.
# - The prize: on a tournament of one league whose rivals are behind the player after a single win, a new player wins
#   his first match, and the game is killed at a random moment from the win to the way out that the prize takes; the
#   next start plays on until it has won once more. Each of these pairs starts from the same saves, of a player who has
#   never fought.
#
# A match that ends counts its fight and spends a held ticket, and a win adds one to the wins and the points of the
# league that was current to the league points, all saved together. So from one state that the game showed to the
# next, and from the last one before a kill to the first one after it, the standing either stays as it was or moves by
# exactly one match. The prize, the crystal pickaxe and its gold, is claimed once: once claimed it stays so, the tool
# is held exactly while it is, and in the ring the gold moves only by the prize's amount, at the claim. Anything else
# is a fight, a ticket, a point or the prize lost or counted twice.
set -uo pipefail
playtest=$1
kills=${2:-5}
RANDOM=${3:-1}
here=$(dirname "$0")
. "$here/checks.sh"
shipped=$here/../../assets/remote_config.json

first_day=2026-12-29
# date DAYS: nine in the morning of that many days after the first.
date_of() { echo "$(date -u -d "$first_day + $1 days" +%Y-%m-%d)T09:00:00"; }

# The standing from each state, with the wall clock of that moment for a start at START (seconds since 1970).
standing='select(.record.slapSaveData != null) | {time, scene, now: ($start + .time),
    day: (.record.dayCount + .record.dayCountB), gold: .currencies.gold,
    tool: [.record.freeRewards[]? | select(endswith("crystal_pickaxe"))] | length,
    slap: (.record.slapSaveData | {leaguePoint, winCount, entryTicketCount, count: .joinData.count, isRewardClaimed,
        syncTime})}'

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

# start NUMBER DAYS [OPTION...]: a start on that day, killed as play_until_killed says; its standing goes to
# standing.NUMBER.
start() {
    local number=$1 date
    date=$(date_of "$2")
    shift 2
    play_until_killed "$number" "$@" --date "$date"
    jq -c --argjson start "$(date -u -d "$date" +%s)" "$standing" "$scratch/shown.$number" >"$scratch/standing.$number"
}

# faults CONFIG FILE...: every change from one state to the next, across the files in turn, that the rules above do
# not allow, with the states on either side of it. The first state of a start has no purse yet, and takes the one
# that the start loaded.
faults() {
    local config=$1
    shift
    jq -sc --slurpfile config "$config" '
        $config[0].slap_data.league_data as $data
        | def stamp: sub("\\.[0-9]+"; "") | sub("\\+00:00$"; "Z") | fromdateiso8601;
          # The league current for a standing, with the rivals grown as the wall clock has it.
          def league($s):
              (if $data.add_point_minute_duration > 0
               then (($s.now - ($s.slap.syncTime | stamp)) / 60 / $data.add_point_minute_duration | floor) else 0 end)
                as $steps
              | [$data.collection[] | . as $league
                 | .fighters |= map(.league_point + ([([$steps * $league.increase_league_point, 0] | max), 1000] | min))]
              | ([.[] | select(.requirement_day <= $s.day and any(.fighters[]; . > $s.slap.leaguePoint))] | first)
                // ([.[] | select(.requirement_day <= $s.day)] | last) // last;
          def match($a; $b; $win):
              ($b.leaguePoint - $a.leaguePoint) as $gain
              | ($b.count == $a.count + 1)
                and ($b.entryTicketCount == ([$a.entryTicketCount - 1, 0] | max))
                and (($b.winCount == $a.winCount and $gain == 0)
                     or ($b.winCount == $a.winCount + 1 and $gain == $win));
          def standing($s): $s.slap | del(.isRewardClaimed);
          def claimed($a; $b): $b.slap.isRewardClaimed and ($a.slap.isRewardClaimed | not);
        (map(select(.gold != null)) | first | .gold) as $loaded
        | (if .[0].gold == null then .[0].gold = $loaded else . end)
        | range(1; length) as $i | .[$i - 1] as $a | .[$i] as $b
        | (league($a).match_win_point) as $win
        | [if standing($a) == standing($b) or match(standing($a); standing($b); $win) then empty
           else "the standing moved by other than a match" end,
           if $a.slap.isRewardClaimed and ($b.slap.isRewardClaimed | not) then "the prize came unclaimed" else empty end,
           if $b.tool == (if $b.slap.isRewardClaimed then 1 else 0 end) then empty
           else "the tool is held \($b.tool) times" end,
           if $a.scene != "Slap" or $a.gold == null or $b.gold == null
              or $b.gold - $a.gold == (if claimed($a; $b) then $data.currency_count_with_product else 0 end) then empty
           else "the gold moved by \($b.gold - $a.gold) in the ring" end]
        | select(length > 0)
        | {faults: ., before: ($a | del(.now)), after: ($b | del(.now))}' "$@"
}

# across NUMBER: the last state that this start showed and the first of the next.
across() {
    jq -sc 'last' "$scratch/standing.$1"
    jq -sc '.[0].gold = (map(select(.gold != null)) | first | .gold) | .[0]' "$scratch/standing.$(($1 + 1))"
}

# check CONFIG FROM TO: the rules over each start from FROM to TO, and over every kill between them.
check() {
    local config=$1 number found
    for number in $(seq "$2" "$3"); do
        # A fault of the check itself shows too.
        found=$(faults "$config" "$scratch/standing.$number" 2>&1 | head -3)
        [ -n "$found" ] && fail "Start $number broke the rules:"$'\n'"$found"
        ((number == $3)) && break
        found=$(faults "$config" <(across "$number") 2>&1 | head -3)
        [ -n "$found" ] && fail "Kill $number lost or doubled a match or the prize:"$'\n'"$found"
    done
}

# As shipped. Past the story, which is not saved until it is over, and on until the ring is open to the player by day.
"$playtest" --date "$(date_of 0)" --data-dir "$scratch/data" - \
    <<<'autoplay 60 record.isIntroCutSceneDone == true
autoplay 1500 buttons contains SlapButton' >"$scratch/log" 2>&1 ||
    fail "The ring never opened:"$'\n'"$(tail -5 "$scratch/log")"
for number in $(seq $((kills + 1))); do
    start "$number" "$number" $((RANDOM % 2500 + 1000))
done
check "$shipped" 1 $((kills + 1))
ring=0 matches=0
for number in $(seq "$kills"); do
    jq -se 'last.scene == "Slap"' "$scratch/standing.$number" >/dev/null && ring=$((ring + 1))
    matches=$((matches + $(jq -s 'last.slap.count - first.slap.count' "$scratch/standing.$number")))
done
echo "$matches matches ended; of $kills kills, $ring in the ring"

# The prize. Two rivals of ten health, five and ten points behind the twenty of a win, and every fight free.
jq '.slap_data.interstitial_show_after_match_count = 1000
    | .slap_data.league_data |= (.add_point_minute_duration = 0 | .collection = [{
        id: "yard", requirement_day: 0, match_win_point: 20, increase_league_point: 0, wait_durations: [0],
        fighters: [{name: "Soft Sammy", league_point: 5, damage: 1, health: 10},
                   {name: "Mumbles", league_point: 10, damage: 1, health: 10}]}])' "$shipped" >"$scratch/prize.json"
rm -rf "$scratch/data"
"$playtest" --date "$(date_of 0)" --data-dir "$scratch/data" --remote-config "$scratch/prize.json" - \
    <<<'autoplay 60 record.isIntroCutSceneDone == true
autoplay 1500 buttons contains SlapButton
expect record.slapSaveData.joinData.count == 0' >"$scratch/log" 2>&1 ||
    fail "The ring never opened for a new player:"$'\n'"$(tail -5 "$scratch/log")"
mv "$scratch/data" "$scratch/new_player"
claims=0
for trial in $(seq "$kills"); do
    rm -rf "$scratch/data"
    cp -r "$scratch/new_player" "$scratch/data"
    number=$((100 + 2 * trial))
    # From the win to a moment after the prize has taken him back to the prison, eight seconds, spread evenly
    # over the kills.
    kill_after='.record.slapSaveData.winCount > 0' start "$number" 1 $(((trial - 1) * 800 / kills + RANDOM % (800 / kills + 1))) \
        --remote-config "$scratch/prize.json"
    jq -se 'last.slap.isRewardClaimed' "$scratch/standing.$number" >/dev/null && claims=$((claims + 1))
    kill_after='.record.slapSaveData | .isRewardClaimed and .winCount >= 2' start $((number + 1)) 2 800 \
        --remote-config "$scratch/prize.json"
    jq -se 'last.slap.isRewardClaimed' "$scratch/standing.$((number + 1))" >/dev/null ||
        fail "Start $((number + 1)) did not pay the prize"
    check "$scratch/prize.json" "$number" $((number + 1))
done
echo "of $kills kills from the win on, $claims after the prize was claimed"
echo "$((2 * kills)) kills, $failures failed"
exit $((failures > 0))
