#!/bin/sh
# Renders the README's screenshots with the real program on its fake clock, offscreen:
#   scripts/make-screenshots.sh [PROGRAM]   (default build/homeward)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-"$here/build/homeward"}
out="$here/docs/screenshots"
script=$(mktemp)
trap 'rm -f "$script"' EXIT
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

# The wheel at rest with the first colour lit, a match well under way, and its final screen.
cat > "$script" <<SCRIPT
wait-until PlayButton
tap PlayButton
wait 3
screenshot $out/wheel.png
wait 120
screenshot $out/board.png
timeout 5000
wait-until FinalScreen
wait 3
screenshot $out/final.png
quit
SCRIPT
"$program" --scene Game --seats bot,bot,bot,bot --seed 3 --size 540x960 --script "$script" \
    > /dev/null 2>&1
echo "screenshots written to $out"
