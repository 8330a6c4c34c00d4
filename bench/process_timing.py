"""Timing whole programs: spawn one on a fresh profile, wait for a line it prints, stop it.

Shared by the benchmarks that compare brindle with the bare WebEngineView window. Both run
under the offscreen platform; the Chromium sandbox is switched off only when running as root
(where it cannot start). Runs alternate between the programs so that machine noise hits all
of them alike.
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
from collections.abc import Callable, Iterator, Sequence
from contextlib import contextmanager
from dataclasses import dataclass, field
from pathlib import Path
from typing import TypeVar

from bench_args import non_negative_int, positive_int

LINE_TIMEOUT_S = 60.0
# Start-up timeline lines ("<program>: at <ms since main> <phase>"), of brindle and of the bare window.
TIMELINE_PREFIXES = ("brindle: at ", "bare: at ")
TERMINATE_GRACE_S = 5.0
STDERR_TAIL_LINES = 15

Sample = TypeVar("Sample")


class BenchError(Exception):
    """A run that failed; the message says which program and why."""


@dataclass(frozen=True)
class Sighting:
    """A line the program printed, and when it arrived, in ms after the spawn."""

    line: str
    elapsed_ms: float
    # The program's own start-up timeline ("brindle: at <ms> <phase>" lines), phase -> ms since main.
    timeline: dict[str, float] = field(default_factory=dict)


def find_executable(build_dir: Path, expected: str) -> Path:
    """The executable at its usual place under build_dir, or else anywhere below it."""
    path = build_dir / expected
    if path.is_file() and os.access(path, os.X_OK):
        return path
    for candidate in sorted(build_dir.rglob(Path(expected).name)):
        if candidate.is_file() and os.access(candidate, os.X_OK):
            return candidate
    raise BenchError(f"{Path(expected).name} not found under {build_dir} (build it with: cmake --build {build_dir})")


def run_environment(platform: str = "offscreen", display: str | None = None) -> dict[str, str]:
    """The environment of a run: the Qt platform (offscreen, or xcb on `display`)."""
    env = dict(os.environ, QT_QPA_PLATFORM=platform)
    if display is not None:
        env["DISPLAY"] = display
    if os.geteuid() == 0:
        # The Chromium sandbox cannot start as root; nowhere else is it switched off.
        env["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
    return env


def time_to_line(
    label: str,
    argv: Callable[[Path], list[str]],
    env: dict[str, str],
    done_prefix: str,
    fail_prefixes: Sequence[str] = (),
) -> Sighting:
    """Spawns argv(fresh empty profile directory) and waits for a line starting with done_prefix.

    Lines starting with one of fail_prefixes, an early exit or no such line within
    LINE_TIMEOUT_S fail the run. The program is stopped in every case.
    """
    with tempfile.TemporaryDirectory(prefix="brindle-bench-") as scratch:
        scratch_dir = Path(scratch)
        profile = scratch_dir / "profile"
        profile.mkdir()
        with open(scratch_dir / "stderr.log", "w+b") as stderr_log:
            start = time.perf_counter()
            process = subprocess.Popen(
                argv(profile),
                stdin=subprocess.DEVNULL,
                stdout=subprocess.PIPE,
                stderr=stderr_log,
                env=env,
                start_new_session=True,  # its own group, so a forced kill takes its helpers too
            )
            try:
                timeline: dict[str, float] = {}
                line = wait_for_line(process, label, (done_prefix, *fail_prefixes), start + LINE_TIMEOUT_S, timeline)
                elapsed_ms = (time.perf_counter() - start) * 1000.0
                if not line.startswith(done_prefix):
                    raise BenchError(f"{label} reported a failure ({line!r})")
            except BenchError as error:
                stop(process)
                raise BenchError(f"{error}{stderr_tail(stderr_log)}") from None
            stop(process)
            return Sighting(line, elapsed_ms, timeline)


def wait_for_line(
    process: subprocess.Popen,
    label: str,
    prefixes: Sequence[str],
    deadline: float,
    timeline: dict[str, float] | None = None,
) -> str:
    """Reads stdout until a line starting with one of prefixes; timeline lines go into
    `timeline`, other lines are ignored."""
    pending = b""
    with selectors.DefaultSelector() as selector:
        selector.register(process.stdout, selectors.EVENT_READ)
        while True:
            remaining = deadline - time.perf_counter()
            if remaining <= 0:
                raise BenchError(f"{label} printed no {prefixes[0]!r} line within {LINE_TIMEOUT_S:.0f} s")
            if not selector.select(remaining):
                continue
            chunk = os.read(process.stdout.fileno(), 4096)
            if not chunk:
                try:
                    code = process.wait(max(0.0, deadline - time.perf_counter()))
                except subprocess.TimeoutExpired:
                    raise BenchError(f"{label} closed its stdout before its {prefixes[0]!r} line") from None
                raise BenchError(f"{label} exited with status {code} before its {prefixes[0]!r} line")
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for raw in lines:
                line = raw.decode(errors="replace").strip()
                if timeline is not None and line.startswith(TIMELINE_PREFIXES):
                    milliseconds, _, phase = line.partition(": at ")[2].partition(" ")
                    timeline[phase] = float(milliseconds)
                elif line.startswith(tuple(prefixes)):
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


@contextmanager
def xvfb_display() -> Iterator[str]:
    """A private X server (Xvfb) for the length of the block; yields its DISPLAY name."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
        pass_fds=(write_end,),
        stdout=subprocess.DEVNULL,
        stderr=subprocess.DEVNULL,
    )
    os.close(write_end)
    try:
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()  # written once the server accepts clients
        if not number:
            raise BenchError("Xvfb did not start (install it with scripts/install-deps.sh)")
        yield f":{number}"
    finally:
        server.terminate()
        server.wait()


