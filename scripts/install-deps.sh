#!/usr/bin/env bash
# Installs the Debian packages that building, playing and testing Tessera need, when any is
# missing. Uses sudo when not run as root. Pass "test" to include what only the tests use,
# "web" for what the web build uses (emscripten, Chromium for its tests, fonttools, apt-get
# source's unpacker, Node.js with npm), and "web-test" for that and the browser tests' npm
# packages (playwright-core, at the version tests/web/package-lock.json pins; it drives the
# machine's Chromium and downloads no browser).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
web_tests=false

packages=(
    build-essential cmake ninja-build pkg-config
    libsdl2-dev libsdl2-ttf-dev libpng-dev libx11-dev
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
    web | web-test)
        [[ "$group" == web-test ]] && web_tests=true
        packages+=(emscripten chromium fonttools dpkg-dev python3)
        # A Node.js from elsewhere (with its own npm) serves as well as Debian's.
        command -v node > /dev/null || packages+=(nodejs)
        command -v npm > /dev/null || packages+=(npm)
        ;;
    *)
        echo "install-deps.sh: unknown group $group (test, web, web-test)" >&2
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
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "Installing: ${missing[*]}"
    as_root=()
    if [[ $(id -u) -ne 0 ]]; then
        as_root=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update
    "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The browser tests' packages, into tests/web/node_modules, when they are not there at the
# locked versions yet.
if $web_tests; then
    tests="$root/tests/web"
    if ! cmp -s "$tests/package-lock.json" "$tests/node_modules/.tessera-lock"; then
        echo "Installing the browser tests' npm packages (tests/web)"
        npm ci --prefix "$tests" --no-audit --no-fund --loglevel=error
        cp "$tests/package-lock.json" "$tests/node_modules/.tessera-lock"
    fi
fi
