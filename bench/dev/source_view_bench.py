#!/usr/bin/env python3
"""Developer panel benchmark: opening the Source tab on the shared corpus page `8m`.

source_view_bench loads the page in a real web engine page and the real Source pane in an
offscreen window, asks for the listing, and measures the wall time until the first frame that
shows lines of it, and within it the time the engine took to hand over the markup they came from
(the start of the document, or its whole outerHTML, serialised in the renderer and sent across);
then the time until the whole listing is in (the busy bar goes). Last it times prettyPrintHtml
alone on the whole markup in the same process.
Meanwhile a 2 ms timer measures the longest gap in the event loop, up to the whole listing.

Goals: the listing on screen in under 1.5x the pretty-print time alone, and no stall of 50 ms or
more. Wall times here, not CPU times: the stall and the wait are what the user sees.
"""

import argparse
import json
import os
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from bench_args import positive_int  # noqa: E402

REPO = Path(__file__).resolve().parents[2]
CORPUS = REPO.parent / "shared" / "bench-corpus"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=positive_int, default=5)
    args = parser.parse_args()
    program = Path(args.build) / "bench" / "source_view_bench"
    with tempfile.TemporaryDirectory() as work:
        page = Path(work) / "page-8m.html"
        subprocess.run([sys.executable, str(CORPUS / "gen_html.py"), "8m", str(page)], check=True)
        env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"),
                   QTWEBENGINE_DISABLE_SANDBOX="1")
        done = subprocess.run([str(program), str(page), str(args.runs)], env=env, check=True,
                              stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    result = json.loads(done.stdout.strip().splitlines()[-1])
    shown = result["shown_median_ms"]
    pretty = result["pretty_median_ms"]
    print(f"source view: {result['lines']} lines from {result['html_chars']} characters")
    print(f"  shown after (ms):       {', '.join(f'{v:.0f}' for v in result['shown_ms'])}")
    print(f"  markup from the page (ms): {', '.join(f'{v:.0f}' for v in result['fetch_ms'])}")
    print(f"  whole listing in (ms):  {', '.join(f'{v:.0f}' for v in result['complete_ms'])}")
    print(f"  pretty-print alone (ms): {', '.join(f'{v:.0f}' for v in result['pretty_ms'])}")
    print(f"  longest stall (ms):     {', '.join(f'{v:.0f}' for v in result['stall_ms'])}")
    # What the panel adds once the engine has handed over the markup shown first: the pretty-print
    # on its worker, the split into lines and the frame.
    own = [s - f for s, f in zip(result["shown_ms"], result["fetch_ms"])]
    own_median = sorted(own)[len(own) // 2]
    print(f"bench: devtools-source-8m-shown {shown:.0f} ms {shown / pretty:.2f}x pretty-print alone")
    print(f"bench: devtools-source-8m-after-markup {own_median:.0f} ms {own_median / pretty:.2f}x pretty-print alone")
    complete = result["complete_median_ms"]
    print(f"bench: devtools-source-8m-whole-listing {complete:.0f} ms {complete / pretty:.2f}x pretty-print alone")
    print(f"bench: devtools-source-8m-longest-stall {result['stall_max_ms']:.0f} ms")


if __name__ == "__main__":
    main()
