#!/usr/bin/env python3
"""Times the inspector, the other toolkits' grids and the physical limit doing the same steps,
in turn, and lists every figure beside its goals; then the start-up and memory of the demo
program beside the smallest Qt Widgets program; plots showing time against the number of
properties with gnuplot.

Each grid program answers the command loop of PeerLoop.h. A round starts the four programs
afresh; each sample of a figure asks them one after the other (the order turning every
sample), each for a batch of runs of about `--batch-seconds`, and a program's figure in that
round is the median of its samples. A ratio is worked out in every round; the figure listed
is the median of the rounds' ratios, with their spread (lowest to highest).
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

PEER_GOAL = 0.25  # at most this share of the faster peer's time
CHANGE_PEER_GOAL = 0.1  # a change paints one cell
LIMIT_GOAL = 1.5  # at most this many times the physical limit
STARTUP_GOAL = 1.2  # processor time to the first window, against the smallest Qt program
MEMORY_GOAL = 1.3  # resident memory after inspecting Button1, against the same

# (figure, step, set); the limit's goal holds for every step but change.
FIGURES = [
    ("show/TButton", "show", "button"),
    ("show/500 mixed properties", "show", "mixed:500"),
    ("repaint/TButton", "repaint", "button"),
    ("repaint/500 mixed properties", "repaint", "mixed:500"),
    ("change/TButton", "change", "button"),
    ("change/500 mixed properties", "change", "mixed:500"),
    ("expand/1000 sub-rows", "expand", "holder:1000"),
]
PLOT_SIZES = [10, 100, 1000, 10000]
NAMES = ["ours", "limit", "wx", "qt"]
TITLES = {"ours": "this inspector", "limit": "the physical limit (one QPainter)", "wx": "wxWidgets property grid",
          "qt": "Qt QTreeWidget"}


class Program:
    def __init__(self, name, command, env, log):
        self.name = name
        self.process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log,
                                        env=env, text=True)

    def ask(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.process.stdout.readline().strip()
        if not answer.startswith("ok"):
            raise RuntimeError(f"{self.name}: '{line}' answered '{answer or 'nothing (it ended)'}'")
        return answer[2:].strip()

    def close(self):
        try:
            self.process.stdin.write("quit\n")
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        self.process.wait(timeout=60)


def measure(programs, step, set_name, path, samples, batch_seconds):
    """Median seconds per run of `step` on `set_name`, by program name."""
    for program in programs:  # the inspector first: it writes the rows the others read
        program.ask(f"load {set_name} {path}")
    batches = {}
    for program in programs:
        once = float(program.ask(f"time {step} 1"))
        batches[program.name] = max(1, min(1000, int(batch_seconds / max(once, 1e-7))))
    times = {program.name: [] for program in programs}
    for sample in range(samples):
        turn = sample % len(programs)
        for program in programs[turn:] + programs[:turn]:
            times[program.name].append(float(program.ask(f"time {step} {batches[program.name]}")))
    return {name: statistics.median(values) for name, values in times.items()}


def run_round(args, work, log):
    """One round: every figure's medians by program, and the plot's, by size."""
    offscreen = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    commands = {"ours": ([args.ours], offscreen), "limit": ([args.limit], offscreen),
                "wx": ([args.wx], dict(os.environ)), "qt": ([args.qt], offscreen)}
    programs = [Program(name, *commands[name], log) for name in NAMES]
    try:
        figures = {}
        for figure, step, set_name in FIGURES:
            path = os.path.join(work, set_name.replace(":", "-") + ".rows")
            figures[figure] = measure(programs, step, set_name, path, args.samples, args.batch_seconds)
        sizes = {}
        for size in PLOT_SIZES:
            path = os.path.join(work, f"mixed-{size}.rows")
            sizes[size] = measure(programs, "show", f"mixed:{size}", path, max(5, args.samples // 3),
                                  args.batch_seconds)
        return figures, sizes
    finally:
        for program in programs:
            program.close()


def launch(command, env):
    """Processor seconds to the first window, wall seconds, resident KiB, from one start."""
    env = dict(env, OI_STARTED_NS=str(time.monotonic_ns()))
    result = subprocess.run(command, env=env, capture_output=True, text=True, timeout=60)
    lines = [line for line in result.stdout.splitlines() if line.startswith("startup ")]
    if result.returncode != 0 or not lines:
        raise RuntimeError(f"{command[0]} ended with {result.returncode}: {result.stderr.strip()}")
    processor, wall, kib = lines[-1].split()[1:]
    return float(processor), float(wall), int(kib)


def startup_round(args):
    """Medians of `--launches` starts of each program, started in turn."""
    runs = {"ours": [], "minimal": []}
    commands = {"ours": [args.demo], "minimal": [args.minimal]}
    for k in range(args.launches):
        for name in (["ours", "minimal"] if k % 2 == 0 else ["minimal", "ours"]):
            runs[name].append(launch(commands[name], os.environ))
    return {name: tuple(statistics.median(run[i] for run in values) for i in range(3))
            for name, values in runs.items()}


def spread(values):
    return f"{min(values):.3f}-{max(values):.3f}"


def verdict(value, goal):
    return "met" if value <= goal else "MISSED"


def plot(sizes, png, work):
    data = os.path.join(work, "plot.dat")
    with open(data, "w") as out:
        for size in PLOT_SIZES:
            out.write(f"{size} " + " ".join(f"{sizes[size][name] * 1e3:.6g}" for name in NAMES) + "\n")
    series = ", ".join(f"'{data}' using 1:{k + 2} with linespoints lw 2 pt 7 {'dt 2 ' if name == 'limit' else ''}"
                       f"title '{TITLES[name]}'" for k, name in enumerate(NAMES))
    script = f"""set terminal pngcairo size 900,560 font 'DejaVu Sans,11'
