#!/usr/bin/env python3
"""Start-up benchmark: how long brindle takes to put its first screen up.

What is measured: the wall time from just before the process is spawned to the moment its
"ready" line arrives on stdout. `brindle --print-ready` prints `brindle: ready app` once the
root application is on screen; every run gets a fresh, empty profile directory, so this is a
first start (database created, settings defaulted), not a warm second one.

Why the anchor is a bare WebEngineView window: most of a Qt WebEngine browser's start-up is
paid before any of its own code runs (loading the Qt and Chromium libraries, starting the
QML engine, creating the Chromium context and its helper process). A minimal Qt Quick window
holding one WebEngineView, built with the same toolchain, pays that same price and nothing
else; it prints `bare: ready` when its first frame is on screen. The ratio brindle / bare is
therefore the cost of brindle's own start-up work, and it stays comparable from machine to
machine where absolute milliseconds do not.

Both programs run under the offscreen platform, alternately (see process_timing.py). The last
two lines follow the shared bench line format.
"""

import sys
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from process_timing import (  # noqa: E402
    alternate,
    find_executable,
    parse_run_args,
    print_ratio,
    print_table,
    run_bench,
    run_environment,
    time_to_line,
)


@dataclass(frozen=True)
class Program:
    label: str
    executable: Path
    ready_line: str
    error_line: str | None
    takes_profile: bool

    def argv(self, profile: Path) -> list[str]:
        if self.takes_profile:
            return [str(self.executable), "--profile", str(profile), "--print-ready"]
        return [str(self.executable)]


def programs(build_dir: Path) -> tuple[Program, Program]:
    brindle = Program("brindle", find_executable(build_dir, "brindle"), "brindle: ready app", "brindle: ready error", True)
    bare = Program(
        "bare-webengine-window",
        find_executable(build_dir, "bench/bare_webengine_window"),
        "bare: ready",
        None,
        False,
    )
    return brindle, bare


def measure(pair: tuple[Program, Program], runs: int, warmup: int) -> dict[str, list[float]]:
    """Milliseconds from spawning each program to its ready line, on a fresh profile each run."""
    env = run_environment()
    by_label = {program.label: program for program in pair}

    def run_one(label: str) -> float:
        program = by_label[label]
        failures = [program.error_line] if program.error_line else []
        return time_to_line(label, program.argv, env, program.ready_line, failures).elapsed_ms

    return alternate(list(by_label), runs, warmup, run_one)


def print_report(brindle: Program, bare: Program, samples: dict[str, list[float]]) -> None:
    print_table("program", samples)
    print_ratio("startup-ready", samples, brindle.label, bare.label)


def main() -> None:
    args = parse_run_args(__doc__.splitlines()[0], runs=15, warmup=2)
    brindle, bare = programs(args.build)
    print_report(brindle, bare, measure((brindle, bare), args.runs, args.warmup))


if __name__ == "__main__":
    sys.exit(run_bench("startup_bench", main))
