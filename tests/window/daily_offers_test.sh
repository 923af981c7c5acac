#!/usr/bin/env bash
# One save, a day old, opened three times in the window: every launch draws the new day's
# offers afresh, so the three sets differ. Exit 77 (skipped) where xvfb-run is not installed.
# usage: daily_offers_test.sh GAME SIM WORKDIR
set -euo pipefail
game=$1 sim=$2 work=$3
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed: skipping the window test"
    exit 77
fi
rm -rf "$work"
mkdir -p "$work/made"
# Played yesterday at stage 10 (so the record is kept as saved) and left then.
cat > "$work/made.wws" <<SCRIPT
clock $(date -d yesterday '+%Y-%m-%d') 12:00:00
start
set stage 10
quit
SCRIPT
"$sim" --data-dir "$work/made" --script "$work/made.wws"
offers() { "$sim" save decode "$1" | sed -n '/^  "dayShopDatas": \[/,/^  \],$/p'; }
save=$("$sim" save name)
offers "$work/made/$save" > "$work/made.offers"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
for run in 1 2 3; do
    mkdir -p "$work/run$run"
    cp "$work/made/$save" "$work/run$run/"
    # Past the title at frame 30; the day check runs a second of game start-up later.
    xvfb-run -a -s "-screen 0 1280x1024x24" "$game" --data-dir "$work/run$run" \
        --frames 200 --tap-at 540,960@30
    offers "$work/run$run/$save" > "$work/run$run.offers"
    if [ ! -s "$work/run$run.offers" ]; then
        echo "launch $run left no daily offers in its save"
        exit 1
    fi
    if cmp -s "$work/made.offers" "$work/run$run.offers"; then
        echo "launch $run kept yesterday's offers: the day change did not draw"
        exit 1
    fi
done
for pair in "1 2" "1 3" "2 3"; do
    set -- $pair
    if cmp -s "$work/run$1.offers" "$work/run$2.offers"; then
        echo "launches $1 and $2 drew the same daily offers:"
        cat "$work/run$1.offers"
        exit 1
    fi
done
echo "three launches, three sets of daily offers"
