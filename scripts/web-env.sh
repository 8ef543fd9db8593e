# Sourced by the web build's scripts: where the web build keeps what it builds once, and how
# Debian's emscripten is run.
#
# Debian's emscripten ships its library cache read-only (frozen); emcc wants a writable one.
# The cache is laid out once per emscripten version under the web build's cache folder: small
# files copied, the prebuilt libraries linked, so it costs little disk. EM_FROZEN_CACHE must be
# empty, not 0 (any value counts as set). The machine's Node does not look in Debian's module
# folder, where emcc's acorn lives, so that folder goes onto NODE_PATH.

tessera_web_cache=${TESSERA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tessera-web}

# awk reads the whole output, so emcc never writes into a closed pipe (which pipefail would
# count as a failure).
tessera_emcc_version() {
    emcc --version | awk 'NR == 1 && match($0, /[0-9]+\.[0-9]+\.[0-9]+/) {
        print substr($0, RSTART, RLENGTH)
    }'
}

tessera_web_env() {
    local version system cache tmp
    version=$(tessera_emcc_version)
    system="$(dirname "$(readlink -f "$(command -v emcc)")")/cache"
    cache="$tessera_web_cache/emscripten-$version"
    if [[ ! -d "$cache" ]]; then
        mkdir -p "$tessera_web_cache"
        tmp=$(mktemp -d "$tessera_web_cache/emscripten.XXXXXX")
        tar -C "$system" --exclude=./sysroot/lib --exclude=./cache.lock -cf - . | tar -C "$tmp" -xf -
        cp -rs "$system/sysroot/lib" "$tmp/sysroot/lib"
        mv -T "$tmp" "$cache" 2>/dev/null || rm -rf "$tmp"
    fi
    export EM_CACHE="$cache"
    export EM_FROZEN_CACHE=
    export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
}
