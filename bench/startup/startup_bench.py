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

Both programs run under the offscreen platform; the Chromium sandbox is switched off only when
running as root (where it cannot start). Runs alternate between the two programs so that
machine noise hits both alike. The last two lines follow the shared bench line format.
"""

import argparse
import math
import os
import selectors
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from bench_args import non_negative_int, positive_int  # noqa: E402

READY_TIMEOUT_S = 60.0
TERMINATE_GRACE_S = 5.0
STDERR_TAIL_LINES = 15


class BenchError(Exception):
    """A run that failed; the message says which program and why."""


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


def parse_args() -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=Path("build"), help="build directory (default: build)")
    parser.add_argument("--runs", type=positive_int, default=15, help="measured runs per program (default: 15)")
    parser.add_argument("--warmup", type=non_negative_int, default=2, help="discarded runs per program (default: 2)")
    return parser.parse_args()


def find_executable(build_dir: Path, expected: str) -> Path:
    """The executable at its usual place under build_dir, or else anywhere below it."""
    path = build_dir / expected
    if path.is_file() and os.access(path, os.X_OK):
        return path
    for candidate in sorted(build_dir.rglob(Path(expected).name)):
        if candidate.is_file() and os.access(candidate, os.X_OK):
            return candidate
    raise BenchError(f"{Path(expected).name} not found under {build_dir} (build it with: cmake --build {build_dir})")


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


def run_environment() -> dict[str, str]:
    env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    if os.geteuid() == 0:
        # The Chromium sandbox cannot start as root; nowhere else is it switched off.
        env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
    return env


def time_one_run(program: Program, env: dict[str, str]) -> float:
    """Milliseconds from spawning the program to its ready line, on a fresh profile."""
    with tempfile.TemporaryDirectory(prefix="brindle-startup-bench-") as scratch:
        scratch_dir = Path(scratch)
        profile = scratch_dir / "profile"
        profile.mkdir()
        with open(scratch_dir / "stderr.log", "w+b") as stderr_log:
            start = time.perf_counter()
            process = subprocess.Popen(
                program.argv(profile),
                stdin=subprocess.DEVNULL,
                stdout=subprocess.PIPE,
                stderr=stderr_log,
                env=env,
                start_new_session=True,  # its own group, so a forced kill takes its helpers too
            )
            try:
                line = wait_for_ready_line(process, program, start + READY_TIMEOUT_S)
                elapsed_ms = (time.perf_counter() - start) * 1000.0
            except BenchError as error:
                stop(process)
                raise BenchError(f"{error}{stderr_tail(stderr_log)}") from None
            stop(process)
            if line == program.error_line:
                raise BenchError(f"{program.label} reported a failed start-up ({line!r}){stderr_tail(stderr_log)}")
            return elapsed_ms


def wait_for_ready_line(process: subprocess.Popen, program: Program, deadline: float) -> str:
    """Read stdout until the ready (or error) line; other lines are ignored."""
    expected = {program.ready_line, program.error_line} - {None}
    pending = b""
    with selectors.DefaultSelector() as selector:
        selector.register(process.stdout, selectors.EVENT_READ)
        while True:
            remaining = deadline - time.perf_counter()
            if remaining <= 0:
                raise BenchError(f"{program.label} printed no ready line within {READY_TIMEOUT_S:.0f} s")
            if not selector.select(remaining):
                continue
            chunk = os.read(process.stdout.fileno(), 4096)
            if not chunk:
                try:
                    code = process.wait(max(0.0, deadline - time.perf_counter()))
                except subprocess.TimeoutExpired:
                    raise BenchError(f"{program.label} closed its stdout before its ready line") from None
                raise BenchError(f"{program.label} exited with status {code} before its ready line")
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for raw in lines:
                line = raw.decode(errors="replace").strip()
                if line in expected:
                    return line


def stop(process: subprocess.Popen) -> None:
    """SIGTERM, then SIGKILL to the whole group if it has not gone within the grace time."""
    if process.poll() is None:
        process.terminate()
        try:
            process.wait(TERMINATE_GRACE_S)
        except subprocess.TimeoutExpired:
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            process.wait()
    process.stdout.close()


def stderr_tail(stderr_log) -> str:
    stderr_log.flush()
    stderr_log.seek(0)
    lines = stderr_log.read().decode(errors="replace").splitlines()[-STDERR_TAIL_LINES:]
    if not lines:
        return ""
    return "\n--- last lines of its stderr ---\n" + "\n".join(lines)


def measure(pair: tuple[Program, Program], runs: int, warmup: int) -> dict[str, list[float]]:
    """Alternate the programs run by run (A B A B ...); warm-up rounds are discarded."""
    env = run_environment()
    samples: dict[str, list[float]] = {program.label: [] for program in pair}
    for round_index in range(warmup + runs):
        for program in pair:
            elapsed_ms = time_one_run(program, env)
            if round_index >= warmup:
                samples[program.label].append(elapsed_ms)
        phase = "warm-up" if round_index < warmup else "run"
        number = round_index + 1 if round_index < warmup else round_index - warmup + 1
        total = warmup if round_index < warmup else runs
        print(f"{phase} {number}/{total} done", file=sys.stderr, flush=True)
    return samples


def percentile(values: list[float], fraction: float) -> float:
    """Nearest-rank percentile: the smallest value with at least `fraction` of the values at or below it."""
    ordered = sorted(values)
    return ordered[max(0, math.ceil(fraction * len(ordered)) - 1)]


def print_report(brindle: Program, bare: Program, samples: dict[str, list[float]]) -> None:
    width = max(len(brindle.label), len(bare.label))
    print(f"{'program':<{width}}  {'min ms':>8}  {'median ms':>9}  {'p90 ms':>8}  runs")
    for program in (brindle, bare):
        values = samples[program.label]
        print(
            f"{program.label:<{width}}  {min(values):8.1f}  {statistics.median(values):9.1f}  "
            f"{percentile(values, 0.9):8.1f}  {len(values)}"
        )
    brindle_ms = statistics.median(samples[brindle.label])
    bare_ms = statistics.median(samples[bare.label])
    print(f"bench: startup-ready {brindle_ms:.1f} ms {brindle_ms / bare_ms:.2f}x {bare.label}")
    print(f"bench: startup-{bare.label} {bare_ms:.1f} ms")


def main() -> int:
    args = parse_args()
    try:
        brindle, bare = programs(args.build)
        samples = measure((brindle, bare), args.runs, args.warmup)
    except BenchError as error:
        print(f"startup_bench: error: {error}", file=sys.stderr)
        return 1
    except KeyboardInterrupt:
        return 130
    print_report(brindle, bare, samples)
    return 0


if __name__ == "__main__":
    sys.exit(main())
