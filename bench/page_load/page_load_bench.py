#!/usr/bin/env python3
"""Page-load benchmark: a heavy local page in brindle, against the bare WebEngineView window.

Each run starts a program on a fresh profile with the address of one heavy, news-like page
(see heavy_page.py) served from loopback by this script, and reads two figures from it:

- first page: the wall time from just before the process is spawned to the moment the page
  has loaded, start-up included. `brindle --print-ready URL` prints `brindle: page loaded <ms>`
  when the start-up address has loaded in its page host; the bare window prints
  `bare: page loaded <ms>`.
- page load: the <ms> of that line, taken inside the program from the web view's load start to
  its load success, so start-up is left out. In brindle the page goes through the whole page
  host: request interceptor, document-start scripts, page bridges, the finished-load work.

The bare window (bench/startup/bare_webengine_window.cpp) is a Qt Quick window with one
WebEngineView and nothing else, built with the same toolchain: the ratios brindle / bare are
the cost of brindle's own work, comparable from machine to machine where milliseconds are not.
Both start cold: brindle on a fresh, empty profile folder, the bare window on the engine's
default in-memory profile.

The page comes from 127.0.0.1 and its embedded frames from 127.0.0.2 (a second site, as a news
page's embeds are), both served by Python's http.server on ephemeral ports; nothing leaves the
machine. A run counts only if the program fetched every file of the page. Runs alternate
between the programs (see process_timing.py). The last lines follow the shared bench format.
"""

import sys
import tempfile
from contextlib import ExitStack
from dataclasses import dataclass
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from heavy_page import write_heavy_page  # noqa: E402
from page_programs import Program, load_page, programs  # noqa: E402
from page_server import RequestLog, serve  # noqa: E402
from process_timing import (  # noqa: E402
    alternate,
    parse_run_args,
    print_ratio,
    print_table,
    run_bench,
    run_environment,
)

PAGE_HOST = "127.0.0.1"
EMBED_HOST = "127.0.0.2"


@dataclass(frozen=True)
class PageRun:
    first_page_ms: float  # spawn to page loaded, seen from here
    page_load_ms: float  # load start to load success, taken in the program


def measure(pair: tuple[Program, Program], runs: int, warmup: int) -> dict[str, list[PageRun]]:
    env = run_environment()
    by_label = {program.label: program for program in pair}
    with tempfile.TemporaryDirectory(prefix="brindle-page-load-") as scratch, ExitStack() as servers:
        folder = Path(scratch)
        log = RequestLog()
        page_origin = serve(servers, PAGE_HOST, folder, log)
        embed_origin = serve(servers, EMBED_HOST, folder, log)
        url = page_origin + write_heavy_page(folder, embed_origin)
        page_files = {"/" + path.relative_to(folder).as_posix() for path in folder.rglob("*") if path.is_file()}

        def run_one(label: str) -> PageRun:
            program = by_label[label]
            sighting = load_page(program, url, page_files, log, env)
            return PageRun(sighting.elapsed_ms, float(sighting.line.removeprefix(program.loaded_prefix)))

        return alternate(list(by_label), runs, warmup, run_one)


def print_report(brindle: Program, bare: Program, samples: dict[str, list[PageRun]]) -> None:
    first_page = {label: [run.first_page_ms for run in runs] for label, runs in samples.items()}
    page_load = {label: [run.page_load_ms for run in runs] for label, runs in samples.items()}
    print_table("first page (spawn to loaded)", first_page)
    print_table("page load (load start to loaded)", page_load)
    print_ratio("startup-first-page", first_page, brindle.label, bare.label)
    print_ratio("page-load-heavy", page_load, brindle.label, bare.label)


def main() -> None:
    args = parse_run_args(__doc__.splitlines()[0], runs=5, warmup=1)
    brindle, bare = programs(args.build)
    print_report(brindle, bare, measure((brindle, bare), args.runs, args.warmup))


if __name__ == "__main__":
    sys.exit(run_bench("page_load_bench", main))
