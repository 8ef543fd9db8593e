#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test in three builds: GCC (the normal
# build), GCC with the address and undefined-behaviour sanitizers, and clang optimised for
# release (-O3) with each layer a shared library, so that code reaching up a layer fails to link;
# then runs each fuzz harness for a bounded time, and builds the web build and runs its browser
# tests. Warnings are errors in all.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" test

jobs=$(nproc 2>/dev/null || echo 2)
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
strict=(-DTESSERA_WERROR=ON)
fuzz_seconds=20

echo "== GCC build =="
"$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${strict[@]}"
ctest --test-dir "$root/build" --output-on-failure -j "$jobs"

echo "== GCC sanitizer build (address, undefined) =="
"$root/scripts/build.sh" "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTESSERA_SANITIZE=ON \
    -DTESSERA_BUILD_BENCH=OFF "${strict[@]}"
ctest --test-dir "$root/build-asan" --output-on-failure -j "$jobs"

echo "== clang release build (-O3), each layer a shared library that links on its own =="
CC=clang CXX=clang++ "$root/scripts/build.sh" "$root/build-clang" -DCMAKE_BUILD_TYPE=Release \
    -DTESSERA_SHARED_LAYERS=ON "${strict[@]}"
ctest --test-dir "$root/build-clang" --output-on-failure -j "$jobs"

echo "== clang fuzz build (libFuzzer, address, undefined): each harness for ${fuzz_seconds} s =="
# Only the harnesses are built; they run side by side, and any crash, leak or timeout fails.
CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$root/build-fuzz" -G Ninja \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSERA_FUZZ=ON -DTESSERA_FUZZ_SECONDS="$fuzz_seconds" \
    -DTESSERA_BUILD_TESTS=OFF -DTESSERA_BUILD_BENCH=OFF "${strict[@]}" > /dev/null
cmake --build "$root/build-fuzz" --target tessera_fuzz
ctest --test-dir "$root/build-fuzz" -L fuzz --output-on-failure -j "$jobs"

echo "== web build (emscripten; the browser tests in Chromium) =="
"$root/scripts/web-test.sh" "$root/build-web" "${strict[@]}"

echo "All tests passed in every build."
