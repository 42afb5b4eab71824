#!/usr/bin/env bash
# window_test.sh SHOWCASE keys|mouse: plays the showcase with real X events. Run it under xvfb-run.
set -euo pipefail
events=$(mktemp)
SDL_VIDEODRIVER=x11 "$1" >"$events" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -f "$events"' EXIT

await() {
    for _ in $(seq 1200); do
        grep -qx "$1" "$events" && return
        kill -0 $game 2>/dev/null || break
        sleep 0.1
    done
    grep -qx "$1" "$events" || { echo "never saw \"$1\", only: $(xargs <"$events")"; exit 1; }
}

await ready
window=$(xdotool search --sync --onlyvisible --name '^Showcase$')
xdotool windowfocus --sync "$window" mousemove --window "$window" 270 700 sleep 0.5

if [ "$2" = keys ]; then
    xdotool keydown w
    await pad
    xdotool keyup w
else
    xdotool mousedown 1 sleep 0.2 mousemove --window "$window" 270 600
    await pad
    xdotool mouseup 1
fi

await popup
read -r _ x y < <(grep '^button' "$events")
xdotool mousemove --window "$window" "$x" "$y" click 1
await claimed

kill -TERM $game
await quit
wait $game
