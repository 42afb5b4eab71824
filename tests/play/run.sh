#!/usr/bin/env bash
# run.sh PLAYTEST SCRIPT [OPTIONS]: runs a play script on a new data folder; OPTIONS go to every run, after its own,
# so that a --seed given here wins over the script's.
# Three kinds of comment speak to this runner:
#   #run [OPTIONS]      quits the game and starts it again on the same folder, with these options
#   #include FILE       stands for the lines of another script
#   #settings FILE.jq   rewrites the data folder's settings.json with this jq filter before the run it is in
# A --remote-config FILE.jq stands for the shipped remote configuration as this jq filter rewrites it.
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

# remote_configs OPTIONS...: the options, with each jq filter given to --remote-config turned into its result.
remote_configs() {
    local option expect= made
    for option; do
        if [ -n "$expect" ] && [[ $option == *.jq ]]; then
            made=$(mktemp "$scratch/remote.XXXXXX.json")
            jq -f "$option" ../../assets/remote_config.json >"$made"
            option=$made
        fi
        expect=
        [ "$option" = --remote-config ] && expect=1
        printf '%s\n' "$option"
    done
}

# apply_settings RUN: the #settings filters of the run, applied in order to the data folder's settings.
apply_settings() {
    local filter settings=$scratch/data/settings.json
    while read -r filter; do
        mkdir -p "$scratch/data"
        [ -f "$settings" ] || echo '{}' >"$settings"
        jq -f "$filter" "$settings" >"$scratch/settings.new" && mv "$scratch/settings.new" "$settings"
    done < <(sed -n 's/^#settings //p' "$1")
}

expand "$script" | csplit --quiet --prefix "$scratch/run" - '/^#run\b/' '{*}'
for run in "$scratch"/run*; do
    apply_settings "$run"
    grep -qvE '^(#|$)' "$run" || continue
    read -ra options < <(sed -n '1s/^#run//p' "$run"; echo)
    mapfile -t options < <(remote_configs "${options[@]}")
    mapfile -t given < <(remote_configs "$@")
    clock=()
    if ! has_date "${options[@]}" "$@"; then
        clock=(--date "$(cat "$scratch/end_date" 2>/dev/null || echo $first_date)")
    fi
    "$playtest" --data-dir "$scratch/data" "${clock[@]}" "${options[@]}" "${given[@]}" --end-date "$scratch/end_date" "$run"
done
