#!/usr/bin/env bash
# Renders every picture in assets/pictures/ to PNG with SDL_image (the same SVG
# rasteriser the game uses) and builds a contact sheet, so the art can be looked at
# without starting the game. Also checks that each file keeps to the SVG subset
# the rasteriser draws.
#
#   scripts/render-pictures.sh [OUT_DIR]      (default: /tmp/homeward-pictures)
#
# Needs libsdl2-image-dev and a C compiler; ImageMagick's montage for the sheet.
set -euo pipefail

ROOT="$(cd "$(dirname "$0")/.." && pwd)"
SRC="$ROOT/assets/pictures"
OUT="${1:-/tmp/homeward-pictures}"
mkdir -p "$OUT/png"

TOOL="$OUT/svg2png"
if [ ! -x "$TOOL" ]; then
  cat >"$OUT/svg2png.c" <<'C'
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <stdio.h>
#include <stdlib.h>
/* svg2png IN.svg OUT.png [WIDTH HEIGHT] — 0 0 keeps the picture's own size */
int main(int argc, char **argv) {
    if (argc < 3) { fprintf(stderr, "usage: %s in.svg out.png [w h]\n", argv[0]); return 2; }
    int w = argc > 4 ? atoi(argv[3]) : 0, h = argc > 4 ? atoi(argv[4]) : 0;
    SDL_RWops *rw = SDL_RWFromFile(argv[1], "rb");
    if (!rw) { fprintf(stderr, "%s: %s\n", argv[1], SDL_GetError()); return 1; }
    SDL_Surface *s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!s) { fprintf(stderr, "%s: %s\n", argv[1], IMG_GetError()); return 1; }
    int rc = IMG_SavePNG(s, argv[2]) == 0 ? 0 : 1;
    if (rc) fprintf(stderr, "%s: %s\n", argv[2], IMG_GetError());
    SDL_FreeSurface(s);
    return rc;
}
C
  cc -O2 "$OUT/svg2png.c" -o "$TOOL" $(pkg-config --cflags --libs SDL2_image)
fi

status=0
for svg in "$SRC"/*.svg; do
  name="$(basename "$svg" .svg)"
  head="$(grep -m1 -o '<svg [^>]*>' "$svg" || true)"
  for attr in width height viewBox; do
    if ! grep -q " $attr=\"[0-9. ]*\"" <<<"$head"; then
      echo "$name: <svg> lacks a numeric $attr" >&2; status=1
    fi
  done
  if grep -q -E '<(text|filter|mask|clipPath|pattern|style|use|image|symbol)[ >]' "$svg"; then
    echo "$name: uses an element the rasteriser ignores" >&2; status=1
  fi
  "$TOOL" "$svg" "$OUT/png/$name.png" || status=1
done

if command -v montage >/dev/null; then
  montage -label '%t' "$OUT"/png/*.png -tile 10x -geometry '160x160>+6+6' \
    -background '#D9C9B0' -pointsize 11 "$OUT/sheet.png"
  echo "contact sheet: $OUT/sheet.png"
fi
echo "rendered $(ls "$OUT"/png/*.png | wc -l) pictures into $OUT/png"
exit $status
