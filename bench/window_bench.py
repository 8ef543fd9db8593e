#!/usr/bin/env python3
"""The game's window measured side by side with a bare SDL loop.

Each pair starts the game and bench/bare_loop at the same moment, each on its own Xvfb, and
measures both over the same seconds: CPU time from /proc (every thread; and of each one's Xvfb,
what drawing its window costs the display server), peak RSS, frame pacing
and the times from exec to the first frames (from the frame trace that both write when
TESSERA_FRAME_TRACE names a file). Several pairs are run and the medians are reported, with the
game's figures as ratios of the bare loop's where the goal is one.

    bench/window_bench.py --game build/tessera --bare build/bench/bare_loop
    bench/window_bench.py --cases still480,menu480 --pairs 5 --seconds 10
    bench/window_bench.py --soak 100        # RSS over a 100-minute run, window and headless
    bench/window_bench.py --cases startup480 --cold-cache   # a first start: nothing kept

It needs Xvfb (scripts/install-deps.sh test installs it).
"""

import argparse
import json
import math
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

XVFB_SCREEN = "1280x2048x24"
LARGEST_LEVEL = "5:21"  # the shipped level with the most tiles and blocks
HEADLESS_SOAK_FACTOR = 10  # the headless soak plays this many times the window's rounds

# Display arguments by size: the desktop is 480 x 854; a 1080 x 1920 phone runs Android's rules.
DISPLAYS = {
    "480": {"args": [], "size": "480x854"},
    "1080": {"args": ["--os", "android", "--display", "1080x1920"], "size": "1080x1920"},
}


# --- processes ---------------------------------------------------------------------------------


def cpu_seconds(pid):
    """CPU time of every thread, from the scheduler's nanosecond counters where there are."""
    try:
        total = 0
        for task in os.listdir("/proc/%d/task" % pid):
            with open("/proc/%d/task/%s/schedstat" % (pid, task)) as f:
                total += int(f.read().split()[0])
        return total / 1e9
    except (OSError, ValueError, IndexError):
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


class Xvfb:
    """A virtual X server of its own, on the first free display number."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", XVFB_SCREEN,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        deadline = time.time() + 20
        while not number.endswith(b"\n") and time.time() < deadline:
            chunk = os.read(read_end, 16)
            if not chunk:
                break
            number += chunk
        os.close(read_end)
        if not number.strip():
            self.proc.kill()
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number.decode().strip()

    def stop(self):
        self.proc.terminate()
        try:
            self.proc.wait(5)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            self.proc.wait()


class Program:
    """One measured program: its frame trace, its CPU time and its memory."""

    def __init__(self, argv, display, work, name, extra_env=None):
        self.name = name
        self.trace_path = os.path.join(work, name + ".trace")
        self.log_path = os.path.join(work, name + ".log")
        env = dict(os.environ)
        env.update({"DISPLAY": display, "SDL_VIDEODRIVER": "x11",
                    "TESSERA_FRAME_TRACE": self.trace_path})
        env.update(extra_env or {})
        self.log = open(self.log_path, "w")
        self.exec_ns = time.monotonic_ns()
        self.proc = subprocess.Popen(argv, env=env, stdout=self.log, stderr=subprocess.STDOUT)

    def alive(self):
        return self.proc.poll() is None

    def trace(self):
        """[(ns, screen, presented)] so far; a line being written is left out."""
        frames = []
        try:
            with open(self.trace_path) as f:
                for line in f:
                    parts = line.split()
                    if len(parts) >= 3 and line.endswith("\n"):
                        frames.append((int(parts[0]), parts[1], parts[2] == "1"))
        except FileNotFoundError:
            pass
        return frames

    def cpu_seconds(self):
        return cpu_seconds(self.proc.pid)

    def status_kb(self, key):
        with open("/proc/%d/status" % self.proc.pid) as f:
            for line in f:
                if line.startswith(key + ":"):
                    return int(line.split()[1])
        return 0

    def stop(self):
        if self.alive():
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()
        self.log.close()

    def log_tail(self):
        with open(self.log_path, errors="replace") as f:
            return "".join(f.readlines()[-15:])


def wait_for(condition, timeout, programs, what):
    deadline = time.time() + timeout
    while time.time() < deadline:
        if condition():
            return
        for p in programs:
            if not p.alive():
                raise RuntimeError("%s ended while waiting for %s:\n%s" % (p.name, what, p.log_tail()))
        time.sleep(0.02)
    raise RuntimeError("timed out waiting for " + what)


# --- the cases ---------------------------------------------------------------------------------


def probe(args, game_args, script_lines, work):
    """The first state line of a headless run: where things are on a screen."""
    script = os.path.join(work, "probe.txt")
    state = os.path.join(work, "probe.json")
    with open(script, "w") as f:
        f.write("\n".join(script_lines + ["state " + state]) + "\n")
    if os.path.exists(state):
        os.remove(state)
    subprocess.run([args.game, "--headless", "--quiet", "--data", args.data,
                    "--save-dir", os.path.join(work, "probe-save")] + game_args +
                   ["--script", script], check=True, stdout=subprocess.DEVNULL)
    with open(state) as f:
        return json.loads(f.readline())


def drag_script(args, display, work, frames):
    """Holds the largest level's first block and moves it round in circles."""
    game_args = display["args"] + ["--level", args.level]
    s = probe(args, game_args, ["wait 150"], work)
    block = next(e for e in s["entities"] if e["type"] == "Block")
    x, y = block["x"], block["y"]
    lines = ["wait 150", "down %g %g" % (x, y)]
    for i in range(frames):
        a = 2 * math.pi * i / 120
        lines.append("move %.1f %.1f" % (x + 60 - 60 * math.cos(a), y - 60 * math.sin(a)))
    lines.append("up")
    return game_args, lines


