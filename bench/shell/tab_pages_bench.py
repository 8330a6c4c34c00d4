#!/usr/bin/env python3
"""Tabs that keep their pages: switch time against a reload, and memory with 1, 4 and 20 tabs.

Runs build/bench/tab_pages_bench (the whole browser in one process, on a temporary profile,
against a heavy page served on loopback; see tab_pages_bench.cpp for what each figure covers):
once for the switches, where the live and the reloading cases run one after the other in the
same process, and once per tab count for the memory, each in a fresh process. The figures are
from that one run; the last lines follow the shared bench line format.
"""

import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from process_timing import BenchError, find_executable, parse_run_args, run_bench, run_environment  # noqa: E402

RUN_TIMEOUT_S = 600
TAB_COUNTS = (1, 4, 20)


def results(executable: Path, *arguments: str) -> dict[str, float]:
    """The "result: NAME VALUE" lines of one run of the bench program."""
    done = subprocess.run([str(executable), *arguments], env=run_environment(), capture_output=True, text=True,
                          timeout=RUN_TIMEOUT_S)
    if done.returncode != 0:
        raise BenchError(f"tab_pages_bench {' '.join(arguments)} failed ({done.returncode}):\n{done.stderr[-2000:]}")
    figures = {}
    for line in done.stdout.splitlines():
        if line.startswith("result: "):
            name, value = line.removeprefix("result: ").split()
            figures[name] = float(value)
    return figures


def main() -> None:
    args = parse_run_args(__doc__.splitlines()[0], runs=10, warmup=0)
    executable = find_executable(args.build, "bench/tab_pages_bench")
    switches = results(executable, "switch", str(args.runs))
    memory = {tabs: results(executable, "memory", str(tabs))[f"memory-{tabs}-tabs-mib"] for tabs in TAB_COUNTS}

    live = switches["switch-live-median-ms"]
    reload = switches["switch-reload-median-ms"]
    print(f"switch to a live tab: median {live:.1f} ms, longest {switches['switch-live-longest-ms']:.1f} ms, "
          f"longest stall {switches['switch-live-longest-stall-ms']:.0f} ms ({args.runs} switches)")
    print(f"switch with a reload: median {reload:.1f} ms, longest {switches['switch-reload-longest-ms']:.1f} ms, "
          f"longest stall {switches['switch-reload-longest-stall-ms']:.0f} ms")
    print(f"bench: tab-switch-live {live:.1f} ms {live / reload:.2f}x reload")
    print(f"bench: tab-switch-reload {reload:.1f} ms")
    print(f"bench: tab-switch-live-stall {switches['switch-live-longest-stall-ms']:.0f} ms")
    for tabs in TAB_COUNTS:
        print(f"bench: tab-pages-memory-{tabs} {memory[tabs]:.1f} MiB {memory[tabs] / memory[1]:.2f}x one-tab")


if __name__ == "__main__":
    sys.exit(run_bench("tab_pages_bench", main))
