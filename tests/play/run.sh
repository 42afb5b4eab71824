#!/usr/bin/env bash
# run.sh PLAYTEST SCRIPT [OPTIONS]: runs a play script on a new data folder; OPTIONS go to every run, after its own,
# so that a --seed given here wins over the script's.
# Two kinds of comment speak to this runner:
#   #run [OPTIONS]   quits the game and starts it again on the same folder, with these options
#   #include FILE    stands for the lines of another script
# Paths are relative to this folder, and screenshots go to $SHOTS if that is set.
# A run without a --date of its own starts where the previous run's clock ended, and the first at $first_date, so
# that no script's course hangs on the day it is run.
set -euo pipefail
playtest=$(realpath "$1")
script=$(realpath "$2")
shift 2
cd "$(dirname "$0")"
first_date=2026-06-01T09:00:00
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

expand() {
    local line
    while IFS= read -r line; do
        case $line in
            '#include '*) expand "${line#* }" ;;
            'shot '*) if [ -n "${SHOTS:-}" ]; then echo "shot $SHOTS/${line#* }"; fi ;;
            *) echo "$line" ;;
        esac
    done <"$1"
}

# has_date OPTIONS...: whether they set the date.
has_date() {
    local option
    for option; do
        case $option in --date | --date=*) return 0 ;; esac
    done
    return 1
}

# filter OPTIONS...: prints them one to a line, a --remote-config FILE.jq turned into the shipped configuration passed
# through that filter, so that a test configuration says only how it differs.
filter() {
    local option next=0 made
    for option; do
        if [ $next = 1 ] && [[ $option == *.jq ]]; then
            made=$(mktemp "$scratch/remote.XXXXXX")
            jq -f "$option" ../../assets/remote_config.json >"$made"
            option=$made
        elif [[ $option == --remote-config=*.jq ]]; then
            made=$(mktemp "$scratch/remote.XXXXXX")
            jq -f "${option#*=}" ../../assets/remote_config.json >"$made"
            option=--remote-config=$made
        fi
        next=0
        [ "$option" = --remote-config ] && next=1
        printf '%s\n' "$option"
    done
}

mapfile -t extra < <(filter "$@")
expand "$script" | csplit --quiet --prefix "$scratch/run" - '/^#run\b/' '{*}'
for run in "$scratch"/run*; do
    grep -qvE '^(#|$)' "$run" || continue
    read -ra options < <(sed -n '1s/^#run//p' "$run"; echo)
    mapfile -t options < <(filter "${options[@]}")
    clock=()
    if ! has_date "${options[@]}" "$@"; then
        clock=(--date "$(cat "$scratch/end_date" 2>/dev/null || echo $first_date)")
    fi
    "$playtest" --data-dir "$scratch/data" "${clock[@]}" "${options[@]}" "${extra[@]}" --end-date "$scratch/end_date" "$run"
done
