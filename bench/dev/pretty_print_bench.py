#!/usr/bin/env python3
"""HTML pretty-printer benchmark: speed, scaling and memory of prettyPrintHtml, against peer tools.

Inputs: the shared corpus pages `1m` and `8m` (gen_html.py with its default seed), generated
afresh into a temporary folder on every run.

What is measured, all in this one run:
- prettyPrintHtml in-process on the 8m page (html_pretty_print_bench, Google Benchmark, median of
  repetitions), in MB/s of page bytes (1 MB = 10^6 bytes);
- tidy-html5 as a whole process on the same file (pretty-printing with two-space indentation,
  keeping going past errors);
- js-beautify's html_beautify as a whole process (its own command line) and in-process (a small
  node script that reads the file first and times only the html_beautify call);
- a quote-aware byte scan of the same file in C++, the ceiling for any scanner of this kind;
- the time from the 1m page to the 8m page, as a ratio to what linear scaling predicts;
- the peak resident memory of one prettyPrintHtml call on the 8m page, in a process of its own
  (html_pretty_print_peak_memory explains how), against the page file's size and against the
  size of the input string it is given (UTF-16, two bytes a character);
- highlightHtmlLine over every line of the 8m page's listing, in lines per second.

Times are CPU time (user + system), not wall time: the build machines are shared, and CPU time
is what stays comparable from run to run under load. For the whole processes it is the child's
own rusage; in node it is process.cpuUsage(). The ratios compare figures measured in this run.
"""

import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
from pathlib import Path

REPO = Path(__file__).resolve().parents[2]
DEFAULT_CORPUS_DIR = REPO.parent / "shared" / "bench-corpus"
NODE_DIR = REPO / "bench" / ".node"
JS_BEAUTIFY_PACKAGE = "js-beautify@2"
MB = 1e6
# The peer tools take seconds per run on the 8m page; a few runs give a stable median.
PEER_RUNS = 3
BENCH_REPETITIONS = 5
INDENT_SPACES = "2"

TIDY_ARGS = [
    "-quiet",
    "--indent", "yes",
    "--indent-spaces", INDENT_SPACES,
    "--omit-optional-tags", "no",
    "--wrap", "0",
    "--tidy-mark", "no",
    "--show-warnings", "no",
    "--show-errors", "0",
    "--force-output", "yes",
]

# Reads the page, warms html_beautify up once, then times each call alone.
NODE_IN_PROCESS = r"""
const fs = require('fs');
const beautify = require(process.argv[2]);
const text = fs.readFileSync(process.argv[3], 'utf8');
const runs = Number(process.argv[4]);
const options = { indent_size: Number(process.argv[5]) };
beautify.html(text, options);
const cpuMs = [];
for (let i = 0; i < runs; i++) {
  const before = process.cpuUsage();
  const out = beautify.html(text, options);
  const used = process.cpuUsage(before);
  if (out.length === 0) throw new Error('empty result');
  cpuMs.push((used.user + used.system) / 1000);
}
console.log(JSON.stringify({ cpu_ms: cpuMs }));
"""


class BenchError(Exception):
    """A step that failed; the message says which and why."""


def parse_args() -> argparse.Namespace:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", type=Path, default=REPO / "build", help="build directory holding the bench executables")
    parser.add_argument("--corpus-dir", type=Path, default=DEFAULT_CORPUS_DIR, help="folder of gen_html.py")
    return parser.parse_args()


def find_executable(build_dir: Path, name: str) -> Path:
    for candidate in [build_dir / "bench" / name, *sorted(build_dir.rglob(name))]:
        if candidate.is_file() and os.access(candidate, os.X_OK):
            return candidate
    raise BenchError(f"{name} not found under {build_dir} (build it with: cmake --build {build_dir} --target {name})")


def run(argv: list, what: str, **kwargs) -> subprocess.CompletedProcess:
    result = subprocess.run(argv, capture_output=True, text=True, **kwargs)
    if result.returncode != 0:
        raise BenchError(f"{what} exited with status {result.returncode}: {result.stderr.strip()[-2000:]}")
    return result


def generate_pages(corpus_dir: Path, out_dir: Path) -> dict:
    generator = corpus_dir / "gen_html.py"
    if not generator.is_file():
        raise BenchError(f"corpus generator {generator} not found (use --corpus-dir)")
    pages = {}
    for size in ("1m", "8m"):
        path = out_dir / f"page-{size}.html"
        run([sys.executable, str(generator), size, str(path)], f"gen_html.py {size}")
        pages[size] = path
    return pages


