#!/usr/bin/env bash
# Builds the libraries the browser build links (SDL2, SDL2_ttf with FreeType, SDL2_image,
# SDL2_mixer, pugixml, nlohmann-json, FriBidi) with Emscripten from Debian's source packages,
# and a stand-in for libunibreak (see build_linebreak), into a prefix outside the repository
# that later runs reuse. Safe to run again: a library already built at its version is skipped.
#
#   HOMEWARD_WEB_DEPS  where sources and the prefix live (default ~/.cache/homeward/web-deps)
#   JOBS               parallel build jobs (default: the number of processors)
set -euo pipefail

deps="${HOMEWARD_WEB_DEPS:-$HOME/.cache/homeward/web-deps}"
jobs="${JOBS:-$(nproc)}"
prefix="$deps/prefix"
sources="$deps/src"
mkdir -p "$prefix" "$sources"
# Emscripten's JavaScript optimiser needs acorn: Debian's node-acorn lives here.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"

# Unpacks Debian source package $1 (its upstream tarball) and prints the folder it made.
unpack() {
    local package="$1"
    local folder="$sources/$package"
    if [ ! -f "$folder/.unpacked" ]; then
        rm -rf "$folder" && mkdir -p "$folder"
        (cd "$folder" && apt-get source --download-only -qq "$package" >/dev/null 2>&1)
        local tarball
        tarball=$(ls "$folder"/*.orig.tar.* | grep -v -- '-ft2' | head -n 1)
        tar -xf "$tarball" -C "$folder"
        touch "$folder/.unpacked"
    fi
    find "$folder" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

# Builds one CMake project from source package $1 with the given options, once per version.
# A pkg-config file for a library whose static CMake build installs none.
write_pkg_config() {
    local package="$1" name="$2" requires="$3"
    local version
    version=$(basename "$(unpack "$package")")
    printf 'prefix=%s\nName: %s\nDescription: %s\nVersion: %s\nRequires: %s\nLibs: -L${prefix}/lib -l%s\nCflags: -I${prefix}/include/SDL2\n' \
        "$prefix" "$name" "$name" "${version##*-}" "$requires" "$name" >"$prefix/lib/pkgconfig/$name.pc"
}

build_cmake() {
    local package="$1"
    shift
    local source
    source=$(unpack "$package")
    local stamp="$prefix/.built-$(basename "$source")"
    if [ -f "$stamp" ]; then
        return
    fi
    echo "web-deps: building $(basename "$source")"
    local build="$sources/build-$package"
    rm -rf "$build"
    emcmake cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
        -DCMAKE_PREFIX_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$build.log" 2>&1 ||
        { tail -n 30 "$build.log"; exit 1; }
    cmake --build "$build" -j "$jobs" >>"$build.log" 2>&1 || { tail -n 30 "$build.log"; exit 1; }
    cmake --install "$build" >>"$build.log" 2>&1
    rm -rf "$build"
    touch "$stamp"
}

# FriBidi ships its tables generated, so its library sources compile on their own.
build_fribidi() {
    local source
    source=$(unpack fribidi)
    local stamp="$prefix/.built-$(basename "$source")"
    if [ -f "$stamp" ]; then
        return
    fi
    echo "web-deps: building $(basename "$source")"
    local build="$sources/build-fribidi"
    rm -rf "$build" && mkdir -p "$build" "$prefix/include/fribidi" "$prefix/lib/pkgconfig"
    local version
    version=$(basename "$source" | sed 's/fribidi-//')
    sed -e "s/@FRIBIDI_VERSION@/$version/" -e 's/@FRIBIDI_MAJOR_VERSION@/1/' \
        -e 's/@FRIBIDI_MINOR_VERSION@/0/' -e "s/@FRIBIDI_MICRO_VERSION@/${version##*.}/" \
        -e 's/@FRIBIDI_INTERFACE_VERSION@/4/' -e 's/@SIZEOF_INT@/4/' -e 's/@PACKAGE@/fribidi/' \
        -e 's/@PACKAGE_NAME@/GNU FriBidi/' -e 's/@[A-Z_]*@//g' \
        "$source/lib/fribidi-config.h.in" >"$build/fribidi-config.h"
    for have in STDLIB_H STRING_H STRINGS_H STDINT_H INTTYPES_H MEMSET MEMMOVE STRDUP STRINGIZE; do
        echo "#define HAVE_$have 1"
    done >"$build/config.h"
    printf '#define STDC_HEADERS 1\n#define SIZEOF_INT 4\n' >>"$build/config.h"
    local objects=()
    for file in "$source"/lib/*.c; do
        local object="$build/$(basename "$file" .c).o"
        emcc -O2 -w -DHAVE_CONFIG_H -DFRIBIDI_BUILD -I"$build" -I"$source/lib" -c "$file" -o "$object"
        objects+=("$object")
    done
    emar rcs "$prefix/lib/libfribidi.a" "${objects[@]}"
    cp "$source"/lib/fribidi*.h "$build/fribidi-config.h" "$prefix/include/fribidi/"
    printf 'prefix=%s\nName: fribidi\nDescription: FriBidi\nVersion: %s\nLibs: -L${prefix}/lib -lfribidi\nCflags: -I${prefix}/include/fribidi\n' \
        "$prefix" "$version" >"$prefix/lib/pkgconfig/fribidi.pc"
    rm -rf "$build"
    touch "$stamp"
}

# Debian's archive serves no source of libunibreak (its tarball answers 404), so the browser
# build links a stand-in with the same interface and the break rules our texts need.
build_linebreak() {
    local here
    here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/web-linebreak"
    local stamp="$prefix/.built-linebreak-$(cat "$here"/linebreak.[ch] | md5sum | cut -c1-12)"
    if [ -f "$stamp" ]; then
        return
    fi
    echo "web-deps: building the line break stand-in"
    mkdir -p "$prefix/include" "$prefix/lib/pkgconfig"
    emcc -O2 -Wall -Werror -c "$here/linebreak.c" -o "$sources/linebreak.o"
    emar rcs "$prefix/lib/libunibreak.a" "$sources/linebreak.o"
    cp "$here/linebreak.h" "$prefix/include/"
    printf 'prefix=%s\nName: libunibreak\nDescription: line breaking (stand-in)\nVersion: 1.1\nLibs: -L${prefix}/lib -lunibreak\nCflags: -I${prefix}/include\n' \
        "$prefix" >"$prefix/lib/pkgconfig/libunibreak.pc"
    rm -f "$prefix"/.built-linebreak-*
    touch "$stamp"
}

build_cmake libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF
build_cmake freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
build_cmake libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF
build_cmake libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF \
    -DSDL2IMAGE_WEBP=OFF
build_cmake libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF \
    -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_CMD=OFF
write_pkg_config libsdl2-ttf SDL2_ttf "sdl2 freetype2"
write_pkg_config libsdl2-image SDL2_image sdl2
write_pkg_config libsdl2-mixer SDL2_mixer sdl2
build_cmake pugixml -DPUGIXML_BUILD_TESTS=OFF
build_cmake nlohmann-json3 -DJSON_BuildTests=OFF -DJSON_Install=ON
build_fribidi
build_linebreak
echo "web-deps: all libraries are in $prefix"
