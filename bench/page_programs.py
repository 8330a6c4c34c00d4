"""The two programs the page benchmarks compare, and one timed run of either on a page.

brindle runs on a fresh profile with `--print-ready URL` and prints `brindle: page loaded <ms>`;
the bare WebEngineView window (startup/bare_webengine_window.cpp) prints `bare: page loaded <ms>`.
A run counts only if the program fetched every file of the page.
"""

import functools
from dataclasses import dataclass
from pathlib import Path

from page_server import RequestLog
from process_timing import BenchError, Sighting, find_executable, time_to_line

ANCHOR = "bare-webengine-window"


@dataclass(frozen=True)
class Program:
    label: str
    executable: Path
    loaded_prefix: str
    failure_prefixes: tuple[str, ...]
    takes_profile: bool

    def argv(self, url: str, profile: Path) -> list[str]:
        if self.takes_profile:
            return [str(self.executable), "--profile", str(profile), "--print-ready", url]
        return [str(self.executable), url]


def programs(build_dir: Path) -> tuple[Program, Program]:
    brindle = Program(
        "brindle",
        find_executable(build_dir, "brindle"),
        "brindle: page loaded ",
        ("brindle: page error", "brindle: ready error"),
        True,
    )
    bare = Program(
        ANCHOR,
        find_executable(build_dir, "bench/bare_webengine_window"),
        "bare: page loaded ",
        ("bare: page error",),
        False,
    )
    return brindle, bare


def load_page(program: Program, url: str, files: set[str], log: RequestLog, env: dict[str, str]) -> Sighting:
    """Spawns the program on url and waits for its loaded line; every one of files must be asked for."""
    log.take()
    sighting = time_to_line(
        program.label, functools.partial(program.argv, url), env, program.loaded_prefix, program.failure_prefixes
    )
    missing = files - log.take()
    if missing:
        raise BenchError(f"{program.label} reported the page loaded without fetching {len(missing)} of its files")
    return sighting
