#!/usr/bin/env bash
# --level opens the game screen on a level; its state shows the board and the silhouette, and
# a screenshot shows them.
set -euo pipefail
tessera="$1"
root="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

printf 'wait 70\nexpect-screen game\nstate %s\nshot %s\n' "$work/state.json" "$work/game.png" \
    > "$work/script.txt"
"$tessera" --headless --quiet --data "$root/tests/fixtures/puzzle" --save-dir "$work/save" \
    --level 2:0 --script "$work/script.txt"
python3 - "$work/state.json" <<'PY'
import json, sys
state = json.loads(open(sys.argv[1]).read())
g = state["globals"]["state"]
assert (g["Board_WidthInTiles"], g["Board_HeightInTiles"]) == (10, 16), g
assert (g["BoardTopLeftCorner_X"], g["BoardTopLeftCorner_Y"]) == (40, 114), g
assert state["backgroundColor"] == [246, 160, 25], state["backgroundColor"]
assert state["backgroundLayer"]["sprite"] == "board_frame"
tiles = sorted((e["fields"]["tilePosX"], e["fields"]["tilePosY"])
               for e in state["entities"] if e["type"] == "SolutionTile")
assert tiles == [(6, 0), (6, 1), (7, 0), (7, 1)], tiles
PY
# The silhouette's tile at column 6, row 0 and the board frame inside the board differ from
# the world's colour around the board.
pixel() { /usr/bin/convert "$work/game.png" -format "%[pixel:p{$1,$2}]" info:; }
test "$(pixel 280 134)" != "$(pixel 10 400)"
test "$(pixel 60 400)" != "$(pixel 10 400)"
echo "level option: ok"