def stderr_tail(stderr_log) -> str:
    stderr_log.flush()
    stderr_log.seek(0)
    lines = stderr_log.read().decode(errors="replace").splitlines()[-STDERR_TAIL_LINES:]
    if not lines:
        return ""
    return "\n--- last lines of its stderr ---\n" + "\n".join(lines)


def alternate(
    labels: Sequence[str], runs: int, warmup: int, run_one: Callable[[str], Sample]
) -> dict[str, list[Sample]]:
    """Runs each label in turn (A B A B ...); the results of the warm-up rounds are discarded."""
    samples: dict[str, list[Sample]] = {label: [] for label in labels}
    for round_index in range(warmup + runs):
        for label in labels:
            sample = run_one(label)
            if round_index >= warmup:
                samples[label].append(sample)
        if round_index < warmup:
            print(f"warm-up {round_index + 1}/{warmup} done", file=sys.stderr, flush=True)
        else:
            print(f"run {round_index - warmup + 1}/{runs} done", file=sys.stderr, flush=True)
    return samples


def percentile(values: Sequence[float], fraction: float) -> float:
    """Nearest-rank percentile: the smallest value with at least `fraction` of the values at or below it."""
    ordered = sorted(values)
    return ordered[max(0, math.ceil(fraction * len(ordered)) - 1)]


def print_table(title: str, rows: dict[str, Sequence[float]]) -> None:
    """One line per program: min, median and p90 in ms, and the number of runs."""
    width = max(len(title), *(len(label) for label in rows))
    print(f"{title:<{width}}  {'min ms':>8}  {'median ms':>9}  {'p90 ms':>8}  runs")
    for label, values in rows.items():
        print(
            f"{label:<{width}}  {min(values):8.1f}  {statistics.median(values):9.1f}  "
            f"{percentile(values, 0.9):8.1f}  {len(values)}"
        )


def parse_run_args(description: str, runs: int, warmup: int) -> argparse.Namespace:
    """--build, --runs and --warmup, with this benchmark's defaults."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--build", type=Path, default=Path("build"), help="build directory (default: build)")
    parser.add_argument("--runs", type=positive_int, default=runs, help=f"measured runs per program (default: {runs})")
    parser.add_argument(
        "--warmup", type=non_negative_int, default=warmup, help=f"discarded runs per program (default: {warmup})"
    )
    return parser.parse_args()


def print_ratio(name: str, rows: dict[str, Sequence[float]], subject: str, anchor: str) -> None:
    """The two bench lines of one figure: the subject's median with its ratio, and the anchor's."""
    subject_ms = statistics.median(rows[subject])
    anchor_ms = statistics.median(rows[anchor])
    print(f"bench: {name} {subject_ms:.1f} ms {subject_ms / anchor_ms:.2f}x {anchor}")
    print(f"bench: {name}-{anchor} {anchor_ms:.1f} ms")


def run_bench(tool: str, body: Callable[[], None]) -> int:
    """Runs body as a script's main: a failed run is one line on stderr and exit status 1."""
    try:
        body()
    except BenchError as error:
        print(f"{tool}: error: {error}", file=sys.stderr)
        return 1
    except KeyboardInterrupt:
        return 130
    return 0
