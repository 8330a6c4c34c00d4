#!/usr/bin/env python3
"""Memory with 1, 20 and 100 restored tabs.

A restored tab's page is released until the tab is first shown, so memory should stay nearly
flat however many tabs a session brings back (tab_pages_bench.py measures tabs that have each
been shown). Each run starts brindle on a fresh profile whose tabs table already holds N tabs (session
restore on), the active one showing a page from a local server; once the window is ready and
the page has had time to load, the proportional set size (PSS) of the whole process tree
(brindle and its web engine helpers) is summed from /proc/<pid>/smaps_rollup.
"""

import argparse
import http.server
import os
import signal
import socketserver
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent))
from restored_profile import prepare_restored_profile  # noqa: E402

SETTLE_S = 4.0
READY_TIMEOUT_S = 60.0


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(directory):
    handler = lambda *a, **k: QuietHandler(*a, directory=directory, **k)  # noqa: E731
    server = socketserver.TCPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


def children(pid):
    found = []
    for entry in Path("/proc").iterdir():
        if not entry.name.isdigit():
            continue
        try:
            fields = (entry / "stat").read_text().rsplit(")", 1)[1].split()
        except OSError:
            continue
        if int(fields[1]) == pid:
            found.append(int(entry.name))
    return found


def tree_pss_kib(root):
    total, pending = 0, [root]
    while pending:
        pid = pending.pop()
        try:
            for line in Path(f"/proc/{pid}/smaps_rollup").read_text().splitlines():
                if line.startswith("Pss:"):
                    total += int(line.split()[1])
        except OSError:
            pass
        pending.extend(children(pid))
    return total


def env():
    environment = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    if os.geteuid() == 0:
        environment["QTWEBENGINE_DISABLE_SANDBOX"] = "1"
    return environment


def measure(binary, tabs, page):
    with tempfile.TemporaryDirectory() as profile:
        prepare_restored_profile(binary, profile, tabs, page, env())
        process = subprocess.Popen([binary, "--profile", profile, "--print-ready"], env=env(),
                                   stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True,
                                   start_new_session=True)
        try:
            deadline = time.monotonic() + READY_TIMEOUT_S
            while time.monotonic() < deadline:
                line = process.stdout.readline()
                if line.startswith("brindle: ready"):
                    break
            else:
                raise SystemExit("brindle did not become ready")
            time.sleep(SETTLE_S)
            return tree_pss_kib(process.pid) / 1024.0
        finally:
            os.killpg(process.pid, signal.SIGTERM)
            process.wait(timeout=10)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    binary = os.path.abspath(os.path.join(args.build, "brindle"))
    site = tempfile.mkdtemp()
    Path(site, "index.html").write_text("<!doctype html><title>Tab</title>" + "<p>text</p>" * 2000)
    server = serve(site)
    page = f"http://127.0.0.1:{server.server_address[1]}/index.html"
    medians = {}
    for tabs in (1, 20, 100):
        samples = [measure(binary, tabs, page) for _ in range(args.runs)]
        medians[tabs] = statistics.median(samples)
        print(f"{tabs:4d} tabs: " + ", ".join(f"{s:.1f}" for s in samples) + " MiB PSS", file=sys.stderr)
    server.shutdown()
    for tabs in (1, 20, 100):
        print(f"bench: tab-memory-{tabs} {medians[tabs]:.1f} MiB {medians[tabs] / medians[1]:.2f}x one-tab")


if __name__ == "__main__":
    main()
