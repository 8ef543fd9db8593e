#!/usr/bin/env bash
# Installs what is missing, builds Tessera and starts it. Arguments go to the game.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTESSERA_WERROR=OFF
exec "$root/build/tessera" "$@"
