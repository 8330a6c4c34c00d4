"""Serving a generated page from loopback for the benchmarks that load pages, and recording
which of its files were asked for (a run counts only if the program fetched every file)."""

import functools
import sys
import http.server
import threading
from contextlib import ExitStack
from pathlib import Path


class RequestLog:
    """The paths the servers were asked for, across both of them."""

    def __init__(self) -> None:
        self._lock = threading.Lock()
        self._paths: set[str] = set()

    def add(self, path: str) -> None:
        with self._lock:
            self._paths.add(path)

    def take(self) -> set[str]:
        with self._lock:
            paths, self._paths = self._paths, set()
            return paths


class PageFilesHandler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"  # keep-alive, as any real server

    def __init__(self, *args, log: RequestLog, **kwargs) -> None:
        self._log = log
        super().__init__(*args, **kwargs)

    def do_GET(self) -> None:
        self._log.add(self.path.split("?", 1)[0])
        super().do_GET()

    def log_message(self, *args) -> None:
        pass


class QuietServer(http.server.ThreadingHTTPServer):
    """A program that ends its run closes its connections mid-answer; that is no error here."""

    def handle_error(self, request, client_address) -> None:
        if not isinstance(sys.exc_info()[1], ConnectionError):
            super().handle_error(request, client_address)


def serve(stack: ExitStack, host: str, folder: Path, log: RequestLog) -> str:
    """Serves folder on host at an ephemeral port until stack closes; returns the origin."""
    handler = functools.partial(PageFilesHandler, directory=str(folder), log=log)
    server = QuietServer((host, 0), handler)
    server.daemon_threads = True
    threading.Thread(target=server.serve_forever, daemon=True).start()
    stack.callback(server.server_close)
    stack.callback(server.shutdown)
    return f"http://{host}:{server.server_address[1]}"
