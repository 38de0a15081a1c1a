#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_ttf with FreeType, SDL2_image,
# SDL2_mixer, pugixml, nlohmann-json, FriBidi) with Emscripten from Debian's source packages,
# and the browser's line breaking in place of libunibreak (engine/backends/web/linebreak), into
# a prefix outside the repository that later runs reuse. Safe to run again: when this script and
# the source versions are the ones last built, it does nothing.
#
# Each library's sources are compiled directly, with the configuration its sources ship for
# Emscripten (as Emscripten's own ports build them), and only the parts the game uses: SVG
# loading and PNG saving, WAV and Ogg Vorbis sound, TrueType fonts. A configure step would ask
# the compiler hundreds of questions one at a time (minutes on a small machine); instead every
# source of every library is compiled in one parallel pass.
#
#   HOMEWARD_WEB_DEPS  where sources and the prefix live (default ~/.cache/homeward/web-deps)
#   JOBS               parallel build jobs (default: the number of processors)
set -euo pipefail

deps="${HOMEWARD_WEB_DEPS:-$HOME/.cache/homeward/web-deps}"
jobs="${JOBS:-$(nproc)}"
prefix="$deps/prefix"
sources="$deps/src"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
linebreak="$here/../engine/backends/web/linebreak"
packages=(libsdl2 freetype libsdl2-ttf libsdl2-image libsdl2-mixer pugixml nlohmann-json3 fribidi)
# Emscripten's JavaScript optimiser needs acorn: Debian's node-acorn lives here.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# Unpacks Debian source package $1 (its upstream tarball), once.
unpack() {
    local package="$1"
    local folder="$sources/$package"
    if [ ! -f "$folder/.unpacked" ]; then
        rm -rf "$folder" && mkdir -p "$folder"
        (cd "$folder" && apt-get source --download-only -qq "$package" >/dev/null 2>&1) ||
            { echo "web-deps: could not fetch the source of $package" >&2; return 1; }
        local tarball
        tarball=$(ls "$folder"/*.orig.tar.* | grep -v -- '-ft2' | head -n 1)
        tar -xf "$tarball" -C "$folder"
        touch "$folder/.unpacked"
    fi
}

# The folder the source package $1 unpacked to (its name carries the version).
source_of() {
    find "$sources/$1" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

mkdir -p "$prefix" "$sources"
pids=()
for package in "${packages[@]}"; do
    unpack "$package" &
    pids+=($!)
done
for pid in "${pids[@]}"; do
    wait "$pid"
done

sdl=$(source_of libsdl2)
freetype=$(source_of freetype)
ttf=$(source_of libsdl2-ttf)
image=$(source_of libsdl2-image)
mixer=$(source_of libsdl2-mixer)
pugixml=$(source_of pugixml)
json=$(source_of nlohmann-json3)
fribidi=$(source_of fribidi)

stamp="$prefix/.built-$( (cat "${BASH_SOURCE[0]}" "$linebreak"/*; for package in "${packages[@]}"; do
    basename "$(source_of "$package")"; done) | md5sum | cut -c1-12)"
if [ -f "$stamp" ]; then
    exit 0
fi
echo "web-deps: building $(for p in "${packages[@]}"; do basename "$(source_of "$p")"; done | tr '\n' ' ')"
rm -rf "$prefix" && mkdir -p "$prefix/include/SDL2" "$prefix/lib/pkgconfig"
build="$sources/build"
rm -rf "$build" && mkdir -p "$build"

# The headers first: the libraries compile against each other's.
cp "$sdl"/include/*.h "$ttf/SDL_ttf.h" "$image/SDL_image.h" "$mixer/include/SDL_mixer.h" \
    "$prefix/include/SDL2/"
mkdir -p "$prefix/include/freetype2" && cp -r "$freetype/include/." "$prefix/include/freetype2/"
cp "$pugixml"/src/*.hpp "$prefix/include/"
cp "$linebreak/linebreak.h" "$prefix/include/"

# FriBidi ships its tables generated; only its two configuration headers are written here.
mkdir -p "$build/fribidi" "$prefix/include/fribidi"
fribidi_version=$(basename "$fribidi" | sed 's/fribidi-//')
sed -e "s/@FRIBIDI_VERSION@/$fribidi_version/" -e 's/@FRIBIDI_MAJOR_VERSION@/1/' \
    -e 's/@FRIBIDI_MINOR_VERSION@/0/' -e "s/@FRIBIDI_MICRO_VERSION@/${fribidi_version##*.}/" \
    -e 's/@FRIBIDI_INTERFACE_VERSION@/4/' -e 's/@SIZEOF_INT@/4/' -e 's/@PACKAGE@/fribidi/' \
    -e 's/@PACKAGE_NAME@/GNU FriBidi/' -e 's/@[A-Z_]*@//g' \
    "$fribidi/lib/fribidi-config.h.in" >"$build/fribidi/fribidi-config.h"
for have in STDLIB_H STRING_H STRINGS_H STDINT_H INTTYPES_H MEMSET MEMMOVE STRDUP STRINGIZE; do
    echo "#define HAVE_$have 1"
done >"$build/fribidi/config.h"
printf '#define STDC_HEADERS 1\n#define SIZEOF_INT 4\n' >>"$build/fribidi/config.h"
cp "$fribidi"/lib/fribidi*.h "$build/fribidi/fribidi-config.h" "$prefix/include/fribidi/"

# The compile list: one line per chunk of up to 8 sources of one library,
# "library<TAB>flags<TAB>sources" (a compiler run per chunk spares the compiler driver's start-up
# for each file).
list="$build/sources.txt"
: >"$list"
add() {
    local library="$1" flags="$2"
    shift 2
    local files=() file i
    for file in "$@"; do
        if [ -f "$file" ]; then
            files+=("$file")
        fi
    done
    for ((i = 0; i < ${#files[@]}; i += 8)); do
        printf '%s\t%s\t%s\n' "$library" "$flags" "${files[*]:i:8}" >>"$list"
    done
}
sdl_src="$sdl/src"
sdl_dirs=(. atomic audio audio/disk audio/dummy audio/emscripten cpuinfo dynapi events file
    filesystem/emscripten haptic haptic/dummy hidapi joystick joystick/emscripten libm
    loadso/dlopen locale locale/emscripten misc misc/emscripten power power/emscripten render
    render/opengles2 render/software sensor sensor/dummy stdlib thread thread/generic timer
    timer/unix video video/emscripten video/yuv2rgb)
for dir in "${sdl_dirs[@]}"; do
    add SDL2 "-I$prefix/include/SDL2" "$sdl_src/$dir"/*.c
done
# FreeType with the TrueType driver, its hinters and rasterisers (and gzip for compressed font
# tables): the game's fonts are TrueType.
mkdir -p "$build/freetype"
printf 'FT_USE_MODULE( %s )\n' "FT_Module_Class, autofit_module_class" \
    "FT_Driver_ClassRec, tt_driver_class" "FT_Module_Class, psnames_module_class" \
    "FT_Module_Class, sfnt_module_class" "FT_Renderer_Class, ft_smooth_renderer_class" \
    "FT_Renderer_Class, ft_raster1_renderer_class" >"$build/freetype/modules.h"
add freetype "-DFT2_BUILD_LIBRARY -DFT_CONFIG_MODULES_H=<modules.h> -I$build/freetype -I$freetype/include" \
    "$freetype"/src/base/{ftsystem,ftbase,ftbbox,ftbitmap,ftdebug,ftfstype,ftgasp,ftglyph}.c \
    "$freetype"/src/base/{ftinit,ftmm,ftstroke,ftsynth}.c \
    "$freetype"/src/{autofit/autofit,psnames/psnames,raster/raster,sfnt/sfnt,smooth/smooth}.c \
    "$freetype"/src/{truetype/truetype,gzip/ftgzip}.c
add SDL2_ttf "-I$prefix/include/SDL2 -I$prefix/include/freetype2" "$ttf/SDL_ttf.c"
add SDL2_image "-I$prefix/include/SDL2 -DLOAD_SVG -DLOAD_PNG -DUSE_STBIMAGE -DSDL_IMAGE_SAVE_PNG=1" \
    "$image"/IMG*.c
add SDL2_mixer "-I$prefix/include/SDL2 -I$mixer/src -I$mixer/src/codecs -DMUSIC_WAV -DMUSIC_OGG -DOGG_USE_STB" \
    "$mixer"/src/*.c "$mixer"/src/codecs/*.c
add pugixml "" "$pugixml/src/pugixml.cpp"
add fribidi "-DHAVE_CONFIG_H -DFRIBIDI_BUILD -I$build/fribidi -I$fribidi/lib" "$fribidi"/lib/*.c
add unibreak "" "$linebreak/linebreak.c"

# Each chunk in a folder of its own, at most $jobs compilers at a time.
compile_chunk() {
    local library="$1" flags="$2"
    shift 2
    local folder
    folder="$build/$library/$(echo "$*" | md5sum | cut -c1-8)"
    mkdir -p "$folder"
    # shellcheck disable=SC2086
    (cd "$folder" && emcc -O2 -w -DNDEBUG $flags -c "$@") ||
        { echo "web-deps: compiling $library failed" >&2; exit 255; }
}
export -f compile_chunk
export build
# nlohmann-json is headers only; its CMake package file is what the game's build looks for.
emcmake cmake -S "$json" -B "$build/json" -DCMAKE_INSTALL_PREFIX="$prefix" -DJSON_BuildTests=OFF \
    -DJSON_Install=ON >"$build/json.log" 2>&1 &
json_configure=$!
tr '\n' '\0' <"$list" | xargs -0 -P "$jobs" -I{} bash -c 'IFS=$'"'"'\t'"'"' read -r l f s <<<"$1"; compile_chunk "$l" "$f" $s' _ {}

for library in SDL2 freetype SDL2_ttf SDL2_image SDL2_mixer pugixml fribidi unibreak; do
    emar rcs "$prefix/lib/lib$library.a" "$build/$library"/*/*.o
done

version() {
    basename "$1" | sed 's/.*-//'
}
pc() {
    local name="$1" version="$2" requires="$3" libs="$4" cflags="$5"
    printf 'prefix=%s\nName: %s\nDescription: %s (built for the browser)\nVersion: %s\nRequires: %s\nLibs: -L${prefix}/lib %s\nCflags: %s\n' \
        "$prefix" "$name" "$name" "$version" "$requires" "$libs" "$cflags" >"$prefix/lib/pkgconfig/$name.pc"
}
pc sdl2 "$(version "$sdl")" "" "-lSDL2" '-I${prefix}/include -I${prefix}/include/SDL2'
pc freetype2 "$(version "$freetype")" "" "-lfreetype" '-I${prefix}/include/freetype2'
pc SDL2_ttf "$(version "$ttf")" "sdl2 freetype2" "-lSDL2_ttf" '-I${prefix}/include/SDL2'
pc SDL2_image "$(version "$image")" "sdl2" "-lSDL2_image" '-I${prefix}/include/SDL2'
pc SDL2_mixer "$(version "$mixer")" "sdl2" "-lSDL2_mixer" '-I${prefix}/include/SDL2'
pc pugixml "$(version "$pugixml")" "" "-lpugixml" '-I${prefix}/include'
pc fribidi "$fribidi_version" "" "-lfribidi" '-I${prefix}/include/fribidi'
pc libunibreak 1.1 "" "-lunibreak" '-I${prefix}/include'

wait "$json_configure" && cmake --install "$build/json" >>"$build/json.log" 2>&1 ||
    { tail -n 30 "$build/json.log"; exit 1; }

rm -rf "$build"
touch "$stamp"
echo "web-deps: all libraries are in $prefix"
