#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Tessera need, when any is
# missing. Uses sudo when not run as root. Pass "test" to include what only the tests use, and
# "web" for what the web build uses (emscripten, Chromium for its tests, fonttools, apt-get
# source's unpacker, Node.js with npm).
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
    libcli11-dev libsimpleini-dev nlohmann-json3-dev fonts-dejavu-core
)
for group in "$@"; do
    case "$group" in
    test)
        packages+=(
            libgtest-dev libbenchmark-dev python3 clang clang-format
            xvfb xauth xdotool imagemagick desktop-file-utils appstream strace
            clang-14 libclang-rt-14-dev
        )
        ;;
    web)
        packages+=(emscripten chromium fonttools dpkg-dev python3)
        # A Node.js from elsewhere (with its own npm) serves as well as Debian's.
        command -v node > /dev/null || packages+=(nodejs)
        command -v npm > /dev/null || packages+=(npm)
        ;;
    *)
        echo "install-deps.sh: unknown group $group (test, web)" >&2
        exit 2
        ;;
    esac
done

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
if [[ ${#missing[@]} -eq 0 ]]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
as_root=()
if [[ $(id -u) -ne 0 ]]; then
    as_root=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${as_root[@]}" apt-get update
"${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
