#!/usr/bin/env bash
# Builds the web build and runs its tests: web-test.sh [FOLDER [extra cmake arguments...]]
# (default FOLDER: build-web).
# First the number-text table on the web build's own C++ library, in Node.js; then the browser
# tests, the game played in Debian's Chromium through playwright-core. Their screenshots are
# kept in FOLDER/shots for a person to look at.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder="${1:-$root/build-web}"
shift || true
"$root/scripts/install-deps.sh" web-test
site=$("$root/scripts/web-build.sh" "$folder" "$@")

echo "-- the number-text table on the web build's C++ library (Node.js)"
node "$folder/game/web/tessera_web_tests.js" --gtest_brief=1

# Each file runs in a Node.js of its own, side by side, with a Chromium of its own.
echo "-- the browser tests (Chromium)"
TESSERA_WEB_SITE="$site" TESSERA_WEB_SHOTS="$folder/shots" \
    node --test --test-reporter=spec "$root"/tests/web/*.test.mjs
echo "Screenshots of the browser tests: $folder/shots"
