#!/usr/bin/env bash
# Opens the game in a window on a virtual screen with a fresh data folder, lets it run and
# checks the screenshot it writes. Exit 77 (skipped) where xvfb-run is not installed.
# usage: screenshot_test.sh GAME CHECKER WORKDIR [CHECKER OPTIONS --] [GAME OPTIONS...]
set -euo pipefail
game=$1 checker=$2 work=$3
shift 3
checks=()
if [[ " $* " == *" -- "* ]]; then
    while [[ $1 != -- ]]; do checks+=("$1"); shift; done
    shift
fi
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed: skipping the window test"
    exit 77
fi
rm -rf "$work"
mkdir -p "$work/data"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
xvfb-run -a -s "-screen 0 1280x1024x24" \
    "$game" --data-dir "$work/data" --screenshot "$work/shot.png" "$@"
"$checker" "$work/shot.png" "${checks[@]}"
