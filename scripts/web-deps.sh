#!/usr/bin/env bash
# Builds the libraries that the web build links, with emscripten, from Debian's own source
# packages: SDL2, FreeType, SDL2_ttf, SDL2_image (its built-in stb backend), plus GoogleTest for
# the web tests and the header-only libraries the game uses.
#
# They are built once into the web cache folder, under a key made of every version that goes into
# them (emscripten, each source package, this script), and rebuilt only when the folder is missing
# or a version changed. Prints the folder to give CMake as its prefix path.
#
# Emscripten's own ports (-sUSE_SDL=2) download from the internet at build time, so the libraries
# are built from the same sources Debian builds its packages from, fetched with apt-get source.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" web >&2
# shellcheck source=web-env.sh
source "$root/scripts/web-env.sh"
tessera_web_env

source_packages=(libsdl2 freetype libsdl2-ttf libsdl2-image)
jobs=$(nproc 2>/dev/null || echo 2)

as_root() {
    if [[ $(id -u) -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

# apt-get source needs a deb-src entry; when the machine has none, one is added for the same
# Debian archives (and suites) that its deb entries already use.
ensure_source_entries() {
    if apt-get source --print-uris -qq libsdl2 > /dev/null 2>&1; then
        return
    fi
    local stanzas="" lines="" f
    for f in /etc/apt/sources.list.d/*.sources; do
        [[ -f "$f" ]] || continue
        stanzas+=$(awk 'BEGIN { RS = ""; ORS = "\n\n" }
            /(^|\n)Types:[^\n]*deb/ && /(^|\n)URIs:[^\n]*\/debian/ && !/(^|\n)Enabled: *no/ {
                sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f")
    done
    if [[ -f /etc/apt/sources.list ]]; then
        lines=$(sed -nE 's/^deb([[:space:]].*\/debian)/deb-src\1/p' /etc/apt/sources.list)
    fi
    if [[ -z "$stanzas$lines" ]]; then
        echo "No Debian archive found in the apt sources to fetch source packages from." >&2
        exit 1
    fi
    echo "Adding source entries for the Debian archives already in use (apt-get source)." >&2
    if [[ -n "$stanzas" ]]; then
        printf '%s\n' "$stanzas" | as_root tee /etc/apt/sources.list.d/tessera-deb-src.sources > /dev/null
    fi
    if [[ -n "$lines" ]]; then
        printf '%s\n' "$lines" | as_root tee /etc/apt/sources.list.d/tessera-deb-src.list > /dev/null
    fi
    as_root apt-get update -qq
}

# The version apt-get source would fetch, read off the name of its .dsc file.
source_version() {
    apt-get source --print-uris -qq "$1" | awk '$2 ~ /\.dsc$/ { print $2; exit }' |
        sed -E "s/^$1_//; s/\.dsc$//"
}

installed_version() {
    dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo none
}

ensure_source_entries
key_text="emscripten $(tessera_emcc_version)"$'\n'
for p in "${source_packages[@]}"; do
    key_text+="$p $(source_version "$p")"$'\n'
done
for p in googletest libcli11-dev nlohmann-json3-dev libsimpleini-dev; do
    key_text+="$p $(installed_version "$p")"$'\n'
done
key_text+="script $(sha256sum "$0" | cut -c1-16)"$'\n'
key=$(printf '%s' "$key_text" | sha256sum | cut -c1-16)
deps="$tessera_web_cache/deps-$key"
if [[ -f "$deps/versions.txt" ]]; then
    echo "$deps"
    exit 0
fi

echo "Building the web build's libraries once (a few minutes); they are kept in $deps" >&2
mkdir -p "$tessera_web_cache"
work=$(mktemp -d "$tessera_web_cache/deps-$key.XXXXXX")
# A failed build keeps its folder, logs included, for a look; the next run starts afresh.
prefix="$work/prefix"
mkdir -p "$work/src" "$work/build" "$work/logs" "$prefix"

# Runs one step with its output in a log; on failure shows the log's end and stops.
step() {
    local name="$1"
    shift
    if ! "$@" >> "$work/logs/$name.log" 2>&1; then
        echo "web dependencies: $name failed; the end of its log ($work/logs/$name.log):" >&2
        tail -n 40 "$work/logs/$name.log" >&2
        return 1
    fi
}

fetch() {
    (cd "$work/src" && apt-get source -qq "$1")
}

source_dir() {
    find "$work/src" -mindepth 1 -maxdepth 1 -type d -name "$1-[0-9]*" | head -n 1
}

common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix"
        -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF)

# configure_build_install NAME SOURCE_DIR [cmake options...]
configure_build_install() {
    local name="$1" src="$2"
    shift 2
    step "$name" emcmake cmake -S "$src" -B "$work/build/$name" "${common[@]}" "$@"
    step "$name" cmake --build "$work/build/$name" -j "$jobs"
    step "$name" cmake --install "$work/build/$name"
}

build_sdl2() {
    configure_build_install sdl2 "$(source_dir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
        -DSDL_TEST=OFF
}

build_freetype() {
    configure_build_install freetype "$(source_dir freetype)" -DFT_DISABLE_ZLIB=ON \
        -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_ttf() {
    configure_build_install sdl2_ttf "$(source_dir libsdl2-ttf)" -DSDL2TTF_SAMPLES=OFF \
        -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
}

build_image() {
    local formats=()
    local f
    for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
        formats+=("-DSDL2IMAGE_$f=OFF")
    done
    configure_build_install sdl2_image "$(source_dir libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF \
        -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON \
        -DSDL2IMAGE_PNG=ON "${formats[@]}"
    # With the stb backend the library needs no libpng, but its package file still asks for it.
    sed -i 's/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
        "$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
}

build_googletest() {
    if [[ -d /usr/src/googletest ]]; then
        configure_build_install googletest /usr/src/googletest -DBUILD_GMOCK=OFF \
            -Dgtest_disable_pthreads=ON
    fi
}

# The header-only libraries come from the machine's own Debian packages, with their CMake files.
copy_headers() {
    mkdir -p "$prefix/include" "$prefix/share/cmake"
    cp -r /usr/include/CLI /usr/include/nlohmann /usr/include/SimpleIni.h "$prefix/include/"
    cp -r /usr/share/cmake/CLI11 /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
}

for p in "${source_packages[@]}"; do
    step fetch fetch "$p"
done
copy_headers
# SDL2's configure is the long step (every check links a program with emcc), so FreeType and
# GoogleTest build beside it; the SDL2 add-ons then build side by side.
pids=()
build_sdl2 & pids+=($!)
build_freetype & pids+=($!)
build_googletest & pids+=($!)
for pid in "${pids[@]}"; do wait "$pid"; done
pids=()
build_ttf & pids+=($!)
build_image & pids+=($!)
for pid in "${pids[@]}"; do wait "$pid"; done

printf '%s' "$key_text" > "$prefix/versions.txt"
mv -T "$prefix" "$deps" 2>/dev/null || true
rm -rf "$work"
[[ -f "$deps/versions.txt" ]]
echo "$deps"
