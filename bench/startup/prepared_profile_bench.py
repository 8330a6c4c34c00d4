#!/usr/bin/env python3
"""Start-up to the first page on a profile that already holds things: 20 restored tabs against
1, and EasyList installed against no filter list, each also against the bare window.

What is measured: as in first_page_bench.py, the wall time from spawning the program to its
`page loaded` line for the light page given on its command line (offscreen). Each brindle run
starts on a fresh copy of a profile prepared before the runs:
- restored tabs: the last session holds 1 or 20 tabs (session restore on). Restored tabs stay
  released, so only the page on the command line loads; the cost of the 20 is building their
  entries and pages. A run counts only if no restored tab's page was fetched.
- filter list: the service endpoint (a loopback server, --service-base) offers EasyList as
  Debian ships it (webext-ublock-origin-chromium), or an empty index; a first start fetched and
  compiled it, so a timed start reads the compiled list from the profile's cache.
Programs alternate inside each case (see process_timing.py); the last lines follow the shared
bench format.
"""

import shutil
import subprocess
import sys
import tempfile
import time
from contextlib import ExitStack
from dataclasses import dataclass
from pathlib import Path

BENCH = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(BENCH))
sys.path.insert(0, str(BENCH / "startup"))
from first_page_bench import write_light_page  # noqa: E402
from page_programs import ANCHOR, Program, load_page, programs  # noqa: E402
from page_server import RequestLog, serve  # noqa: E402
from process_timing import (  # noqa: E402
    BenchError,
    alternate,
    parse_run_args,
    print_ratio,
    print_table,
    run_bench,
    run_environment,
    stop,
)
from restored_profile import prepare_restored_profile  # noqa: E402

EASYLIST = Path("/usr/share/chromium/extensions/ublock-origin/assets/thirdparties/easylist/easylist.txt")
COMPILE_TIMEOUT_S = 120.0


@dataclass(frozen=True)
class PreparedProgram(Program):
    """brindle on a fresh copy of a prepared profile, with more options before the address."""

    template: Path = Path()
    options: tuple[str, ...] = ()

    def argv(self, url: str, profile: Path) -> list[str]:
        shutil.copytree(self.template, profile, dirs_exist_ok=True)
        return [str(self.executable), "--profile", str(profile), *self.options, "--print-ready", url]


def prepared(brindle: Program, label: str, template: Path, options: tuple[str, ...] = ()) -> PreparedProgram:
    return PreparedProgram(label, brindle.executable, brindle.loaded_prefix, brindle.failure_prefixes, True, template,
                           options)


def install_filter_list(brindle: Program, profile: Path, service_base: str, env: dict[str, str]) -> None:
    """A first start on `service_base`, stopped once the compiled list is in the profile's cache."""
    process = subprocess.Popen([str(brindle.executable), "--profile", str(profile), "--service-base", service_base],
                               env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        deadline = time.monotonic() + COMPILE_TIMEOUT_S
        while not any(profile.rglob("compiled-*.bin")):
            if time.monotonic() > deadline or process.poll() is not None:
                raise BenchError("brindle did not fetch and compile the filter list")
            time.sleep(0.2)
        # The compiled file is written whole under another name first; give the rename a moment.
        time.sleep(1.0)
    finally:
        stop(process)


def run_case(name: str, cases: dict[str, Program], page: str, light: str, log: RequestLog, env: dict[str, str],
             runs: int, warmup: int) -> dict[str, list[float]]:
    print(f"== first page, {name}", flush=True)
    samples = alternate(list(cases), runs, warmup, lambda label: load_page(cases[label], page, {light}, log, env))
    elapsed = {label: [s.elapsed_ms for s in found] for label, found in samples.items()}
    print_table(f"spawn to loaded ({name})", elapsed)
    return elapsed


def main() -> None:
    args = parse_run_args(__doc__.splitlines()[0], runs=15, warmup=1)
    brindle, bare = programs(args.build)
    env = run_environment()
    if not EASYLIST.is_file():
        raise BenchError(f"{EASYLIST} is missing (scripts/install-deps.sh installs it)")
    with tempfile.TemporaryDirectory(prefix="brindle-prepared-") as scratch, ExitStack() as stack:
        folder = Path(scratch)
        site = folder / "site"
        (site / "with" / "filters").mkdir(parents=True)
        (site / "without" / "filters").mkdir(parents=True)
        log = RequestLog()
        origin = serve(stack, "127.0.0.1", site, log)
        light = write_light_page(site)
        # The restored tabs' page, from a server of its own: no restored tab may load at start.
        side_log = RequestLog()
        side = serve(stack, "127.0.0.2", site, side_log)
        (site / "restored.html").write_text("<!doctype html><title>Restored</title><p>restored</p>")
        # The service endpoint offering EasyList, and one offering nothing; the endpoint is an
        # origin, so each has a server of its own.
        shutil.copyfile(EASYLIST, site / "with" / "filters" / "easylist.txt")
        (site / "with" / "filters" / "index.json").write_text(
            '{"lists": [{"id": "easylist", "title": "EasyList", "url": "/filters/easylist.txt"}]}')
        (site / "without" / "filters" / "index.json").write_text('{"lists": []}')
        services = {variant: serve(stack, host, site / variant, RequestLog())
                    for variant, host in (("without", "127.0.0.3"), ("with", "127.0.0.4"))}

        restored: dict[str, Program] = {}
        for tabs in (1, 20):
            template = folder / f"restored-{tabs}"
            template.mkdir()
            prepare_restored_profile(brindle.executable, template, tabs, side + "/restored.html", env)
            restored[f"brindle-{tabs}-restored"] = prepared(brindle, f"brindle-{tabs}-restored", template)
        restored[bare.label] = bare
        filters: dict[str, Program] = {}
        for variant in ("without", "with"):
            template = folder / f"filters-{variant}"
            template.mkdir()
            service = ("--service-base", services[variant])
            if variant == "with":
                install_filter_list(brindle, template, service[1], env)
            else:
                # A first start on the empty index, so that both cases time a second start.
                subprocess.run([str(brindle.executable), "--profile", str(template), *service, "--screenshot",
                                str(template / "first.png")], env=env, check=True, capture_output=True, timeout=60)
            filters[f"brindle-{variant}-easylist"] = prepared(brindle, f"brindle-{variant}-easylist", template, service)
        filters[bare.label] = bare

        side_log.take()
        by_restored = run_case("restored tabs, light page, offscreen", restored, origin + light, light, log, env,
                               args.runs, args.warmup)
        if any(path.startswith("/restored") for path in side_log.take()):
            raise BenchError("restored tabs loaded their pages at start")
        by_filters = run_case("filter list, light page, offscreen", filters, origin + light, light, log, env,
                              args.runs, args.warmup)
    print_ratio("startup-restored-20", by_restored, "brindle-20-restored", "brindle-1-restored")
    print_ratio("startup-restored-20-bare", by_restored, "brindle-20-restored", ANCHOR)
    print_ratio("startup-restored-1-bare", by_restored, "brindle-1-restored", ANCHOR)
    print_ratio("startup-easylist", by_filters, "brindle-with-easylist", "brindle-without-easylist")
    print_ratio("startup-easylist-bare", by_filters, "brindle-with-easylist", ANCHOR)


if __name__ == "__main__":
    sys.exit(run_bench("prepared_profile_bench", main))
