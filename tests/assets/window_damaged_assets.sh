#!/usr/bin/env bash
# Opens the game in a window with a picture and the music deleted from a copy of its assets:
# it must name both files on standard error, draw the rest and end normally. Exit 77 (skipped)
# where xvfb-run is not installed.
# usage: window_damaged_assets.sh GAME CHECKER ASSETS WORKDIR
set -euo pipefail
game=$1 checker=$2 assets=$3 work=$4
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed: skipping the window test"
    exit 77
fi
rm -rf "$work"
mkdir -p "$work/data"
cp -r "$assets" "$work/assets"
rm -f "$work/assets/Sprite/make_button.svg" "$work/assets/Sound/BGM.wav"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" WHISKERWALL_ASSETS="$work/assets"
xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --data-dir "$work/data" \
    --screenshot "$work/shot.png" --window 540x960 --frames 90 --tap-at 540,960@30 \
    2> "$work/stderr.txt"
cat "$work/stderr.txt"
for file in Sprite/make_button.svg Sound/BGM.wav; do
    if [ "$(grep -c "^whiskerwall: game file \"$file\" is missing" "$work/stderr.txt")" != 1 ]; then
        echo "the game did not name $file once on standard error"
        exit 1
    fi
done
"$checker" "$work/shot.png"
