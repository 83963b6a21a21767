#!/usr/bin/env python3
"""Start-up against its floor, measured pairwise in one run.

The command line's default legend against a C++ hello world, and the window
(until its first paint) against a bare Qt main window with a text area. The
two programs of a pair run alternately, A B A B, and the figure is the median
of the ratios of each pair's wall times, so that a machine that slows down
part way through changes both alike.

    bench/startup/startup.py [--pairs N] [--window-pairs N] [--write docs/performance.md]

Run it after scripts/build.sh; the window needs a display, or runs with
QT_QPA_PLATFORM=offscreen.
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import time

BIN = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "build", "bin")


def wall_time(command, environment):
    start = time.perf_counter()
    subprocess.run(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=environment, check=True)
    return time.perf_counter() - start


def median_ratio(ours, floor, pairs, environment):
    for _ in range(max(3, pairs // 10)):  # warm the caches
        wall_time(ours, environment)
        wall_time(floor, environment)
    ratios, our_times, floor_times = [], [], []
    for _ in range(pairs):
        a = wall_time(ours, environment)
        b = wall_time(floor, environment)
        ratios.append(a / b)
        our_times.append(a)
        floor_times.append(b)
    return statistics.median(ratios), statistics.median(our_times), statistics.median(floor_times)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--pairs", type=int, default=400)
    parser.add_argument("--window-pairs", type=int, default=40)
    parser.add_argument("--write", metavar="PERFORMANCE_MD")
    arguments = parser.parse_args()

    environment = dict(os.environ)
    if "DISPLAY" not in environment and "WAYLAND_DISPLAY" not in environment:
        environment["QT_QPA_PLATFORM"] = "offscreen"
    lines = []
    cli = median_ratio([os.path.join(BIN, "tobrimeer-cli")], [os.path.join(BIN, "startup-hello-world")],
                       arguments.pairs, environment)
    lines.append("| `tobrimeer-cli > legend.svg` (default legend) vs a C++ hello world | %.2f× (%.2f ms vs %.2f ms) | 1.08× |"
                 % (cli[0], cli[1] * 1000, cli[2] * 1000))
    window_environment = dict(environment, TOBRIMEER_QUIT_WHEN_SHOWN="1")
    window = median_ratio([os.path.join(BIN, "tobrimeer")], [os.path.join(BIN, "startup-bare-window")],
                          arguments.window_pairs, window_environment)
    lines.append("| the window, first painted, vs a bare Qt main window with a text area | %.2f× (%.0f ms vs %.0f ms) | 1.35× |"
                 % (window[0], window[1] * 1000, window[2] * 1000))
    platform = window_environment.get("QT_QPA_PLATFORM", "the display " + window_environment.get("DISPLAY", ""))
    table = ("| what | median of pairwise ratios (median times) | goal |\n|---|---|---|\n" + "\n".join(lines) +
             "\n\n%d pairs for the command line, %d for the window (%s).\n" % (arguments.pairs, arguments.window_pairs, platform))
    print(table)
    if arguments.write:
        with open(arguments.write, encoding="utf-8") as page:
            text = page.read()
        start, end = "<!-- startup: begin -->\n", "<!-- startup: end -->"
        if start in text:
            text = re.sub(re.escape(start) + ".*?" + re.escape(end), lambda _: start + table + end, text, flags=re.S)
        else:
            text += "\n## Start-up\n\nMeasured by `bench/startup/startup.py`:\n\n" + start + table + end + "\n"
        with open(arguments.write, "w", encoding="utf-8") as page:
            page.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main())
