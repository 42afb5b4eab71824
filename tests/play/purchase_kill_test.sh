#!/usr/bin/env bash
# purchase_kill_test.sh PLAYTEST [KILLS [SEED]]: a player shops, and the game is killed at random moments of it and
# started again on the same saves each time. He opens the shop and buys through the store's sheet, or cancels there:
# packs of currency, the no-ads, the premium pack and the starter bundle, and skins. The store answers slowly, by a
# different delay at each start, so that kills land before it shows the sheet, while it answers, once it has, and
# while the bought currency flies.
#
# The store's ledger, shown in the state as it is on the disk, is its own record of what it was paid for. At every
# moment the game showed, and after every restart:
# - each currency is what it was before the first purchase plus the gains of the paid purchases, counted once each:
#   those delivered for certain, and at most once more those paid and not yet delivered;
# - every bought non-consumable is owned, once;
# - the ledger keeps every payment it had.
# A purchase paid on the sheet whose answer the kill cut off is delivered at the next start, once, and the store hears
# that it was; a last start, killed by no one, must end with every payment delivered and each currency exact.
set -uo pipefail
playtest=$1
kills=${2:-5}
RANDOM=${3:-1}
here=$(dirname "$0")
. "$here/checks.sh"
trap '' PIPE  # Writing to a game that has been killed is no fault of the test.

gains=$(jq -c '.iap_product_data.products | map_values(.gain // [])' "$here/../../assets/remote_config.json")
notice="Test store: no money is taken"
# The cards that the player taps: products that the store sells, none paid with game currency.
wanted='/((Cards/(money_pack_small|money_pack_medium|gold_pack_small|diamond_pack_small|currency_bundle|starter_bundle'
wanted+='|premium_pack|no_ads)/Face)|SkinCard_(magician|cowboy|boss|king))/Buy$'

# choose STATE CHANCE: what the player does next, seeing this, as a line of the script (or none).
choose() {
    jq -r --arg wanted "$wanted" --argjson chance "$2" '
        .buttons as $buttons
        | def can($tail): [$buttons[] | select(endswith($tail))] | first;
          def pick($list): if ($list | length) == 0 then empty else $list[$chance % ($list | length)] end;
        if can("/BuyButton") then
            # On the sheet: mostly bought, sometimes cancelled, sometimes thought over.
            if $chance % 10 < 6 then "tap \(can("/BuyButton"))"
            elif $chance % 10 < 8 then "tap \(can("/CancelButton"))" else empty end
        elif can("SkinShop/Content/Header/CloseButton") then
            [$buttons[] | select(test($wanted))] as $cards
            | if $chance % 8 == 0 or ($cards | length) == 0 then "tap \(can("SkinShop/Content/Header/CloseButton"))"
              else "tap \(pick($cards))" end
        elif .flags | has("shop_open") then
            # Once its cards have come in, the shop is scrolled too, and the looks are opened from its foot.
            [$buttons[] | select(test($wanted))] as $cards
            | ([$buttons[] | select(contains("/Cards/"))] | length > 0) as $isShown
            | if $isShown | not then empty
              elif $chance % 3 == 1 and can("/OpenLooks") then "tap \(can("/OpenLooks"))"
              elif $chance % 3 == 0 or ($cards | length) == 0 then
                  "swipe Shop/Content/Body/List 0 \(if $chance % 12 < 9 then 600 else -600 end)"
              else "tap \(pick($cards))" end
        elif can("/ShopButtonFace") then "tap \(can("/ShopButtonFace"))"
        else empty end' <<<"$1"
}

# run NUMBER [HUNDREDTHS]: starts the game with the store's delay for this start, and plays as the player until the
# game is killed at that time; without a time, only looks on for six seconds and quits. What it showed goes to
# shown.NUMBER, a state a line.
# read_state: the next state line of the game into $line, skipping what else it prints; fails at the end of its output.
read_state() {
    while IFS= read -r -t 60 line; do
        [[ $line == '{'* ]] && return 0
    done
    return 1
}

