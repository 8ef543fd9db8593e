#!/usr/bin/env python3
"""Where a window run's frames went: the frame trace that the game (or the bare loop) writes
with TESSERA_FRAME_TRACE=FILE, summed up.

    bench/frame_trace.py game.trace --screen world_selection
    bench/window_bench.py --cases scroll1080 --pairs 1 --keep   # keeps each pair's traces

It prints the time between frames (p50, p90, p99, the longest), and for the game's trace the
microseconds of each phase of a frame and the frames that came late (more than a millisecond
over the period), each put down to one cause:
  - over its slack: the frame's work did not fit before its deadline (it did not wait);
  - a longer send: sending its pixels took longer than sending the frame's before it;
  - woke late: it waited, and the wait itself ran over (the machine's scheduling).
"""

import argparse
import sys

PERIOD_MS = 1000 / 60
PHASES = ("input", "update", "draw", "flush", "wait", "send")


def read(path, screen):
    frames = []
    with open(path) as f:
        for line in f:
            parts = line.split()
            if len(parts) < 3 or not line.endswith("\n"):
                continue
            frame = {"ns": int(parts[0]), "screen": parts[1], "shown": parts[2] == "1"}
            for field in parts[3:]:
                name, _, value = field.partition("=")
                frame[name] = int(value)
            if screen is None or frame["screen"] == screen:
                frames.append(frame)
    return frames


def quantile(values, q):
    ordered = sorted(values)
    return ordered[min(len(ordered) - 1, int(q * len(ordered)))]


def cause(before, frame, late_ms):
    if frame["wait"] < 200:
        return "over its slack"
    if frame["send"] - before["send"] > 500 * late_ms:
        return "a longer send"
    return "woke late"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("trace")
    parser.add_argument("--screen", help="only the frames of this screen")
    parser.add_argument("--skip", type=int, default=60, help="frames left out at the start")
    parser.add_argument("--worst", type=int, default=10, help="late frames listed")
    args = parser.parse_args()

    frames = read(args.trace, args.screen)[args.skip:]
    if len(frames) < 2:
        sys.exit("frame_trace: fewer than two frames")
    gaps = [(b["ns"] - a["ns"]) / 1e6 for a, b in zip(frames, frames[1:])]
    print("%d frames: between frames p50 %.2f, p90 %.2f, p99 %.2f, longest %.2f ms" % (
        len(frames), quantile(gaps, 0.5), quantile(gaps, 0.9), quantile(gaps, 0.99), max(gaps)))
    if not all(p in frames[0] for p in PHASES):
        return  # the bare loop's trace: no phases
    print("| phase | p50 | p90 | p99 | longest (us) |")
    print("|---|---|---|---|---|")
    for p in PHASES:
        values = [f[p] for f in frames]
        print("| %s | %d | %d | %d | %d |" % (p, quantile(values, 0.5), quantile(values, 0.9),
                                             quantile(values, 0.99), max(values)))
    late = [(gap, i) for i, gap in enumerate(gaps) if gap > PERIOD_MS + 1]
    causes = {}
    for gap, i in late:
        c = cause(frames[i], frames[i + 1], gap - PERIOD_MS)
        causes[c] = causes.get(c, 0) + 1
    print("late frames: %d of %d%s" % (len(late), len(gaps), "".join(
        ", %s %d" % kv for kv in sorted(causes.items()))))
    for gap, i in sorted(late, reverse=True)[:args.worst]:
        frame = frames[i + 1]
        print("  %.2f ms (%s): %s, the frame before sent in %d us" % (
            gap, cause(frames[i], frame, gap - PERIOD_MS),
            " ".join("%s=%d" % (p, frame[p]) for p in PHASES), frames[i]["send"]))


if __name__ == "__main__":
    main()
