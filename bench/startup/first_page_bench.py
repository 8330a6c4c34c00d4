#!/usr/bin/env python3
"""First-page benchmark: from spawning the program to its start-up page loaded, against the bare
WebEngineView window, on a light and on a heavy page, offscreen and on a real X server.

What is measured: the wall time from just before the process is spawned to the moment the page
given on its command line has loaded (`brindle: page loaded` from `brindle --print-ready URL`,
`bare: page loaded` from the bare window). Every brindle run starts on a fresh, empty profile.
The light page is one 12 KB document; the heavy one is the news-like page of the page-load
benchmark (page_load/heavy_page.py). "offscreen" is Qt's offscreen platform; "x" is the xcb
platform on a private Xvfb server, as on a desktop, where the window is really mapped and drawn.

Why the anchor: the bare window (bare_webengine_window.cpp) is a Qt Quick window with one
WebEngineView and nothing else, built with the same toolchain, so brindle / bare is the cost of
brindle's own work on the way to the first page.

All four cases run in one process, programs alternating inside each case (see
process_timing.py). Both programs mark the phases of their start ("brindle: at <ms since main>
<phase>", "bare: at ..."), and the medians are printed side by side; the time before main is the
spawn-to-loaded time seen from here minus the program's own mark of that moment. The last lines
follow the shared bench format.
"""

import statistics
import sys
import tempfile
from contextlib import ExitStack
from pathlib import Path

BENCH = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(BENCH))
sys.path.insert(0, str(BENCH / "page_load"))
from heavy_page import write_heavy_page  # noqa: E402
from page_programs import ANCHOR, Program, load_page, programs  # noqa: E402
from page_server import RequestLog, serve  # noqa: E402
from process_timing import (  # noqa: E402
    Sighting,
    alternate,
    parse_run_args,
    print_ratio,
    print_table,
    run_bench,
    run_environment,
    xvfb_display,
)

LIGHT_PAGE_BYTES = 12 * 1024


def write_light_page(folder: Path) -> str:
    """One plain article of about 12 KB, no sub-resources; returns its path."""
    paragraph = "<p>" + "A short paragraph of an ordinary article, set in the default face. " * 4 + "</p>\n"
    body = paragraph * (LIGHT_PAGE_BYTES // len(paragraph))
    (folder / "light.html").write_text(
        f"<!doctype html><meta charset='utf-8'><title>Light page</title><h1>Light page</h1>\n{body}", encoding="utf-8"
    )
    return "/light.html"


def measure_case(
    pair: tuple[Program, Program], url: str, files: set[str], log: RequestLog, env: dict[str, str], runs: int, warmup: int
) -> dict[str, list[Sighting]]:
    by_label = {program.label: program for program in pair}
    return alternate(list(by_label), runs, warmup, lambda label: load_page(by_label[label], url, files, log, env))


def timeline_medians(samples: list[Sighting]) -> dict[str, float]:
    """A program's start-up phases, medians over the runs; "process start to main" is the time seen
    from here minus the program's own mark of the page's end (marked just before its line is
    printed, so the two are one moment)."""
    phases: dict[str, list[float]] = {}
    for sighting in samples:
        for phase, milliseconds in sighting.timeline.items():
            phases.setdefault(phase, []).append(milliseconds)
    before_main = [s.elapsed_ms - s.timeline["page-ended"] for s in samples if "page-ended" in s.timeline]
    medians = {"process start to main": statistics.median(before_main)} if before_main else {}
    medians.update({phase: statistics.median(values) for phase, values in phases.items()})
    return medians


def print_timelines(by_label: dict[str, list[Sighting]]) -> None:
    """The programs' start-up phases side by side, in the order they happen in the first program;
    a phase one program does not mark is left blank."""
    medians = {label: timeline_medians(samples) for label, samples in by_label.items()}
    first = next(iter(medians.values()))
    phases = sorted(first, key=lambda phase: (phase != "process start to main", first[phase]))
    phases += [phase for values in medians.values() for phase in values if phase not in phases]
    print("  start-up timeline, median ms since main: " + " | ".join(medians))
    for phase in dict.fromkeys(phases):
        cells = [f"{values[phase]:8.1f}" if phase in values else " " * 8 for values in medians.values()]
        print(f"    {phase:<24} " + "   ".join(cells))


def main() -> None:
    # With seven runs a case, the light page's ratio moved from 1.07 to 1.21 between back-to-back
    # runs on a quiet host; the median of fifteen moves less.
    args = parse_run_args(__doc__.splitlines()[0], runs=15, warmup=1)
    brindle, bare = programs(args.build)
    with tempfile.TemporaryDirectory(prefix="brindle-first-page-") as scratch, ExitStack() as stack:
        folder = Path(scratch)
        log = RequestLog()
        page_origin = serve(stack, "127.0.0.1", folder, log)
        embed_origin = serve(stack, "127.0.0.2", folder, log)
        light = write_light_page(folder)
        heavy = write_heavy_page(folder, embed_origin)
        every_file = {"/" + path.relative_to(folder).as_posix() for path in folder.rglob("*") if path.is_file()}
        pages = {"light": (light, {light}), "heavy": (heavy, every_file - {light})}
        display = stack.enter_context(xvfb_display())
        platforms = {"offscreen": run_environment(), "x": run_environment("xcb", display)}

        figures: list[tuple[str, dict[str, list[float]]]] = []
        for page_name, (path, files) in pages.items():
            for platform_name, env in platforms.items():
                case = f"{page_name}-{platform_name}"
                print(f"== first page, {page_name} page, {platform_name}", flush=True)
                samples = measure_case((brindle, bare), page_origin + path, files, log, env, args.runs, args.warmup)
                elapsed = {label: [s.elapsed_ms for s in runs] for label, runs in samples.items()}
                print_table(f"spawn to loaded ({case})", elapsed)
                print_timelines(samples)
                figures.append((case, elapsed))
        for case, elapsed in figures:
            print_ratio(f"startup-first-page-{case}", elapsed, brindle.label, ANCHOR)


if __name__ == "__main__":
    sys.exit(run_bench("first_page_bench", main))
