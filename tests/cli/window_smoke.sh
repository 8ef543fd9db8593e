#!/usr/bin/env bash
# The game in a real X window (Xvfb): xdotool presses, drags and releases in a letterboxed
# window, the script's state lines show the pointer at the matching view coordinates, hovering
# moves nothing, hiding the window pauses the game, and a screenshot of the window shows the
# picture between bars in the screen's background colour. Skips (77) only when Xvfb is missing.
set -euo pipefail
tessera="$1"
if [[ "${2:-}" != "--inside" ]]; then
    for tool in xvfb-run Xvfb; do
        if ! command -v "$tool" > /dev/null; then
            echo "window smoke: $tool is missing (scripts/install-deps.sh test installs it)"
            exit 77
        fi
    done
    for tool in xdotool python3 /usr/bin/import /usr/bin/convert; do
        command -v "$tool" > /dev/null || { echo "window smoke: $tool is missing" >&2; exit 1; }
    done
    exec xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$tessera" --inside
fi

export SDL_VIDEODRIVER=x11
export SDL_AUDIODRIVER=dummy
# With no session bus, SDL's start forks to launch one while the game's start-up threads run; the
# sanitizers' allocator is not safe across a fork, and the forked child can hang on its lock.
export DBUS_SESSION_BUS_ADDRESS="${DBUS_SESSION_BUS_ADDRESS:-disabled:}"
work=$(mktemp -d)
pid=""
cleanup() {
    if [[ -n "$pid" ]] && kill -0 "$pid" 2> /dev/null; then
        kill -KILL "$pid" 2> /dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT

# Load, then a state line every 6 frames for at most a minute; the test ends the game sooner.
{
    echo "wait 90"
    for _ in $(seq 600); do
        echo "live 6"
        echo "state $work/state.json"
    done
} > "$work/script.txt"
touch "$work/state.json"
"$tessera" --save-dir "$work/save" --script "$work/script.txt" > "$work/out.txt" 2>&1 &
pid=$!

fail() {
    echo "window smoke: $*" >&2
    grep -v '^ALSA' "$work/out.txt" >&2 || true
    exit 1
}

# Remembers how many state lines there are before an action.
mark() { seen=$(wc -l < "$work/state.json"); }
seen=0
# Waits until a state line after the mark satisfies a Python condition on `p` (the pointer) and
# `s` (the whole line), for at most $3 seconds (60 by default: sanitizer builds on a busy machine
# are slow); prints the pointer.
await() {
    python3 - "$work/state.json" "$seen" "$1" "$2" "${3:-60}" <<'PY' || fail "$2"
import json, sys, time
path, start, condition, what = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4]
deadline = time.time() + float(sys.argv[5])
while time.time() < deadline:
    lines = open(path).read().splitlines()[start:]
    for line in lines:
        try:
            s = json.loads(line)
        except ValueError:
            continue  # a line being written
        p = s["pointer"]
        if eval(condition):
            print("%s: pointer %s" % (what, p))
            sys.exit(0)
    time.sleep(0.05)
print("timed out waiting for: " + what, file=sys.stderr)
sys.exit(1)
PY
}

wid=$(timeout 20 xdotool search --sync --onlyvisible --name '^Tessera$' | head -n 1) ||
    fail "no window appeared"
# Loading paints every sprite, which a sanitizer build on a loaded machine can take minutes for.
await 's["screen"] != "loading"' "the game left the loading screen" 240

# A wide window: the 480 x 854 view is scaled by 600 / 854 and centred, 231 pixels of bar left.
xdotool windowsize --sync "$wid" 800 600
# (No state line shows the real window's size, so the game is given a moment to see it.)
sleep 0.3
scale=$(python3 -c 'print(600 / 854)')
view() { python3 -c "import sys; print(repr(((float(sys.argv[1]) - 231) / $scale, float(sys.argv[2]) / $scale)))" "$1" "$2"; }
read -r ax ay < <(view 300 150 | tr -d '(),')
read -r bx by < <(view 400 300 | tr -d '(),')

# Hovering does not move the game's pointer.
mark
xdotool mousemove --window "$wid" 300 150
await "not p['down'] and not (abs(p['x'] - $ax) < 1.5 and abs(p['y'] - $ay) < 1.5)" \
    "hovering leaves the pointer where it was"

# Press, drag, release: the pointer follows in view pixels.
mark
xdotool mousedown 1
await "p['down'] and abs(p['x'] - $ax) < 1.5 and abs(p['y'] - $ay) < 1.5" "pressed at ($ax, $ay)"
mark
for step in 1 2 3 4 5; do
    xdotool mousemove --window "$wid" $((300 + step * 20)) $((150 + step * 30))
    sleep 0.05
done
await "p['down'] and abs(p['x'] - $bx) < 1.5 and abs(p['y'] - $by) < 1.5" "dragged to ($bx, $by)"
mark
xdotool mouseup 1
await "not p['down'] and abs(p['x'] - $bx) < 1.5 and abs(p['y'] - $by) < 1.5" "released there"

# A hidden window pauses the game; shown again, it goes on.
mark
xdotool windowunmap --sync "$wid"
await 'any(l.startswith("The game is paused") for l in s["log"])' "hidden: paused"
mark
xdotool windowmap --sync "$wid"
xdotool windowfocus --sync "$wid"  # a window manager would focus the window it restores
await '"The game goes on" in s["log"]' "shown: goes on"
# Two more state lines: frames drawn since the window came back.
mark
seen=$((seen + 1))
await 'True' "a frame drawn in the shown window"

# What the window shows: bars beside the picture in the main menu's background colour.
/usr/bin/import -window "$wid" "$work/window.png"
size=$(/usr/bin/convert "$work/window.png" -format '%wx%h' info:)
[[ "$size" == "800x600" ]] || fail "the screenshot is $size, not 800x600"
bar=$(/usr/bin/convert "$work/window.png" -format '%[fx:int(255*p{5,300}.r)],%[fx:int(255*p{5,300}.g)],%[fx:int(255*p{5,300}.b)]' info:)
[[ "$bar" == "234,251,252" ]] || fail "the left bar is $bar, not the menu's background"
middle=$(/usr/bin/convert "$work/window.png" -crop 300x560+250+20 -format '%[fx:standard_deviation > 0 || mean > 0.02 ? 1 : 0]' info:)
[[ "$middle" == "1" ]] || fail "the picture between the bars is empty"

# Closing (SDL's quit) ends the run normally.
kill -TERM "$pid"
code=0
wait "$pid" || code=$?
pid=""
[[ $code -eq 0 ]] || fail "the game ended with code $code"
echo "window smoke: ok"
