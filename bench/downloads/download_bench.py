#!/usr/bin/env python3
"""Download benchmark: one large file from a loopback server, carried by the web engine into the
download service as a page download is, against curl fetching the same file from the same
server in the same run, alternating.

Prints the throughput of each (median of the runs), their ratio (goal: the service at least
0.8 x curl), and the service's peak resident memory over its memory before the download (goal:
at most 32 MB more, whatever the file's size). The server sends the body from memory in 1 MiB
writes, so the disk and the server are the same for both clients.

Also printed, to read the result by: each run's ratio (a pair run back to back); the machine's load
average, since the engine's transfer crosses threads (network, download sequence, main thread)
and suffers more than curl's single thread on a machine with more runnable threads than cores;
how many times the service published the download's state; and curl's rate with an fsync of its
file counted, since the engine flushes the file to disk before it reports the download complete
and curl does not.
"""

import argparse
import http.server
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time
from pathlib import Path

CHUNK = b"\x5a" * (1024 * 1024)


def serve(size: int) -> tuple[http.server.ThreadingHTTPServer, int]:
    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            self.send_response(200)
            self.send_header("Content-Type", "application/octet-stream")
            self.send_header("Content-Length", str(size))
            self.end_headers()
            left = size
            while left > 0:
                piece = CHUNK if left >= len(CHUNK) else CHUNK[:left]
                self.wfile.write(piece)
                left -= len(piece)

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, server.server_address[1]


def service_run(program: Path, url: str, folder: str, size: int) -> dict[str, float]:
    out = subprocess.run([str(program), url, folder], capture_output=True, text=True, check=True).stdout.split()
    received, ms, idle_kib, peak_kib, updates = (int(value) for value in out[1:6])
    assert received == size, f"service received {received} of {size} bytes"
    return {"mbps": size / 1e6 / (ms / 1000), "extra_mb": (peak_kib - idle_kib) / 1024, "updates": updates}


def curl_run(url: str, folder: str, size: int) -> dict[str, float]:
    target = Path(folder) / "curl.bin"
    started = time.perf_counter()
    subprocess.run(["curl", "-s", "-o", str(target), url], check=True)
    fetched = time.perf_counter()
    descriptor = os.open(target, os.O_RDONLY)
    try:
        os.fsync(descriptor)
    finally:
        os.close(descriptor)
    synced = time.perf_counter()
    return {"mbps": size / 1e6 / (fetched - started), "synced_mbps": size / 1e6 / (synced - started)}


def load_text() -> str:
    return " ".join(f"{value:.1f}" for value in os.getloadavg()) + f" on {os.cpu_count()} cores"


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--mib", type=int, default=1024, help="file size in MiB (default 1024)")
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    program = Path(args.build) / "bench" / "download_bench"
    if not shutil.which("curl"):
        print("download_bench: curl is missing", file=sys.stderr)
        return 2
    size = args.mib * 1024 * 1024
    server, port = serve(size)
    url = f"http://127.0.0.1:{port}/file.bin"
    service_mbps, curl_mbps, synced_mbps, extra_mb, updates = [], [], [], [], []
    load_before = load_text()
    with tempfile.TemporaryDirectory() as folder:
        for run in range(args.runs):
            # The order alternates, so that the page cache's state after one client's file does
            # not always fall on the same client.
            clients = [lambda: service_run(program, url, folder, size), lambda: curl_run(url, folder, size)]
            for client in clients if run % 2 == 0 else reversed(clients):
                outcome = client()
                if "extra_mb" in outcome:
                    service_mbps.append(outcome["mbps"])
                    extra_mb.append(outcome["extra_mb"])
                    updates.append(outcome["updates"])
                else:
                    curl_mbps.append(outcome["mbps"])
                    synced_mbps.append(outcome["synced_mbps"])
                for leftover in Path(folder).iterdir():
                    leftover.unlink()
            print(f"run {run + 1}/{args.runs} done", file=sys.stderr)
    server.shutdown()
    service, curl = statistics.median(service_mbps), statistics.median(curl_mbps)
    print(f"download of {args.mib} MiB      median MB/s  runs")
    print(f"engine + download service {service:10.1f}  {args.runs}")
    print(f"curl                      {curl:10.1f}  {args.runs}")
    print(f"curl, then fsync          {statistics.median(synced_mbps):10.1f}  {args.runs}")
    print("ratio of each run        " + " ".join(f"{s / c:.2f}" for s, c in zip(service_mbps, curl_mbps)))
    print(f"state updates published   {max(updates)} at most")
    print(f"load average before       {load_before}")
    print(f"load average after        {load_text()}")
    print(f"bench: download-throughput {service:.1f} MB/s {service / curl:.2f}x curl")
    print(f"bench: download-peak-memory-over-idle {max(extra_mb):.1f} MB")
    return 0


if __name__ == "__main__":
    sys.exit(main())
