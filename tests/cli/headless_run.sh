#!/usr/bin/env bash
# The program runs headless for a number of frames, and a script's state lines are JSON.
set -euo pipefail
tessera="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$tessera" --headless --quiet --frames 120 --save-dir "$work/save"

cat > "$work/script.txt" <<'SCRIPT'
wait 5
state $STATE
down 100 200
up
state $STATE
SCRIPT
sed -i "s|\$STATE|$work/state.json|" "$work/script.txt"
"$tessera" --headless --quiet --script "$work/script.txt" --save-dir "$work/save"
test "$(wc -l < "$work/state.json")" -eq 2
python3 -c '
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1])]
assert lines[0]["frame"] == 5, lines[0]["frame"]
assert lines[1]["frame"] == 7, lines[1]["frame"]
assert "entities" in lines[0] and "globals" in lines[0]
' "$work/state.json"

# A script error names its line and fails the run.
printf 'wait 1\nfly 2\n' > "$work/bad.txt"
if "$tessera" --headless --quiet --script "$work/bad.txt" 2> "$work/err.txt"; then
    echo "a bad script must fail" >&2
    exit 1
fi
grep -q "bad.txt:2: unknown command 'fly'" "$work/err.txt"
echo "headless run: ok"
