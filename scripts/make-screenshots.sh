#!/bin/sh
# Renders the README's screenshots with the real program on its fake clock, offscreen, and one
# contact sheet per shipped language (menu, player selection, a match with its commentary, the
# final screen):
#   scripts/make-screenshots.sh [PROGRAM]   (default build/homeward)
# The contact sheets need ImageMagick's montage (Debian: imagemagick).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
program=${1:-"$here/build/homeward"}
out="$here/docs/screenshots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
if ! command -v montage > /dev/null; then
    echo "make-screenshots.sh: needs ImageMagick's montage (apt-get install imagemagick)" >&2
    exit 1
fi

# A bots-only match from the wheel to its final screen: the wheel at rest with the first colour
# lit, the board with a comment on the stripe, and the final screen.
match_script() { # FOLDER
    cat <<SCRIPT
wait-until PlayButton
tap PlayButton
wait 3
screenshot $1/wheel.png
wait 60
wait-until CommentStripe
screenshot $1/board.png
timeout 3600
wait-until FinalScreen
wait 3
screenshot $1/final.png
quit
SCRIPT
}

# The menu of a first run, then the selection screen behind the profile editor it opens first.
menu_script() { # FOLDER
    cat <<SCRIPT
wait-until MainPanel
wait 0.5
screenshot $1/menu.png
tap PlayButton
wait 0.5
tap SaveButton
wait 0.5
screenshot $1/selection.png
quit
SCRIPT
}

match_script "$out" > "$work/match.script"
"$program" --scene Game --seats bot,bot,bot,bot --seed 3 --size 540x960 --script "$work/match.script" \
    > /dev/null 2>&1

for file in "$here"/assets/languages/*.xml; do
    language=$(basename "$file" .xml)
    shots="$work/$language"
    mkdir -p "$shots"
    menu_script "$shots" > "$work/menu.script"
    "$program" --lang "$language" --scene Menu --size 540x960 --script "$work/menu.script" \
        > /dev/null 2>&1
    match_script "$shots" > "$work/match.script"
    "$program" --lang "$language" --scene Game --seats bot,bot,bot,bot --seed 3 --size 540x960 \
        --script "$work/match.script" > /dev/null 2>&1
    montage "$shots/menu.png" "$shots/selection.png" "$shots/board.png" "$shots/final.png" \
        -tile 4x1 -geometry 270x480+6+6 -background "#F3DFC0" -quality 88 "$out/sheet-$language.jpg"
done
echo "screenshots written to $out"
