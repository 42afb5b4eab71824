# Sourced by the script tests: a scratch folder that goes at the end, and a count of what failed.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# fail TEXT: says what went wrong, and counts it.
fail() {
    echo "$1"
    failures=$((failures + 1))
}

now() { echo "${EPOCHREALTIME/./}"; }  # in microseconds

# play_until_killed NUMBER HUNDREDTHS [OPTION...]: plays the script $scratch/play on the saves in $scratch/data at the
# pace of the clock, with the options and the start's number as its seed, and kills the game when the time is up, but
# not before it has shown what it loaded. The time runs from the start, or, when $kill_after holds a jq test, from
# the first state that passes it, which must come within two minutes. Each state shown goes to $scratch/shown.NUMBER,
# a line each.
play_until_killed() {
    local number=$1 hundredths=$2 shown=$scratch/shown.$1 line lines=0 ended=1 pid end
    shift 2
    [ -p "$scratch/pipe" ] || mkfifo "$scratch/pipe"
    "$playtest" --real-time --seed "$number" --data-dir "$scratch/data" "$@" "$scratch/play" >"$scratch/pipe" \
        2>"$scratch/log.$number" &
    pid=$!
    local waiting=${kill_after:+1}
    if ((waiting)); then end=$(($(now) + 120000000)); else end=$(($(now) + hundredths * 10000)); fi
    : >"$shown"
    exec 3<"$scratch/pipe"
    while IFS= read -r -t 60 line <&3; do  # A game that hangs says nothing more.
        [[ $line == '{'* ]] || continue
        echo "$line" >>"$shown"
        if ((waiting)); then
            if jq -e "$kill_after" <<<"$line" >/dev/null; then
                waiting=0
                end=$(($(now) + hundredths * 10000))
            elif (($(now) >= end)); then
                fail "Start $number never came to the moment to kill it at: $kill_after"
                ended=0
                break
            fi
        elif (($(now) >= end && ++lines >= 2)); then
            ended=0
            break
        fi
    done
    kill -KILL $pid 2>/dev/null
    exec 3<&-
    wait $pid 2>/dev/null
    ((ended)) && fail "Start $number did not play on:"$'\n'"$(grep -v '^warning' "$scratch/log.$number" | tail -5)"
}
