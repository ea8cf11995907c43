#!/usr/bin/env python3
"""Window benchmark: gamebox beside the floor program in a real X window under Xvfb.

Starts its own Xvfb, builds the floor and the X probe from the C files beside this script, runs
each scenario for gamebox and the floor interleaved, REPS times, and prints medians and ratios.
Usage: bench/window/run.py [GAMEBOX ...] [--reps N] [--only NAME,...]
Several gamebox binaries (say, before and after a change) are run interleaved too, each beside the
same floor runs.
"""
import argparse
import json
import os
import shutil
import signal
import sqlite3
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
CLK_TCK = os.sysconf("SC_CLK_TCK")


def build_tools(work):
    probe, floor = os.path.join(work, "probe"), os.path.join(work, "floor")
    subprocess.check_call(["cc", "-O2", "-o", probe, os.path.join(HERE, "probe.c"), "-lX11"])
    sdl = subprocess.check_output(["pkg-config", "--cflags", "--libs", "sdl2"], text=True).split()
    subprocess.check_call(["cc", "-O2", "-o", floor, os.path.join(HERE, "floor.c")] + sdl)
    return probe, floor


def start_xvfb():
    """A display of our own: Xvfb picks a free number and writes it to a pipe."""
    read, write = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                             "-br", "-nolisten", "tcp"], pass_fds=(write,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as f:
        number = f.readline().strip()
    if not number:
        xvfb.kill()
        sys.exit("Xvfb did not start")
    return xvfb, ":" + number


def cpu_ms(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) * 1000.0 / CLK_TCK  # utime + stime


def hwm_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024.0
    return float("nan")


class Run:
    """One program in the window: started under the probe, ended on leaving the block. Each run
    has a picture cache of its own, empty unless one is passed (a first start finds nothing)."""

    def __init__(self, ctx, argv, env=None, cache=None):
        self.ctx, self.argv, self.env = ctx, argv, env
        self.cache = cache or ctx.fresh_dir("cache")

    def __enter__(self):
        env = dict(os.environ, DISPLAY=self.ctx.display, SDL_AUDIODRIVER="dummy",
                   GAMEBOX_CACHE_DIR=self.cache)
        env.update(self.env or {})
        env = {k: v for k, v in env.items() if v is not None}  # None: taken out
        start = time.monotonic_ns()
        self.probe = subprocess.Popen([self.ctx.probe, str(start), "20"], env=env,
                                      stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
        self.probe.stderr.readline()  # "ready"
        self.proc = subprocess.Popen(self.argv, env=env, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        out, _ = self.probe.communicate(timeout=30)
        self.cpu_at_first = cpu_ms(self.proc.pid) if self.proc.poll() is None else 0.0
        parts = out.split()
        self.map_ms = float(parts[0]) if parts else float("nan")
        self.first_ms = float(parts[1]) if len(parts) > 1 else float("nan")
        self.window = parts[2] if len(parts) > 2 else None
        self.map_at = start / 1e9 + self.map_ms / 1000.0
        return self

    def cpu(self):
        return cpu_ms(self.proc.pid)

    def wait_for_end(self):
        """CPU (ms, every thread, to the microsecond) and peak resident size (MiB) of a run that
        ends by itself."""
        _, _, usage = os.wait4(self.proc.pid, 0)
        self.proc.returncode = 0
        return (usage.ru_utime + usage.ru_stime) * 1000.0, usage.ru_maxrss / 1024.0

    def wait_until(self, seconds_after_map):
        left = self.map_at + seconds_after_map - time.monotonic()
        if left > 0:
            time.sleep(left)

    def xdo(self, *args):
        env = dict(os.environ, DISPLAY=self.ctx.display)
        subprocess.call(["xdotool", *args], env=env)

    def keys(self, names, gap):
        # Real key events (XTEST) to the focused window; without a window manager focus is ours
        # to give.
        self.xdo("windowfocus", self.window)
        for name in names:
            self.xdo("key", name)
            time.sleep(gap)

    def __exit__(self, *exc):
        if self.proc.poll() is None:
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


class Context:
    def __init__(self, gamebox, probe, floor, display, work):
        self.gamebox, self.probe, self.floor, self.display, self.work = (gamebox, probe, floor,
                                                                         display, work)
        self.count = 0

    def fresh_dir(self, what):
        self.count += 1
        d = os.path.join(self.work, f"{what}{self.count}")
        os.makedirs(d)
        return d

    def data_dir(self, guide_done=False, prefs=None):
        d = self.fresh_dir("data")
        rows = dict(prefs or {})
        if guide_done:
            rows["CookieGuide"] = "3"
        if rows:
            # The tutorials named count as seen (their keys in the preferences store).
            subprocess.call([self.gamebox, "--headless", "--data-dir", d, "--quit-after", "0.1"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                            env=dict(os.environ, GAMEBOX_CACHE_DIR=self.fresh_dir("cache")))
            db = sqlite3.connect(os.path.join(d, "prefs.sqlite3"))
            db.executemany("insert or replace into prefs (key, type, value) values (?, 0, ?)",
                           rows.items())
            db.commit()
            db.close()
        return d

    def gamebox_argv(self, *extra, guide_done=False, data=None):
        return [self.gamebox, "--data-dir", data or self.data_dir(guide_done), "--quit-after",
                "60", *extra]


def start_figures(r):
    """The first seconds of a run, read at fixed times after the window maps."""
    r.wait_until(1.5)
    entrance = r.cpu()
    r.wait_until(4.0)
    idle0 = r.cpu()
    r.wait_until(14.0)
    idle_ticks = (r.cpu() - idle0) * CLK_TCK / 1000.0
    return {"home entrance, first 1.5 s (cores)":
            (entrance - r.cpu_at_first) / (1500.0 - (r.first_ms - r.map_ms)),
            "idle 10 s (ticks)": idle_ticks}


def short_start(ctx, which, data=None, cache=None, env=None):
    """A run that ends by itself 3 s after its window opens: its first pixels, and its CPU and peak
    resident size from the kernel's account at exit."""
    if which == "gamebox":
        argv = [ctx.gamebox, "--data-dir", data or ctx.data_dir(), "--quit-after", "3"]
    else:
        argv = [ctx.floor, "3", "gl" if which == "GL floor" else "software"]
    with Run(ctx, argv, env=env, cache=cache) as r:
        cpu, hwm = r.wait_for_end()
    return {"first pixels (ms)": r.first_ms, "start CPU, a run of 3 s (ms)": cpu,
            "VmHWM, a run of 3 s (MiB)": hwm}


def scenario_start(ctx, which):
    """A first start: an empty data folder and an empty picture cache (SDL's dummy audio driver
    stands in for a sound device)."""
    figures = short_start(ctx, which)
    if which == "gamebox":
        with Run(ctx, ctx.gamebox_argv()) as r:
            figures.update(start_figures(r))
    return figures


def scenario_second_start(ctx):
    """The start a player sees most: the data folder and picture cache of an earlier run, and no
    sound device at all (SDL finds none), so the idle figure counts what audio costs without one."""
    data, cache = ctx.data_dir(), ctx.fresh_dir("cache")
    short_start(ctx, "gamebox", data=data, cache=cache)
    no_sound = {"SDL_AUDIODRIVER": None, "AUDIODEV": None}
    f = short_start(ctx, "gamebox", data=data, cache=cache, env=no_sound)
    with Run(ctx, ctx.gamebox_argv(data=data), env=no_sound, cache=cache) as r:
        f.update(start_figures(r))
    return {"second start, no sound device: first pixels (ms)": f["first pixels (ms)"],
            "second start, no sound device: start CPU (ms)": f["start CPU, a run of 3 s (ms)"],
            "second start, no sound device: VmHWM (MiB)": f["VmHWM, a run of 3 s (MiB)"],
            "second start, no sound device: idle 10 s (ticks)": f["idle 10 s (ticks)"]}


PEERS = {"CPU per sliding-merge move (ms)": ["gnome-2048"]}


def peer_argv(ctx, name):
    """A peer game on the same display, with settings of its own (nothing the machine's user set)."""
    home = ctx.fresh_dir("peer")
    ctx.peer_env = {"HOME": home, "XDG_CONFIG_HOME": os.path.join(home, "config"),
                    "XDG_DATA_HOME": os.path.join(home, "data"), "GSETTINGS_BACKEND": "memory"}
    return [shutil.which(name) or os.path.join("/usr/games", name)]


def scenario_merge(ctx, who="gamebox"):
    """Ten arrow keys 0.5 s apart on the sliding merge (or on the peer's 2048)."""
    if who == "peer":
        argv = peer_argv(ctx, PEERS["CPU per sliding-merge move (ms)"][0])
        env = ctx.peer_env
    else:
        argv, env = ctx.gamebox_argv("--scene", "Compound"), None
    with Run(ctx, argv, env=env) as r:
        r.wait_until(3.0)
        c0 = r.cpu()
        r.keys(["Left", "Up", "Right", "Down", "Left", "Up", "Right", "Down", "Left", "Up"], 0.5)
        time.sleep(0.5)
        return {"CPU per sliding-merge move (ms)": (r.cpu() - c0) / 10}


def window_mapper(r, design_w=750, design_h=1334):
    """Canvas pixels -> window pixels, for a canvas letterboxed into the window."""
    env = dict(os.environ, DISPLAY=r.ctx.display)
    geo = subprocess.check_output(["xdotool", "getwindowgeometry", "--shell", r.window], env=env,
                                  text=True)
    g = dict(line.split("=", 1) for line in geo.split())
    w, h = int(g["WIDTH"]), int(g["HEIGHT"])
    scale = min(w / design_w, h / design_h)
    ox, oy = (w - design_w * scale) / 2, (h - design_h * scale) / 2
    return lambda x, y: [str(round(ox + x * scale)), str(round(oy + y * scale))]


def scenario_block_drop(ctx):
    """One square dropped where it completes a line (prepare-block-drop-data's board)."""
    d = ctx.data_dir()
    subprocess.check_call([ctx.fixture, d])
    argv = [ctx.gamebox, "--data-dir", d, "--quit-after", "60", "--scene", "Startup"]
    with Run(ctx, argv) as r:
        r.wait_until(3.5)
        at = window_mapper(r)
        c0 = r.cpu()
        r.xdo("mousemove", "--window", r.window, *at(120, 1126), "mousedown", "1")
        for x, y in ((100, 1120), (80, 1114), (68, 1110)):
            time.sleep(0.05)
            r.xdo("mousemove", "--window", r.window, *at(x, y))
        time.sleep(0.05)
        r.xdo("mouseup", "1")
        time.sleep(2.5)
        return {"CPU per block drop with a line clear (ms)": r.cpu() - c0}


def canvas_point(r, x, y):
    """Canvas pixels (from the top-left corner) -> window pixels, as strings for xdotool."""
    return window_mapper(r)(x, y)


def click(r, x, y):
    r.xdo("mousemove", "--window", r.window, *canvas_point(r, x, y), "click", "1")


def star_group_cell(dump_file):
    """A star with a neighbour of its colour, from a tree dump: (canvas x, canvas y)."""
    with open(dump_file) as f:
        tree = json.load(f)
    cells = {}

    def walk(node):
        name = node.get("name", "")
        colour = name.rstrip("0123456789_")
        if colour and "_" in name[len(colour):] and node.get("path", "").count("/Stars/") == 1:
            row, col = (int(v) for v in name[len(colour):].split("_"))
            cells[(row, col)] = colour
        for child in node.get("children", []):
            walk(child)

    for root in tree["roots"]:
        walk(root)
    for (row, col), colour in sorted(cells.items()):
        if cells.get((row, col + 1)) == colour or cells.get((row + 1, col)) == colour:
            # The board's cells are 72 units apart from (-324, -500), y up, origin centre.
            return 375 - 324 + 72 * col, 667 + 500 - 72 * row
    return None


def scenario_star(ctx):
    """The star board at rest (its idle hint and decorations), then one pop of a group."""
    dump = os.path.join(ctx.fresh_dir("dump"), "tree.json")
    argv = ctx.gamebox_argv("--scene", "PopStar", "--seed", "7", "--dump-tree", f"{dump}@2.5")
    with Run(ctx, argv) as r:
        r.wait_until(3.0)
        c0 = r.cpu()
        r.wait_until(13.0)
        rest = (r.cpu() - c0) / 10000.0
        cell = star_group_cell(dump) if os.path.exists(dump) else None
        if not cell:
            return {"star board at rest (cores)": rest}
        c0 = r.cpu()
        click(r, *cell)
        time.sleep(3.0)
        return {"star board at rest (cores)": rest, "CPU per star pop (ms)": r.cpu() - c0}


def scenario_number(ctx):
    with Run(ctx, ctx.gamebox_argv("--scene", "Number")) as r:
        r.wait_until(3.0)
        c0 = r.cpu()
        r.keys(["space"] * 5, 1.0)
        return {"CPU per number shot (ms)": (r.cpu() - c0) / 5}


def scenario_sliding(ctx):
    data = ctx.data_dir(prefs={"KlotskiGuide": "1"})
    with Run(ctx, ctx.gamebox_argv("--scene", "Klotski", data=data)) as r:
        r.wait_until(1.5)
        # Start asks for a size first: 4 x 4, then Start again shuffles the board.
        click(r, 375, 1190)
        time.sleep(0.5)
        r.keys(["4"], 0.5)
        click(r, 375, 1190)
        r.wait_until(4.0)
        c0 = r.cpu()
        r.keys(["Left", "Right"] * 5, 0.5)
        return {"CPU per sliding-tile move (ms)": (r.cpu() - c0) / 10}


def scenario_jump(ctx):
    """Two jumps: a second of charging (the key held), then a second of flight."""
    with Run(ctx, ctx.gamebox_argv("--scene", "Jump")) as r:
        r.wait_until(3.0)
        r.xdo("windowfocus", r.window)
        charge = flight = 0.0
        for _ in range(2):
            c0 = r.cpu()
            r.xdo("keydown", "space")
            time.sleep(1.0)
            c1 = r.cpu()
            r.xdo("keyup", "space")
            time.sleep(1.0)
            charge += (c1 - c0) / 1000.0
            flight += (r.cpu() - c1) / 1000.0
            time.sleep(1.5)
        return {"jump: charging (cores)": charge / 2, "jump: flight (cores)": flight / 2}


def scenario_tutorial(ctx):
    with Run(ctx, ctx.gamebox_argv("--scene", "Startup")) as r:
        r.wait_until(3.0)
        c0 = r.cpu()
        time.sleep(5.0)
        return {"block tutorial hand (cores)": (r.cpu() - c0) / 5000.0}


TOUR = ["Startup", "Home", "PopStar", "Home", "Number", "Home", "Compound", "Home", "Klotski",
        "Home", "Jump", "Home", "Startup", "Home"]
TOUR_DWELL = 3.0  # seconds of game time on each screen


def scenario_tour(ctx):
    """Home, each of the six games and home between them, then the block puzzle a second time,
    opened by a scripted run (its game clock steps a frame at a time); the log gives the resident
    size just before each step."""
    data = ctx.data_dir(guide_done=True)
    script = os.path.join(data, "tour.txt")
    with open(script, "w") as f:
        for n, name in enumerate(TOUR):
            f.write(f"{(n + 1) * TOUR_DWELL} scene {name}\n")
    argv = [ctx.gamebox, "--data-dir", data, "--input", script, "--quit-after",
            str((len(TOUR) + 1) * TOUR_DWELL)]
    with Run(ctx, argv) as r:
        _, hwm = r.wait_for_end()
    before = []
    with open(os.path.join(data, "gamebox.log")) as log:
        for line in log:
            if "script opens" in line and "resident before:" in line:
                before.append(int(line.rsplit(":", 1)[1].split()[0]) / 1024.0)
    if len(before) != len(TOUR):
        return {}
    shown = ["Home"] + TOUR[:-1]  # what was on screen just before each step
    figures = {f"tour {n + 1:2}: resident in {name} (MiB)": mib
               for n, (name, mib) in enumerate(zip(shown, before))}
    first_visit = before[1] - before[0]  # the block puzzle over the home, first time
    second_visit = before[13] - before[12]
    figures.update({
        "tour: home after the tour - home at start (MiB)": before[12] - before[0],
        "tour: block puzzle opened again - first time (MiB)": second_visit - first_visit,
        "tour: VmHWM (MiB)": hwm})
    return figures


def timed_starts(argv, env, n):
    walls = []
    for _ in range(n):
        t = time.monotonic()
        subprocess.call(argv(), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env())
        walls.append((time.monotonic() - t) * 1000)
    return walls


def scenario_headless(ctx, which, n=10):
    """Whole-process wall times of headless starts that draw the first frame and end: gamebox on
    a fresh data folder, with the picture cache an earlier start filled (warm) or an empty one
    (cold, a first start on a fresh machine); the floor on SDL's dummy video driver drawing one
    canvas-sized picture with the software renderer (the least such a start can do)."""
    if which == "floor":
        env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        return timed_starts(lambda: [ctx.floor, "0", "headless"], lambda: env, n)
    base = dict(os.environ, SDL_AUDIODRIVER="dummy")
    if which == "warm":
        if not getattr(ctx, "warm_cache", {}).get(ctx.gamebox):
            ctx.warm_cache = getattr(ctx, "warm_cache", {})
            ctx.warm_cache[ctx.gamebox] = ctx.fresh_dir("cache")
            subprocess.call([ctx.gamebox, "--headless", "--data-dir", ctx.data_dir(),
                             "--quit-after", "0"], env=dict(base, GAMEBOX_CACHE_DIR=ctx.warm_cache[
                                 ctx.gamebox]), stdout=subprocess.DEVNULL,
                            stderr=subprocess.DEVNULL)
        cache = ctx.warm_cache[ctx.gamebox]
        env = lambda: dict(base, GAMEBOX_CACHE_DIR=cache)
    else:
        env = lambda: dict(base, GAMEBOX_CACHE_DIR=ctx.fresh_dir("cache"))
    return timed_starts(
        lambda: [ctx.gamebox, "--headless", "--data-dir", ctx.data_dir(), "--quit-after", "0"], env,
        n)


FLOORS = ("software floor", "GL floor")
HEADLESS = {"floor": "headless start (ms)", "warm": "headless start, warm picture cache (ms)",
            "cold": "headless start, cold: empty data folder and picture cache (ms)"}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("gamebox", nargs="*",
                    default=[os.path.join(HERE, "..", "..", "build", "gamebox")])
    ap.add_argument("--reps", type=int, default=7)
    ap.add_argument("--only", default="start,second,tour,merge,drop,tutorial,star,number,sliding,jump,headless")
    ap.add_argument("--fixture", default=None,
                    help="prepare-block-drop-data (default: beside gamebox, in bench/window)")
    args = ap.parse_args()
    for tool in ("Xvfb", "xdotool", "cc", "pkg-config"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing (apt-get install xvfb xdotool gcc pkg-config)")
    only = set(args.only.split(","))
    work = tempfile.mkdtemp(prefix="gb-window-bench-")
    probe, floor = build_tools(work)
    xvfb, display = start_xvfb()
    binaries = [os.path.abspath(g) for g in args.gamebox]
    ctx = Context(binaries[0], probe, floor, display, work)
    results = {who: {} for who in binaries + list(FLOORS) + ["peer"]}

    def add(who, figures):
        for k, v in figures.items():
            results[who].setdefault(k, []).append(v)

    def each_binary(scenario):
        for b in binaries:
            ctx.gamebox = b
            ctx.fixture = args.fixture or os.path.join(os.path.dirname(b), "bench", "window",
                                                       "prepare-block-drop-data")
            add(b, scenario())

    scenarios = [("second", lambda: scenario_second_start(ctx)),
                 ("tour", lambda: scenario_tour(ctx)),
                 ("merge", lambda: scenario_merge(ctx)),
                 ("drop", lambda: scenario_block_drop(ctx)),
                 ("tutorial", lambda: scenario_tutorial(ctx)),
                 ("star", lambda: scenario_star(ctx)),
                 ("number", lambda: scenario_number(ctx)),
                 ("sliding", lambda: scenario_sliding(ctx)),
                 ("jump", lambda: scenario_jump(ctx))]
    try:
        for rep in range(args.reps):
            print(f"run {rep + 1}/{args.reps}", file=sys.stderr)
            if "start" in only:
                for f in FLOORS:
                    add(f, scenario_start(ctx, f))
                each_binary(lambda: scenario_start(ctx, "gamebox"))
            for name, scenario in scenarios:
                if name in only:
                    each_binary(scenario)
            if "merge" in only and os.path.exists("/usr/games/gnome-2048"):
                add("peer", scenario_merge(ctx, "peer"))
        if "headless" in only:
            for _ in range(3):  # interleaved in rounds of ten
                add("software floor", {HEADLESS["floor"]: scenario_headless(ctx, "floor")})
                for kind in ("warm", "cold"):
                    each_binary(lambda: {HEADLESS[kind]: scenario_headless(ctx, kind)})
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)
    print_table(args.reps, binaries, results)


def fold_headless(results, who):
    """Thirty wall times into their median and the count of slow ones."""
    for k in list(results[who]):
        if not k.startswith("headless start"):
            continue
        walls = [w for chunk in results[who].pop(k) for w in chunk]
        med = statistics.median(walls)
        results[who][k] = [med]
        results[who][k.replace(" (ms)", ": over 1.5 x median (of 30)")] = [
            sum(1 for w in walls if w > 1.5 * med)]


def reference_for(k, results):
    """The figure a row is measured against: the software floor's same figure, the headless
    floor for headless starts; None where there is none."""
    floor = results["software floor"]
    if k in floor:
        return statistics.median(floor[k])
    if k.startswith("headless start") and "(ms)" in k and HEADLESS["floor"] in floor:
        return statistics.median(floor[HEADLESS["floor"]])
    prefix = "second start, no sound device: "
    if k.startswith(prefix):
        plain = k.replace(prefix, "").replace("start CPU (ms)", "start CPU, a run of 3 s (ms)")
        plain = plain.replace("VmHWM (MiB)", "VmHWM, a run of 3 s (MiB)")
        if plain in floor:
            return statistics.median(floor[plain])
    return None


def print_table(reps, binaries, results):
    for who in binaries + ["software floor"]:
        fold_headless(results, who)
    print(f"\n{reps} interleaved runs, medians; floors = bench/window/floor.c; ratios are to the "
          "software floor, or to the peer game where there is one\n")
    for n, b in enumerate(binaries):
        print(f"[{n + 1}] {b}")
    print()
    heads = " | ".join(f"[{n + 1}]" for n in range(len(binaries)))
    print(f"| figure | {heads} | software floor | GL floor | peer | ratio |")
    print("|---|" + "---|" * len(binaries) + "---|---|---|---|")
    rows = []
    for b in binaries:
        rows += [k for k in results[b] if k not in rows]
    for k in rows:
        row = [statistics.median(results[b].get(k, [float("nan")])) for b in binaries]
        ref = reference_for(k, results)
        peer = results["peer"].get(k)
        peer_text = f"{statistics.median(peer):.3g} ({PEERS[k][0]})" if peer else "-"
        if ref is None and peer:
            ref = statistics.median(peer)
        gl = results["GL floor"].get(k)
        gl_text = f"{statistics.median(gl):.3g}" if gl else "-"
        if ref is None or "(of " in k:
            ratio = "-"
        elif "MiB" in k:
            ratio = " / ".join(f"{g - ref:+.1f} MiB" for g in row)
        else:
            ratio = " / ".join(f"{g / ref:.2f} x" if ref else "-" for g in row)
        ref_text = "-" if peer or ref is None else f"{ref:.3g}"
        cells = " | ".join(f"{g:.3g}" for g in row)
        print(f"| {k} | {cells} | {ref_text} | {gl_text} | {peer_text} | {ratio} |")


if __name__ == "__main__":
    main()
