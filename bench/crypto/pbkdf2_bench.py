#!/usr/bin/env python3
"""PBKDF2 benchmark: brindle's password key derivation against `openssl kdf`.

What is measured: one PBKDF2-HMAC-SHA256 derivation of a 32-byte key with 600 000 rounds, the
parameters of the password vault. Brindle's side is timed in-process by Google Benchmark
(bench_credential_crypto, BM_DeriveMasterKey, wall time per derivation), so its figure contains
nothing but the derivation. The anchor is the `openssl kdf` command on the same password, salt,
rounds and length, timed as a whole process from spawn to exit: nothing is subtracted, so the
anchor also pays for process start-up. That start-up cost is shown on its own line, timed as
`openssl version`, so the reader can judge how much of the anchor it is.

Rounds alternate between the three measurements so that machine noise hits all of them alike;
each figure is the median of its rounds. The last line follows the shared bench line format.
"""

import argparse
import json
import os
import statistics
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from bench_args import non_negative_int, positive_int  # noqa: E402

# Kept equal to kPassword and kSalt in bench_credential_crypto.cpp.
PASSWORD = "brindle-bench-password"
SALT = "brindle-salt-16b"
ITERATIONS = 600_000
KEY_LENGTH = 32
BENCH_PROGRAM = "bench_credential_crypto"
BENCH_FILTER = "^BM_DeriveMasterKey(/|$)"
GOAL_RATIO = 1.1


class BenchError(Exception):
    """A run that failed; the message says which program and why."""


def parse_args() -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=Path("build"), help="build directory (default: build)")
    parser.add_argument("--runs", type=positive_int, default=9, help="measured rounds (default: 9)")
    parser.add_argument("--warmup", type=non_negative_int, default=1, help="discarded rounds (default: 1)")
    return parser.parse_args()


def find_bench_program(build_dir: Path) -> Path:
    for candidate in [build_dir / "bench" / BENCH_PROGRAM, *sorted(build_dir.rglob(BENCH_PROGRAM))]:
        if candidate.is_file() and os.access(candidate, os.X_OK):
            return candidate
    raise BenchError(f"{BENCH_PROGRAM} not found under {build_dir} (build it with: "
                     f"cmake --build {build_dir} --target {BENCH_PROGRAM})")


def run_checked(argv: list[str]) -> str:
    result = subprocess.run(argv, stdin=subprocess.DEVNULL, capture_output=True, text=True)
    if result.returncode != 0:
        raise BenchError(f"{argv[0]} exited with status {result.returncode}: {result.stderr.strip()}")
    return result.stdout


def brindle_derivation_ms(program: Path) -> float:
    """One in-process derivation, as Google Benchmark reports it (real time, milliseconds)."""
    # A minimum time far below one derivation makes Google Benchmark stop after a single one.
    output = run_checked([str(program), f"--benchmark_filter={BENCH_FILTER}", "--benchmark_min_time=0.001",
                          "--benchmark_format=json"])
    runs = [entry for entry in json.loads(output)["benchmarks"] if entry.get("run_type") == "iteration"]
    if len(runs) != 1 or runs[0].get("time_unit") != "ms":
        raise BenchError(f"{program.name} did not report exactly one run of {BENCH_FILTER} in milliseconds")
    return float(runs[0]["real_time"])


def openssl_kdf_argv() -> list[str]:
    return ["openssl", "kdf", "-keylen", str(KEY_LENGTH), "-kdfopt", "digest:SHA256", "-kdfopt", f"pass:{PASSWORD}",
            "-kdfopt", f"salt:{SALT}", "-kdfopt", f"iter:{ITERATIONS}", "PBKDF2"]


def process_ms(argv: list[str]) -> float:
    """Wall time of one whole process, spawn to exit."""
    start = time.perf_counter()
    run_checked(argv)
    return (time.perf_counter() - start) * 1000.0


def measure(program: Path, runs: int, warmup: int) -> dict[str, list[float]]:
    measurements = {
        "brindle": lambda: brindle_derivation_ms(program),
        "openssl-kdf": lambda: process_ms(openssl_kdf_argv()),
        "openssl-startup": lambda: process_ms(["openssl", "version"]),
    }
    samples: dict[str, list[float]] = {label: [] for label in measurements}
    for round_index in range(warmup + runs):
        for label, measure_once in measurements.items():
            elapsed_ms = measure_once()
            if round_index >= warmup:
                samples[label].append(elapsed_ms)
    return samples


def main() -> int:
    args = parse_args()
    try:
        program = find_bench_program(args.build)
        samples = measure(program, args.runs, args.warmup)
    except (BenchError, OSError) as error:
        print(f"pbkdf2_bench: {error}", file=sys.stderr)
        return 1

    medians = {label: statistics.median(values) for label, values in samples.items()}
    for label, values in samples.items():
        print(f"{label}: median {medians[label]:.1f} ms, min {min(values):.1f} ms, max {max(values):.1f} ms "
              f"over {len(values)} runs")
    ratio = medians["brindle"] / medians["openssl-kdf"]
    verdict = "within" if ratio <= GOAL_RATIO else "outside"
    print(f"goal: within {GOAL_RATIO}x of openssl kdf ({verdict})")
    print(f"bench: openssl-startup {medians['openssl-startup']:.1f} ms")
    print(f"bench: pbkdf2-600k {medians['brindle']:.1f} ms {ratio:.2f}x openssl-kdf")
    return 0


if __name__ == "__main__":
    sys.exit(main())
