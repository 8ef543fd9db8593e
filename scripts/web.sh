#!/usr/bin/env bash
# Installs what is missing, builds the web build and serves it on 127.0.0.1; the address is
# printed. web.sh [--port N] (any free port by default). Stop it with Ctrl+C.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
site=$("$root/scripts/web-build.sh")
exec "$root/scripts/web-serve.py" "$site" "$@"