run() {
    local number=$1 shown=$scratch/shown.$1 line end pid status delay killer=
    delay=$(((RANDOM % 3) * 6))  # tenths: 0, 0.6 or 1.2 s
    delay=$(printf '%d.%d' $((delay / 10)) $((delay % 10)))
    jq --argjson delay "$delay" '.local_store.delay = $delay' "$scratch/data/settings.json" >"$scratch/settings" &&
        mv "$scratch/settings" "$scratch/data/settings.json"
    echo "$delay" >"$scratch/delay.$number"
    rm -f "$scratch/in" "$scratch/out"
    mkfifo "$scratch/in" "$scratch/out"
    "$playtest" --real-time --seed "$number" --data-dir "$scratch/data" - <"$scratch/in" >"$scratch/out" \
        2>"$scratch/log.$number" &
    pid=$!
    exec 3>"$scratch/in" 4<"$scratch/out"
    if [ $# -gt 1 ]; then
        # At a moment of its own, whatever the game and the player are doing then.
        { sleep "$(($2 / 100)).$(printf '%02d' $(($2 % 100)))" && kill -KILL $pid; } 2>/dev/null &
        killer=$!
        end=$(($(now) + 120000000))
    else
        end=$(($(now) + 6000000))
    fi
    : >"$shown"
    # Its stderr also takes the shell's word that the game was killed.
    while (($(now) < end)); do
        echo state >&3 2>/dev/null || break
        # A kill can cut the last state short: a line counts only when its end came too.
        read_state <&4 || break
        echo "$line" >>"$shown"
        if [ -n "$killer" ]; then line=$(choose "$line" "$RANDOM"); else line=; fi
        printf '%s\nwait 0.1\n' "$line" >&3 || break
    done 2>/dev/null
    echo quit >&3 2>/dev/null
    exec 3>&- 4<&-
    wait $pid 2>/dev/null
    status=$?
    [ -n "$killer" ] && wait "$killer" 2>/dev/null
    # Killed (128 + 9) by the test, or quit when asked.
    if { [ -n "$killer" ] && ((status != 137)); } || { [ -z "$killer" ] && ((status != 0)); }; then
        fail "Start $number ended by itself ($status):"$'\n'"$(grep -v '^warning' "$scratch/log.$number" | tail -5)"
    fi
}

# faults NUMBER: what the states of that start show against what the store was paid for.
faults() {
    jq -sc --argjson gains "$gains" --slurpfile base "$scratch/base" '
        def short: sub(".*\\."; "");
        def total($entries): reduce ($entries[] | $gains[.purchase.productId | short][]?) as $gain
            ({}; .[$gain.currency] += $gain.amount);
        .[] | . as $state | select(.record != null)
        | [.store.ledger[] | select(.isFinished)] as $delivered
        | [.store.ledger[] | select(.isFinished | not)] as $paid
        | total($delivered) as $low | total($paid) as $pending
        | ([$gains[][].currency] | unique[]
           | . as $currency
           | (($base[0][$currency] // 0) + ($low[$currency] // 0)) as $least
           | select($state.currencies[$currency] != null)
           | select($state.currencies[$currency] < $least or
                    $state.currencies[$currency] > $least + ($pending[$currency] // 0))
           | "at \($state.time) s, \($currency) is \($state.currencies[$currency]), not \($least)"
             + (if $pending[$currency] then " (or \($least + $pending[$currency]))" else "" end)),
          ($delivered[] | .purchase | select(.kind != 0) | .productId  # not a consumable
           | select(. as $id | $state.record.freeRewards | index($id) | not)
           | "at \($state.time) s, \(.) was bought and is not owned"),
          ($state.record.freeRewards | group_by(.)[] | select(length > 1)
           | "at \($state.time) s, \(.[0]) is owned \(length) times")' "$scratch/shown.$1" | awk '!seen[$0]++' | head -5
}

# ledger NUMBER first|last: the store's transactions that this start showed first or last, a line each, with a mark
# for those delivered.
ledger() {
    jq -sr "map(select(.store != null)) | $2 | .store.ledger[]? | \"\(.purchase.transactionId) \(.isFinished)\"" \
        "$scratch/shown.$1"
}

# Past the story, which is not saved until it is over; then what the player has before he buys.
mkdir -p "$scratch/data"
"$playtest" --data-dir "$scratch/data" - <<<'autoplay 60 record.isIntroCutSceneDone == true' >"$scratch/log" 2>&1 ||
    fail "The story did not end:"$'\n'"$(tail -5 "$scratch/log")"
"$playtest" --data-dir "$scratch/data" - <<<'until 30 currencies.money != null
state' 2>>"$scratch/log" | jq -c '.currencies' >"$scratch/base"
[ -s "$scratch/base" ] || fail "The game did not load:"$'\n'"$(tail -5 "$scratch/log")"

for number in $(seq "$kills"); do
    run "$number" $((RANDOM % 600 + 350))
done
run $((kills + 1))

undelivered=0 sheets=0 flying=0
for number in $(seq $((kills + 1))); do
    found=$(faults "$number")
    [ -n "$found" ] && fail "Start $number (the store's delay $(cat "$scratch/delay.$number") s):"$'\n'"$found"
    ((number == 1)) && continue
    before=$((number - 1))
    # The store forgets nothing that it was paid for, and takes back no delivery.
    lost=$(comm -23 <(ledger $before last | sort) <(ledger $number first | sort))
    [ -n "$lost" ] && fail "The store lost payments at start $number:"$'\n'"$lost"
    # Paid for before the kill and not delivered: the next start delivers it once the store has answered.
    pending=$(ledger "$number" first | awk '$2 == "false" { print $1 }')
    [ -n "$pending" ] && undelivered=$((undelivered + 1))
    jq -se 'last.texts | index("Test store: no money is taken")' "$scratch/shown.$before" >/dev/null &&
        sheets=$((sheets + 1))
    # The bought currency flies for a second and a half after it is credited.
    jq -se 'map(select(.currencies.money != null)) | . as $states | last.time as $killed
        | [range(1; length) | select($states[.].currencies != $states[. - 1].currencies) | $states[.].time]
        | (last // -10) > $killed - 1.5' "$scratch/shown.$before" >/dev/null && flying=$((flying + 1))
    lived=$(jq -s '(last.time - first.time) * 10 | floor' "$scratch/shown.$number")
    if [ -n "$pending" ] && ((lived > 30)); then
        for transaction in $pending; do
            ledger "$number" last | grep -qx "$transaction true" ||
                fail "Start $number did not deliver $transaction, paid before the kill"
        done
    fi
done
final=$(ledger $((kills + 1)) last)
grep -q ' false$' <<<"$final" && fail "Payments were never delivered:"$'\n'"$(grep ' false$' <<<"$final")"
echo "$(grep -c . <<<"$final") payments; of $kills kills, $sheets with the sheet open, $flying while currency flew," \
    "and $undelivered after a payment that the game had not delivered"
echo "$kills kills, $failures failed"
exit $((failures > 0))
