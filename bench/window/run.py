#!/usr/bin/env python3
"""Window benchmark: gamebox beside the floor program in a real X window under Xvfb.

Starts its own Xvfb, builds the floor and the X probe from the C files beside this script, runs
each scenario for gamebox and the floor interleaved, REPS times, and prints medians and ratios.
Usage: bench/window/run.py [GAMEBOX ...] [--reps N] [--only NAME,...]
Several gamebox binaries (say, before and after a change) are run interleaved too, each beside the
same floor runs.
"""
import argparse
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
    """One program in the window: started under the probe, ended on leaving the block."""

    def __init__(self, ctx, argv, env=None):
        self.ctx, self.argv, self.env = ctx, argv, env

    def __enter__(self):
        env = dict(os.environ, DISPLAY=self.ctx.display, SDL_AUDIODRIVER="dummy")
        env.update(self.env or {})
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

    def wait_until(self, seconds_after_map):
        left = self.map_at + seconds_after_map - time.monotonic()
        if left > 0:
            time.sleep(left)

    def keys(self, names, gap):
        # Real key events (XTEST) to the focused window; without a window manager focus is ours
        # to give.
        env = dict(os.environ, DISPLAY=self.ctx.display)
        subprocess.call(["xdotool", "windowfocus", self.window], env=env)
        for name in names:
            subprocess.call(["xdotool", "key", name], env=env)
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

    def data_dir(self, guide_done=False):
        self.count += 1
        d = os.path.join(self.work, f"data{self.count}")
        os.makedirs(d)
        if guide_done:
            # The block puzzle's tutorial counts as seen (its key in the preferences store).
            subprocess.call([self.gamebox, "--headless", "--data-dir", d, "--quit-after", "0.1"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            db = sqlite3.connect(os.path.join(d, "prefs.sqlite3"))
            db.execute("insert or replace into prefs (key, type, value) values (?, 0, ?)",
                       ("CookieGuide", "3"))
            db.commit()
            db.close()
        return d

    def gamebox_argv(self, *extra, guide_done=False):
        return [self.gamebox, "--data-dir", self.data_dir(guide_done), "--quit-after", "60",
                *extra]


def scenario_start(ctx, which):
    argv = [ctx.floor, "60"] if which == "floor" else ctx.gamebox_argv()
    with Run(ctx, argv) as r:
        r.wait_until(1.5)
        entrance = cpu_ms(r.proc.pid)
        r.wait_until(3.0)
        start_cpu, hwm = cpu_ms(r.proc.pid), hwm_mib(r.proc.pid)
        r.wait_until(4.0)
        idle0 = cpu_ms(r.proc.pid)
        r.wait_until(14.0)
        idle_ticks = (cpu_ms(r.proc.pid) - idle0) * CLK_TCK / 1000.0
    return {"first pixels (ms)": r.first_ms, "start CPU to map+3 s (ms)": start_cpu,
            "VmHWM at map+3 s (MiB)": hwm, "idle 10 s (ticks)": idle_ticks,
            "home entrance, first 1.5 s (cores)":
                (entrance - r.cpu_at_first) / (1500.0 - (r.first_ms - r.map_ms))}


def scenario_merge(ctx):
    with Run(ctx, ctx.gamebox_argv("--scene", "Compound")) as r:
        r.wait_until(3.0)
        c0 = cpu_ms(r.proc.pid)
        r.keys(["Left", "Up", "Right", "Down", "Left", "Up", "Right", "Down", "Left", "Up"], 0.5)
        time.sleep(0.5)
        return {"CPU per sliding-merge move (ms)": (cpu_ms(r.proc.pid) - c0) / 10}


def scenario_block_drop(ctx):
    """One square dropped where it completes a line (bench_block_fixture's board)."""
    d = ctx.data_dir()
    subprocess.check_call([ctx.fixture, d])
    argv = [ctx.gamebox, "--data-dir", d, "--quit-after", "60", "--scene", "Startup"]
    with Run(ctx, argv) as r:
        r.wait_until(3.5)
        env = dict(os.environ, DISPLAY=ctx.display)
        geo = subprocess.check_output(["xdotool", "getwindowgeometry", "--shell", r.window],
                                      env=env, text=True)
        g = dict(line.split("=", 1) for line in geo.split())
        w, h = int(g["WIDTH"]), int(g["HEIGHT"])
        scale = min(w / 750, h / 1334)
        ox, oy = (w - 750 * scale) / 2, (h - 1334 * scale) / 2

        def at(x, y):  # canvas pixels -> window pixels
            return [str(round(ox + x * scale)), str(round(oy + y * scale))]

        c0 = cpu_ms(r.proc.pid)
        xdo = ["xdotool"]
        subprocess.call(xdo + ["mousemove", "--window", r.window] + at(120, 1126) +
                        ["mousedown", "1"], env=env)
        for x, y in ((100, 1120), (80, 1114), (68, 1110)):
            time.sleep(0.05)
            subprocess.call(xdo + ["mousemove", "--window", r.window] + at(x, y), env=env)
        time.sleep(0.05)
        subprocess.call(xdo + ["mouseup", "1"], env=env)
        time.sleep(2.5)
        return {"CPU per block drop with a line clear (ms)": cpu_ms(r.proc.pid) - c0}


def scenario_tutorial(ctx):
    with Run(ctx, ctx.gamebox_argv("--scene", "Startup")) as r:
        r.wait_until(3.0)
        c0 = cpu_ms(r.proc.pid)
        time.sleep(5.0)
        return {"block tutorial hand (cores)": (cpu_ms(r.proc.pid) - c0) / 5000.0}


def scenario_headless(ctx, which, n=30):
    """Whole-process wall time of a start that draws one frame and ends: gamebox headless on a
    fresh data folder, or the floor on SDL's dummy video driver (its least possible start)."""
    walls = []
    for _ in range(n):
        if which == "floor":
            argv = [ctx.floor, "0"]
            env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        else:
            argv = [ctx.gamebox, "--headless", "--data-dir", ctx.data_dir(), "--quit-after", "0"]
            env = dict(os.environ, SDL_AUDIODRIVER="dummy")
        t = time.monotonic()
        subprocess.call(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
        walls.append((time.monotonic() - t) * 1000)
    return {"walls": walls}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("gamebox", nargs="*",
                    default=[os.path.join(HERE, "..", "..", "build", "gamebox")])
    ap.add_argument("--reps", type=int, default=7)
    ap.add_argument("--only", default="start,merge,drop,tutorial,headless")
    ap.add_argument("--fixture", default=None,
                    help="bench_block_fixture (default: beside gamebox, in bench/window)")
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
    ctx.fixture = args.fixture or os.path.join(os.path.dirname(binaries[0]), "bench", "window",
                                               "bench_block_fixture")
    results = {b: {} for b in binaries}
    results["floor"] = {}

    def add(who, figures):
        for k, v in figures.items():
            results[who].setdefault(k, []).append(v)

    try:
        for rep in range(args.reps):
            print(f"run {rep + 1}/{args.reps}", file=sys.stderr)
            if "start" in only:
                add("floor", scenario_start(ctx, "floor"))
            for b in binaries:
                ctx.gamebox = b
                if "start" in only:
                    add(b, scenario_start(ctx, "gamebox"))
                if "merge" in only:
                    add(b, scenario_merge(ctx))
                if "drop" in only:
                    add(b, scenario_block_drop(ctx))
                if "tutorial" in only:
                    add(b, scenario_tutorial(ctx))
        if "headless" in only:
            for _ in range(3):  # interleaved in rounds of ten
                add("floor", {"headless start walls": scenario_headless(ctx, "floor", 10)["walls"]})
                for b in binaries:
                    ctx.gamebox = b
                    add(b, {"headless start walls":
                            scenario_headless(ctx, "gamebox", 10)["walls"]})
    finally:
        xvfb.terminate()
        xvfb.wait()
        shutil.rmtree(work, ignore_errors=True)

    for b in binaries + ["floor"]:
        walls = [w for chunk in results[b].pop("headless start walls", []) for w in chunk]
        if walls:
            med = statistics.median(walls)
            results[b]["headless start (ms)"] = [med]
            results[b]["headless starts over 1.5 x median (of 30)"] = [
                sum(1 for w in walls if w > 1.5 * med)]

    print(f"\n{args.reps} interleaved runs, medians; floor = bench/window/floor.c\n")
    for n, b in enumerate(binaries):
        print(f"[{n + 1}] {b}")
    print()
    heads = " | ".join(f"[{n + 1}]" for n in range(len(binaries)))
    print(f"| figure | {heads} | floor | ratio to floor |")
    print("|---|" + "---|" * len(binaries) + "---|---|")
    for k in results[binaries[0]]:
        row = [statistics.median(results[b].get(k, [float("nan")])) for b in binaries]
        f = results["floor"].get(k)
        fm = statistics.median(f) if f else None
        if fm is None:
            ratio, floor_text = "-", "-"
        elif "MiB" in k:
            ratio, floor_text = " / ".join(f"{g - fm:+.1f} MiB" for g in row), f"{fm:.3g}"
        elif "(of " in k:  # a count of slow starts: compared as it stands
            ratio, floor_text = "-", f"{fm:.3g}"
        else:
            ratio = " / ".join(f"{g / fm:.2f} x" if fm else "-" for g in row)
            floor_text = f"{fm:.3g}"
        cells = " | ".join(f"{g:.3g}" for g in row)
        print(f"| {k} | {cells} | {floor_text} | {ratio} |")


if __name__ == "__main__":
    main()