def child_cpu_seconds(argv: list, what: str, accept_status=(0,)) -> float:
    """CPU time (user + system) of one whole child process."""
    # stderr goes to a file, not a pipe, so a chatty tool cannot block while nobody reads it.
    with tempfile.TemporaryFile() as stderr_log:
        process = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=stderr_log)
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = os.waitstatus_to_exitcode(status)
        if process.returncode not in accept_status:
            stderr_log.seek(0)
            stderr = stderr_log.read().decode(errors="replace")
            raise BenchError(f"{what} exited with status {process.returncode}: {stderr.strip()[-2000:]}")
    return usage.ru_utime + usage.ru_stime


def median_process_seconds(argv: list, what: str, output: Path, accept_status=(0,)) -> float:
    times = []
    for _ in range(PEER_RUNS):
        output.unlink(missing_ok=True)
        times.append(child_cpu_seconds(argv, what, accept_status))
        if not output.is_file() or output.stat().st_size == 0:
            raise BenchError(f"{what} wrote no output")
    return statistics.median(times)


def measure_in_process(bench_exe: Path, pages: dict) -> dict:
    """Median CPU time (s) and rates of every benchmark of html_pretty_print_bench, by name."""
    argv = [str(bench_exe)]
    for size, path in pages.items():
        argv += ["--page", f"{size}={path}"]
    argv += [
        "--benchmark_format=json",
        f"--benchmark_repetitions={BENCH_REPETITIONS}",
        "--benchmark_report_aggregates_only=true",
    ]
    report = json.loads(run(argv, bench_exe.name).stdout)
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    medians = {}
    for entry in report["benchmarks"]:
        if entry.get("aggregate_name") == "median":
            medians[entry["run_name"]] = {
                "cpu_s": entry["cpu_time"] * scale[entry["time_unit"]],
                "bytes_per_second": entry.get("bytes_per_second"),
                "items_per_second": entry.get("items_per_second"),
            }
    return medians


def measure_peak_memory(peak_exe: Path, page: Path) -> dict:
    samples = [json.loads(run([str(peak_exe), str(page)], peak_exe.name).stdout) for _ in range(PEER_RUNS)]
    return {**samples[0], "peak_bytes": statistics.median(sample["peak_bytes"] for sample in samples)}


def tidy_seconds(page: Path, scratch: Path) -> float:
    tidy = shutil.which("tidy")
    if tidy is None:
        raise BenchError("tidy not found (Debian package: tidy)")
    output = scratch / "tidy.html"
    # tidy exits with 1 for warnings and 2 for errors; with --force-output it still writes the page.
    return median_process_seconds([tidy, *TIDY_ARGS, "-o", str(output), str(page)], "tidy", output, (0, 1, 2))


def js_beautify_module() -> Path:
    module = NODE_DIR / "node_modules" / "js-beautify"
    if not module.is_dir():
        if shutil.which("npm") is None:
            raise BenchError("npm not found; it installs js-beautify into bench/.node")
        print(f"installing {JS_BEAUTIFY_PACKAGE} into {NODE_DIR}", file=sys.stderr, flush=True)
        NODE_DIR.mkdir(parents=True, exist_ok=True)
        run(["npm", "install", "--no-audit", "--no-fund", "--prefix", str(NODE_DIR), JS_BEAUTIFY_PACKAGE], "npm install")
    return module


def js_beautify_seconds(page: Path, scratch: Path) -> tuple:
    """(whole process, in-process) median CPU seconds of js-beautify on the page."""
    module = js_beautify_module()
    node = shutil.which("node")
    if node is None:
        raise BenchError("node not found")
    output = scratch / "js-beautify.html"
    cli = module / "js" / "bin" / "html-beautify.js"
    process_s = median_process_seconds(
        [node, str(cli), "-s", INDENT_SPACES, "-o", str(output), str(page)], "html-beautify", output
    )
    script = scratch / "beautify_in_process.js"
    script.write_text(NODE_IN_PROCESS)
    result = run([node, str(script), str(module), str(page), str(PEER_RUNS), INDENT_SPACES], "node html_beautify")
    in_process_s = statistics.median(json.loads(result.stdout)["cpu_ms"]) / 1000.0
    return process_s, in_process_s


