#!/usr/bin/env bash
# Builds the web build: web-build.sh [FOLDER] [extra cmake arguments...]
# Installs what is missing, builds the libraries once into the web cache folder, draws the icons
# with the native render_icon, compiles the game with emscripten and lays out the site in
# FOLDER/site (default FOLDER: build-web). Prints the site's folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder="${1:-$root/build-web}"
shift || true
"$root/scripts/install-deps.sh" web >&2
deps=$("$root/scripts/web-deps.sh")
# shellcheck source=web-env.sh
source "$root/scripts/web-env.sh"
tessera_web_env

# The icons are drawn by the native program from the game's art.
cmake -S "$root" -B "$folder/native" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DTESSERA_BUILD_TESTS=OFF -DTESSERA_BUILD_BENCH=OFF > /dev/null
cmake --build "$folder/native" --target render_icon >&2

emcmake cmake -S "$root" -B "$folder/game" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$deps" -DCMAKE_FIND_ROOT_PATH="$deps" \
    -DTESSERA_RENDER_ICON="$folder/native/tools/render_icon" "$@" > /dev/null
cmake --build "$folder/game" >&2
echo "$folder/game/site"