set output '{png}'
set title 'Showing N mixed properties in a 40-row grid, from an empty grid to the first complete paint'
set xlabel 'number of properties'
set ylabel 'milliseconds of processor time (median of rounds)'
set logscale xy
set grid
set key top left
plot {series}
"""
    subprocess.run(["gnuplot"], input=script, text=True, check=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--ours", required=True)
    parser.add_argument("--limit", required=True)
    parser.add_argument("--qt", required=True)
    parser.add_argument("--wx", required=True)
    parser.add_argument("--demo", required=True, help="the demo program with the start-up probe")
    parser.add_argument("--minimal", required=True, help="the smallest Qt Widgets program with the probe")
    parser.add_argument("--plot", required=True, help="the PNG to write")
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--samples", type=int, default=15)
    parser.add_argument("--launches", type=int, default=5, help="starts of each program per round")
    parser.add_argument("--batch-seconds", type=float, default=0.005)
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="peers-")
    with open(os.path.join(work, "programs.log"), "w") as log:
        rounds = []
        for k in range(args.rounds):
            rounds.append(run_round(args, work, log) + (startup_round(args),))
            load = " ".join(f"{value:.2f}" for value in os.getloadavg())
            print(f"round {k + 1} of {args.rounds} done, load {load}", flush=True)

    missed = False
    print(f"\nmedians of {args.rounds} rounds; us = microseconds of processor time per step; "
          "spread = lowest-highest ratio of the rounds")
    print(f"{'figure':<30} {'ours us':>9} {'limit us':>9} {'wx us':>9} {'qt us':>9}"
          f" {'/peer':>7} {'spread':>11} {'goal':>5}       {'/limit':>7} {'spread':>11} {'goal':>5}")
    for figure, step, _ in FIGURES:
        per_round = [figures[figure] for figures, _, _ in rounds]
        medians = {name: statistics.median(r[name] for r in per_round) for name in NAMES}
        to_peer = [r["ours"] / min(r["wx"], r["qt"]) for r in per_round]
        to_limit = [r["ours"] / r["limit"] for r in per_round]
        peer_goal = CHANGE_PEER_GOAL if step == "change" else PEER_GOAL
        line = (f"{figure:<30} " + " ".join(f"{medians[name] * 1e6:>9.1f}" for name in NAMES) +
                f" {statistics.median(to_peer):>7.3f} {spread(to_peer):>11} {peer_goal:>5.2f} "
                f"{verdict(statistics.median(to_peer), peer_goal):<6}")
        missed = missed or statistics.median(to_peer) > peer_goal
        if step == "change":
            line += f" {statistics.median(to_limit):>7.3f} {spread(to_limit):>11} {'-':>5}"
        else:
            line += (f" {statistics.median(to_limit):>7.3f} {spread(to_limit):>11} {LIMIT_GOAL:>5.2f} "
                     f"{verdict(statistics.median(to_limit), LIMIT_GOAL)}")
            missed = missed or statistics.median(to_limit) > LIMIT_GOAL
        print(line)

    print(f"\n{'start-up and memory (median of rounds)':<40} {'demo':>10} {'minimal Qt':>11} {'ratio':>7}"
          f" {'spread':>11} {'goal':>5}")
    startups = [s for _, _, s in rounds]
    for label, index, scale, goal in [("start-up, processor ms to first window", 0, 1e3, STARTUP_GOAL),
                                      ("start-up, wall ms to first window", 1, 1e3, None),
                                      ("resident MiB after inspecting Button1", 2, 1 / 1024, MEMORY_GOAL)]:
        ours = statistics.median(s["ours"][index] for s in startups) * scale
        minimal = statistics.median(s["minimal"][index] for s in startups) * scale
        ratios = [s["ours"][index] / s["minimal"][index] for s in startups]
        line = (f"{label:<40} {ours:>10.2f} {minimal:>11.2f} {statistics.median(ratios):>7.3f}"
                f" {spread(ratios):>11}")
        if goal is not None:
            line += f" {goal:>5.2f} {verdict(statistics.median(ratios), goal)}"
            missed = missed or statistics.median(ratios) > goal
        print(line)

    sizes = {size: {name: statistics.median(r[size][name] for _, r, _ in rounds) for name in NAMES}
             for size in PLOT_SIZES}
    print("\nshowing N mixed properties (plot), us")
    for size in PLOT_SIZES:
        print(f"{'show/' + str(size) + ' mixed':<30} " + " ".join(f"{sizes[size][name] * 1e6:>9.1f}" for name in NAMES))
    plot(sizes, args.plot, work)
    print(f"plot: {args.plot}")
    print("every peer goal met" if not missed else "some peer goals missed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