def report(pages: dict, medians: dict, memory: dict, tidy_s: float, beautify_s: tuple) -> None:
    size_8m = pages["8m"].stat().st_size
    size_1m = pages["1m"].stat().st_size
    ours = medians["PrettyPrint/8m"]
    ours_mbps = ours["bytes_per_second"] / MB
    scan_mbps = medians["QuoteAwareScan/8m"]["bytes_per_second"] / MB
    tidy_mbps = size_8m / tidy_s / MB
    beautify_process_mbps = size_8m / beautify_s[0] / MB
    beautify_in_process_mbps = size_8m / beautify_s[1] / MB
    time_ratio = ours["cpu_s"] / medians["PrettyPrint/1m"]["cpu_s"]
    linear_ratio = time_ratio / (size_8m / size_1m)
    peak_mb = memory["peak_bytes"] / MB
    lines_per_second = medians["HighlightLines/8m"]["items_per_second"]

    print(f"pages: 1m {size_1m} bytes, 8m {size_8m} bytes; 8m listing {memory['listing_chars']} characters "
          f"({memory['listing_chars'] / size_8m:.2f}x the page)")
    print(f"pretty-print 8m: {ours['cpu_s'] * 1000:.1f} ms; 1m: {medians['PrettyPrint/1m']['cpu_s'] * 1000:.1f} ms")
    print(f"tidy: {tidy_s * 1000:.0f} ms; js-beautify: {beautify_s[0] * 1000:.0f} ms process, "
          f"{beautify_s[1] * 1000:.0f} ms in-process")
    print(f"bench: pretty-print-8m {ours_mbps:.1f} MB/s {ours_mbps / tidy_mbps:.1f}x tidy")
    print(f"bench: pretty-print-8m-vs-js-beautify {ours_mbps:.1f} MB/s {ours_mbps / beautify_process_mbps:.1f}x js-beautify")
    print(f"bench: pretty-print-8m-vs-js-beautify-in-process {ours_mbps:.1f} MB/s "
          f"{ours_mbps / beautify_in_process_mbps:.1f}x js-beautify-in-process")
    print(f"bench: pretty-print-8m-vs-scan {ours_mbps:.1f} MB/s {ours_mbps / scan_mbps:.2f}x quote-aware-scan")
    print(f"bench: pretty-print-1m-to-8m {time_ratio:.2f} x-time {linear_ratio:.2f}x linear")
    print(f"bench: pretty-print-8m-peak-memory {peak_mb:.1f} MB {memory['peak_bytes'] / size_8m:.2f}x input-file")
    print(f"bench: pretty-print-8m-peak-memory-vs-string {peak_mb:.1f} MB "
          f"{memory['peak_bytes'] / (2 * size_8m):.2f}x input-string")
    print(f"bench: tidy-8m {tidy_mbps:.1f} MB/s")
    print(f"bench: js-beautify-8m {beautify_process_mbps:.2f} MB/s")
    print(f"bench: js-beautify-in-process-8m {beautify_in_process_mbps:.2f} MB/s")
    print(f"bench: quote-aware-scan-8m {scan_mbps:.1f} MB/s")
    print(f"bench: highlight-8m-listing {lines_per_second:.0f} lines/s")


def main() -> int:
    args = parse_args()
    try:
        bench_exe = find_executable(args.build, "html_pretty_print_bench")
        peak_exe = find_executable(args.build, "html_pretty_print_peak_memory")
        with tempfile.TemporaryDirectory(prefix="brindle-pretty-print-bench-") as scratch_name:
            scratch = Path(scratch_name)
            pages = generate_pages(args.corpus_dir, scratch)
            print("measuring prettyPrintHtml in-process", file=sys.stderr, flush=True)
            medians = measure_in_process(bench_exe, pages)
            memory = measure_peak_memory(peak_exe, pages["8m"])
            print("measuring tidy", file=sys.stderr, flush=True)
            tidy_s = tidy_seconds(pages["8m"], scratch)
            print("measuring js-beautify", file=sys.stderr, flush=True)
            beautify_s = js_beautify_seconds(pages["8m"], scratch)
            report(pages, medians, memory, tidy_s, beautify_s)
    except BenchError as error:
        print(f"pretty_print_bench: error: {error}", file=sys.stderr)
        return 1
    except KeyboardInterrupt:
        return 130
    return 0


if __name__ == "__main__":
    sys.exit(main())