def scroll_script(args, display, work, frames):
    """Opens the world selection and drags its list up and down without a pause."""
    s = probe(args, display["args"], ["wait 150"], work)
    play = next(e for e in s["entities"] if e["type"] == "ButtonPlay")
    lines = ["wait 150", "down %g %g" % (play["x"], play["y"]), "up", "wait 60",
             "expect-screen world_selection"]
    for _ in range(frames // 64 + 1):
        lines += ["drag 240 600 240 300 30", "drag 240 300 240 600 30",
                  "expect-screen world_selection"]
    return display["args"], lines


def still_args(args, display):
    return display["args"] + ["--level", args.level]


# name: (size, what it shows, screen it measures, warm-up seconds after reaching it, goal ratio)
CPU_CASES = {
    "menu480": ("480", "main menu, 480 x 854", "main_menu", 3, 1.5),
    "still480": ("480", "game screen, largest level, 480 x 854, still", "game", 3, 1.0),
    "still1080": ("1080", "same, 1080 x 1920", "game", 3, 1.0),
    "drag480": ("480", "dragging a block on the largest level, 480 x 854", "game", 1, 2.0),
    "drag1080": ("1080", "same, 1080 x 1920", "game", 1, 2.5),
    "scroll480": ("480", "world selection while scrolling, 480 x 854", "world_selection", 1, 2.0),
    "scroll1080": ("1080", "world selection while scrolling, 1080 x 1920", "world_selection", 1,
                   2.5),
}
ALL_CASES = list(CPU_CASES) + ["startup480", "startup1080"]


def game_command(args, case, work):
    size = CPU_CASES[case][0] if case in CPU_CASES else case[len("startup"):]
    display = DISPLAYS[size]
    frames = int((args.seconds + 30) * 60)
    base = [args.game, "--quiet", "--data", args.data, "--save-dir", os.path.join(work, "save")]
    if getattr(args, "pair_seed", None) is not None:
        base += ["--seed", str(args.pair_seed)]
    if case.startswith("drag"):
        game_args, lines = drag_script(args, display, work, frames)
    elif case.startswith("scroll"):
        game_args, lines = scroll_script(args, display, work, frames)
    elif case.startswith("still"):
        game_args, lines = still_args(args, display), None
    else:
        game_args, lines = display["args"], None
    if lines is not None:
        script = os.path.join(work, case + ".txt")
        with open(script, "w") as f:
            f.write("\n".join(lines) + "\n")
        game_args = game_args + ["--script", script]
    return base + game_args, display["size"]


def start_pair(args, servers, case, work):
    # A start-up case is a player's second start (the progress saved and the sprites kept by
    # an unmeasured first one), or with --cold-cache a first start: nothing saved or kept.
    if args.cold_cache or not case.startswith("startup"):
        shutil.rmtree(os.path.join(work, "save"), ignore_errors=True)
    if args.cold_cache:
        shutil.rmtree(os.path.join(work, "cache"), ignore_errors=True)
    for name in ("game.trace", "bare.trace"):
        if os.path.exists(os.path.join(work, name)):
            os.remove(os.path.join(work, name))
    argv, size = game_command(args, case, work)
    bare = Program([args.bare, "--size", size], servers[1].display, work, "bare", args.env)
    game = Program(argv, servers[0].display, work, "game", args.env)
    return game, bare


def keep_traces(work, name):
    """Keeps a pair's frame traces beside the work folder's next ones (bench/frame_trace.py
    reads them)."""
    for program in ("game", "bare"):
        trace = os.path.join(work, program + ".trace")
        if os.path.exists(trace):
            shutil.copyfile(trace, os.path.join(work, "%s-%s.trace" % (name, program)))


def p99_interval_ms(frames, start_ns, end_ns):
    stamps = [ns for ns, _, _ in frames if start_ns <= ns <= end_ns]
    gaps = sorted((b - a) / 1e6 for a, b in zip(stamps, stamps[1:]))
    if not gaps:
        return float("nan")
    return gaps[min(len(gaps) - 1, int(math.ceil(0.99 * len(gaps))) - 1)]


def measure_cpu_pair(args, servers, case, work):
    size, _, screen, warmup, _ = CPU_CASES[case]
    game, bare = start_pair(args, servers, case, work)
    try:
        wait_for(lambda: any(s == screen for _, s, _ in game.trace()), 60, [game, bare],
                 "the game's " + screen)
        time.sleep(warmup)
        begin_ns = time.monotonic_ns()
        g0, b0 = game.cpu_seconds(), bare.cpu_seconds()
        gs0, bs0 = (cpu_seconds(x.proc.pid) for x in servers)
        time.sleep(args.seconds)
        g1, b1 = game.cpu_seconds(), bare.cpu_seconds()
        gs1, bs1 = (cpu_seconds(x.proc.pid) for x in servers)
        end_ns = time.monotonic_ns()
        for p in (game, bare):
            if not p.alive():
                raise RuntimeError("%s ended during the measure:\n%s" % (p.name, p.log_tail()))
        gtrace = game.trace()
        if not all(s == screen for ns, s, _ in gtrace if begin_ns <= ns <= end_ns):
            raise RuntimeError("the game left the %s screen during the measure" % screen)
        wall = (end_ns - begin_ns) / 1e9
        return {
            "game_cpu": 100 * (g1 - g0) / wall,
            "bare_cpu": 100 * (b1 - b0) / wall,
            # Each program's own display server: what drawing the window costs it there.
            "game_server_cpu": 100 * (gs1 - gs0) / wall,
            "bare_server_cpu": 100 * (bs1 - bs0) / wall,
            "game_rss": game.status_kb("VmHWM") / 1024,
            "bare_rss": bare.status_kb("VmHWM") / 1024,
            "game_p99": p99_interval_ms(gtrace, begin_ns, end_ns),
            "bare_p99": p99_interval_ms(bare.trace(), begin_ns, end_ns),
        }
    finally:
        game.stop()
        bare.stop()


def measure_startup_pair(args, servers, case, work):
    game, bare = start_pair(args, servers, case, work)
    try:
        wait_for(lambda: any(s == "main_menu" for _, s, _ in game.trace()) and bare.trace(), 60,
                 [game, bare], "the main menu")
        time.sleep(0.3)
        frames = game.trace()
        menu_at = next(i for i, f in enumerate(frames) if f[1] == "main_menu")
        stamps = [ns for ns, _, _ in frames[:menu_at + 1]]
        longest = max((b - a) / 1e6 for a, b in zip(stamps, stamps[1:]))
        return {
            "bare_first": (bare.trace()[0][0] - bare.exec_ns) / 1e9,
            "game_first": (frames[0][0] - game.exec_ns) / 1e9,
            "game_menu": (frames[menu_at][0] - game.exec_ns) / 1e9,
            "longest_loading_frame": longest,
            "game_rss": game.status_kb("VmHWM") / 1024,
        }
    finally:
        game.stop()
        bare.stop()


def median_of(pairs, key):
    return statistics.median(p[key] for p in pairs)


# --- the soak ----------------------------------------------------------------------------------


def centre_of(state, type_name, dy=0):
    e = next(e for e in state["entities"] if e["type"] == type_name)
    return "%g %g" % (e["x"], e["y"] + dy)


def soak_script(args, work, minutes):
    """Round and round the menus: play, a world, a level, a block dragged and flown home, then
    back up to the main menu (about 11 s a round)."""
    menu = probe(args, [], ["wait 150"], work)
    play = centre_of(menu, "ButtonPlay")
    worlds = probe(args, [], ["wait 150", "down " + play, "up", "wait 60"], work)
    world = centre_of(worlds, "WorldPanel", 100)
    levels = probe(args, [], ["wait 150", "down " + play, "up", "wait 60", "down " + world, "up",
                              "wait 60"], work)
    level = centre_of(levels, "LevelPanel", 46)
    into_game = ["wait 150", "down " + play, "up", "wait 60", "down " + world, "up", "wait 60",
                 "down " + level, "up", "wait 90"]
    board = probe(args, [], into_game, work)
    block = next(e for e in board["entities"] if e["type"] == "Block")
    drag = "drag %g %g %g %g 60" % (block["x"], block["y"], block["x"] + 150, block["y"])
    one_round = ["down " + play, "up", "wait 60", "expect-screen world_selection",
                 "down " + world, "up", "wait 60", "expect-screen level_selection",
                 "down " + level, "up", "wait 90", "expect-screen game",
                 drag, "wait 90", "back", "wait 60", "back", "wait 60", "back", "wait 60",
                 "expect-screen main_menu"]
    rounds = int(minutes * 60 * 60 / frames_of(one_round)) + 1
    return ["wait 150"] + one_round * rounds


def frames_of(lines):
    """The frames an input script takes, as the game's script runner counts them."""
    frames = 0
    for line in lines:
        word, *numbers = line.split()
        if word in ("wait", "pause", "live"):
            frames += int(numbers[0])
        elif word == "drag":
            frames += int(numbers[4]) + 2
        elif word == "back":
            frames += 2
        elif word in ("down", "up", "move", "key"):
            frames += 1
    return frames


def run_soak(args, work):
    """Resident memory over a long run, in the window and headless: after the first hundredth
    of the run (the first minute of a hundred), it should stay flat."""
    results = {}
    scripts = {}
    # Headless frames run far faster than the window's 60 a second: 100 minutes of frames take
    # about two seconds, less than a hundredth of which is shorter than the process's own start.
    # The headless soak plays ten times as many rounds so its first hundredth is past the start.
    for mode, minutes in (("window", args.soak), ("headless", args.soak * HEADLESS_SOAK_FACTOR)):
        scripts[mode] = os.path.join(work, "soak-%s.txt" % mode)
        with open(scripts[mode], "w") as f:
            f.write("\n".join(soak_script(args, work, minutes)) + "\n")
    server = Xvfb()
    try:
        for mode in ("window", "headless"):
            script = scripts[mode]
            extra = ["--headless"] if mode == "headless" else []
            argv = [args.game, "--quiet", "--data", args.data, "--save-dir",
                    os.path.join(work, "soak-save-" + mode), "--script", script] + extra
            p = Program(argv, server.display, work, "soak-" + mode, args.env)
            samples = []
            started = time.time()
            while p.alive():
                try:
                    samples.append((time.time() - started, p.status_kb("VmRSS") / 1024))
                except OSError:
                    break
                time.sleep(2 if mode == "window" else 0.02)
            code = p.proc.wait()
            p.stop()
            if code != 0 or len(samples) < 3:
                raise RuntimeError("the %s soak failed (exit code %d):\n%s" %
                                   (mode, code, p.log_tail()))
            cut = samples[-1][0] / 100
            later = [rss for t, rss in samples if t >= cut]
            results[mode] = {"after_first": later[0], "max": max(later),
                             "growth": max(later) - later[0], "seconds": samples[-1][0],
                             "minutes": args.soak * (HEADLESS_SOAK_FACTOR
                                                     if mode == "headless" else 1)}
    finally:
        server.stop()
    print("| soak | RSS after the first hundredth | highest later | growth | goal |")
    print("|---|---|---|---|---|")
    for mode, r in results.items():
        print("| %s, %g minutes of frames (%.0f s) | %.1f MB | %.1f MB | %.2f MB | <= 1 MB %s |"
              % (mode, r["minutes"], r["seconds"], r["after_first"], r["max"], r["growth"],
                 verdict(r["growth"] <= 1)))
    return results


# --- report ------------------------------------------------------------------------------------


def verdict(ok):
    return "ok" if ok else "MISSED"


def report(results, args):
    rows = []
    for case in [c for c in ALL_CASES if c in results and c in CPU_CASES]:
        pairs = results[case]
        _, label, _, _, goal = CPU_CASES[case]
        ratios = [p["game_cpu"] / p["bare_cpu"] for p in pairs]
        ratio = statistics.median(ratios)
        rows.append("| %s | %.2f%% of a core | %.2f%% | %.2fx (%s) | <= %.1fx %s |" % (
            label, median_of(pairs, "game_cpu"), median_of(pairs, "bare_cpu"), ratio,
            ", ".join("%.2f" % r for r in ratios), goal, verdict(ratio <= goal)))
        both = [(p["game_cpu"] + p["game_server_cpu"]) / (p["bare_cpu"] + p["bare_server_cpu"])
                for p in pairs if "game_server_cpu" in p]
        if both:
            rows.append("| same, with each one's X server | %.2f%% | %.2f%% | %.2fx (%s) | |" % (
                median_of(pairs, "game_cpu") + median_of(pairs, "game_server_cpu"),
                median_of(pairs, "bare_cpu") + median_of(pairs, "bare_server_cpu"),
                statistics.median(both), ", ".join("%.2f" % r for r in both)))
    for size, limit in (("480", 1.1), ("1080", 1.15)):
        case = "startup" + size
        if case not in results:
            continue
        pairs = results[case]
        bare_first = median_of(pairs, "bare_first")
        first = median_of(pairs, "game_first")
        rows.append("| exec to the loading screen's first frame, %s | %.3f s | %.3f s | %.2fx "
                    "| <= 1.5x %s |" % (size, first, bare_first, first / bare_first,
                                        verdict(first / bare_first <= 1.5)))
        menu = median_of(pairs, "game_menu")
        rows.append("| exec to the main menu's first frame, %s | %.3f s | (1 s is the game's own "
                    "wait) | +%.3f s | <= %.2f s %s |" % (size, menu, menu - 1, limit,
                                                          verdict(menu <= limit)))
        longest = max(p["longest_loading_frame"] for p in pairs)
        rows.append("| longest loading-screen frame, %s | %.1f ms | | | <= 50 ms %s |" % (
            size, longest, verdict(longest <= 50)))
    for size, limit in (("480", 30), ("1080", 60)):
        game = [p["game_rss"] for c, ps in results.items() for p in ps
                if (CPU_CASES[c][0] if c in CPU_CASES else c[len("startup"):]) == size]
        bare = [p["bare_rss"] for c, ps in results.items() if c in CPU_CASES for p in ps
                if CPU_CASES[c][0] == size]
        if game:
            rows.append("| peak RSS in the window, %s | %.1f MB | %s | | <= %d MB %s |" % (
                size, max(game), "%.1f MB" % max(bare) if bare else "", limit,
                verdict(max(game) <= limit)))
    pacing = [(p["game_p99"] - p["bare_p99"]) for c, ps in results.items() if c in CPU_CASES
              for p in ps if not math.isnan(p["game_p99"])]
    if pacing:
        worst = max(pacing)
        rows.append("| p99 frame interval, game minus bare loop (worst pair) | %+.2f ms | | | "
                    "<= 1 ms %s |" % (worst, verdict(worst <= 1)))
    print("| case | game | bare loop | ratio | goal |")
    print("|---|---|---|---|---|")
    for row in rows:
        print(row)


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", default=os.path.join(root, "build", "tessera"))
    parser.add_argument("--bare", default=os.path.join(root, "build", "bench", "bare_loop"))
    parser.add_argument("--data", default=os.path.join(root, "data"))
    parser.add_argument("--cases", default=",".join(ALL_CASES),
                        help="comma-separated, of: " + ", ".join(ALL_CASES))
    parser.add_argument("--pairs", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=20, help="length of each CPU measure")
    parser.add_argument("--level", default=LARGEST_LEVEL)
    parser.add_argument("--json", help="also write every pair's figures to this file")
    parser.add_argument("--soak", type=float, help="minutes of a memory soak instead")
    parser.add_argument("--keep", action="store_true",
                        help="keep the work folder, with every pair's frame traces")
    parser.add_argument("--cold-cache", action="store_true",
                        help="start-up cases as a first start: nothing saved, no painted "
                             "sprites kept (by default they are a second start, after an "
                             "unmeasured first one)")
    parser.add_argument("--set", dest="env", action="append", default=[], metavar="VAR=VALUE",
                        help="an environment variable for both programs")
    args = parser.parse_args()
    args.env = dict(kv.split("=", 1) for kv in args.env)
    for tool in ("Xvfb",):
        if shutil.which(tool) is None:
            sys.exit("window_bench: %s is missing (scripts/install-deps.sh test installs it)" % tool)
    for path in (args.game, args.bare):
        if not os.access(path, os.X_OK):
            sys.exit("window_bench: %s is not built" % path)

    work = tempfile.mkdtemp(prefix="window-bench-")
    # The game keeps painted sprites under the cache folder: the work folder's, never the user's.
    args.env.setdefault("XDG_CACHE_HOME", os.path.join(work, "cache"))
    try:
        if args.soak:
            run_soak(args, work)
            return
        cases = [c for c in args.cases.split(",") if c]
        unknown = [c for c in cases if c not in ALL_CASES]
        if unknown:
            sys.exit("window_bench: unknown case " + ", ".join(unknown))
        servers = [Xvfb(), Xvfb()]
        results = {}
        try:
            for case in cases:
                measure = measure_cpu_pair if case in CPU_CASES else measure_startup_pair
                results[case] = []
                if case.startswith("startup") and not args.cold_cache:
                    shutil.rmtree(os.path.join(work, "save"), ignore_errors=True)
                    measure(args, servers, case, work)  # the first start: saves, keeps sprites
                for n in range(args.pairs):
                    # The n-th pair of every run sees the same falling decoration, so that two
                    # builds measured one after the other are measured on the same frames.
                    args.pair_seed = n + 1
                    r = measure(args, servers, case, work)
                    results[case].append(r)
                    if args.keep:
                        keep_traces(work, "%s-%d" % (case, n + 1))
                    print("%s pair %d: %s" % (case, n + 1, ", ".join(
                        "%s %.3f" % kv for kv in sorted(r.items()))), file=sys.stderr)
        finally:
            for s in servers:
                s.stop()
        if args.json:
            with open(args.json, "w") as f:
                json.dump(results, f, indent=1)
        report(results, args)
    finally:
        if args.keep:
            print("work folder: " + work, file=sys.stderr)
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
