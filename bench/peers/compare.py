#!/usr/bin/env python3
"""Times the inspector and the other toolkits' grids doing the same steps, in turn, and lists
every figure as a ratio of medians beside its goal; plots showing time against the number of
properties with gnuplot.

Each program answers the command loop of PeerLoop.h. Each sample of a figure asks the three
programs one after the other (the order turning every round), each for a batch of runs of
about `--batch-seconds`; a program's figure is the median of its samples.
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile

GOAL = 0.5  # at most half the faster peer's time

# (figure, step, set)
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
    for round_index in range(samples):
        turn = round_index % len(programs)
        for program in programs[turn:] + programs[:turn]:
            times[program.name].append(float(program.ask(f"time {step} {batches[program.name]}")))
    return {name: statistics.median(values) for name, values in times.items()}


def plot(rows, names, png, work):
    data = os.path.join(work, "plot.dat")
    with open(data, "w") as out:
        for size, medians in rows:
            out.write(f"{size} " + " ".join(f"{medians[name] * 1e3:.6g}" for name in names) + "\n")
    titles = {"ours": "this inspector", "wx": "wxWidgets property grid", "qt": "Qt QTreeWidget"}
    series = ", ".join(f"'{data}' using 1:{k + 2} with linespoints lw 2 pt 7 title '{titles[name]}'"
                       for k, name in enumerate(names))
    script = f"""set terminal pngcairo size 900,560 font 'DejaVu Sans,11'
set output '{png}'
set title 'Showing N mixed properties in a 40-row grid, from an empty grid to the first complete paint'
set xlabel 'number of properties'
set ylabel 'milliseconds (median)'
set logscale xy
set grid
set key top left
plot {series}
"""
    subprocess.run(["gnuplot"], input=script, text=True, check=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--ours", required=True)
    parser.add_argument("--qt", required=True)
    parser.add_argument("--wx", required=True)
    parser.add_argument("--plot", required=True, help="the PNG to write")
    parser.add_argument("--samples", type=int, default=15)
    parser.add_argument("--batch-seconds", type=float, default=0.005)
    args = parser.parse_args()

    work = tempfile.mkdtemp(prefix="peers-")
    log = open(os.path.join(work, "programs.log"), "w")
    offscreen = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    programs = [Program("ours", [args.ours], offscreen, log), Program("wx", [args.wx], dict(os.environ), log),
                Program("qt", [args.qt], offscreen, log)]
    names = [program.name for program in programs]
    try:
        print(f"{'figure':<32} {'ours us':>10} {'wx us':>10} {'qt us':>10} {'ratio':>7} {'goal':>5}")
        missed = False
        for figure, step, set_name in FIGURES:
            path = os.path.join(work, set_name.replace(":", "-") + ".rows")
            medians = measure(programs, step, set_name, path, args.samples, args.batch_seconds)
            ratio = medians["ours"] / min(medians["wx"], medians["qt"])
            missed = missed or ratio > GOAL
            print(f"{figure:<32} " + " ".join(f"{medians[name] * 1e6:>10.1f}" for name in names) +
                  f" {ratio:>7.3f} {GOAL:>5.2f}  {'met' if ratio <= GOAL else 'MISSED'}", flush=True)
        rows = []
        for size in PLOT_SIZES:
            path = os.path.join(work, f"mixed-{size}.rows")
            rows.append((size, measure(programs, "show", f"mixed:{size}", path, max(5, args.samples // 3),
                                       args.batch_seconds)))
            print(f"{'show/' + str(size) + ' mixed (plot)':<32} " +
                  " ".join(f"{rows[-1][1][name] * 1e6:>10.1f}" for name in names), flush=True)
        plot(rows, names, args.plot, work)
        print(f"plot: {args.plot}")
        print("every peer goal met" if not missed else "some peer goals missed")
    finally:
        for program in programs:
            program.close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
