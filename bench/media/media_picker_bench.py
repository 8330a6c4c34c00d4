#!/usr/bin/env python3
"""Media finder benchmark: a page with 2,000 pictures from a loopback server.

media_picker_bench loads the page in a real web engine page, runs the extraction script and
decodes its answer (timed together), then opens the real media picker, which searches the page
itself, and times from the arrival of its list to the first frame with the grid. Both are
reported against the page's own load time in the same run.

Goals (Release build): extraction with decoding and the picker's first frame each under 100 ms.
"""

import argparse
import json
import os
import subprocess
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[1]))
from bench_args import positive_int  # noqa: E402


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default="build")
    parser.add_argument("--runs", type=positive_int, default=5)
    args = parser.parse_args()
    env = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"),
               QTWEBENGINE_DISABLE_SANDBOX="1")
    done = subprocess.run([str(Path(args.build) / "bench" / "media_picker_bench"), str(args.runs)], env=env,
                          check=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    result = json.loads(done.stdout.strip().splitlines()[-1])
    load = result["load_median_ms"]
    extract = result["extract_median_ms"]
    frame = result["frame_median_ms"]
    print(f"media picker: {result['found']} of {result['pictures']} pictures found")
    for key, title in (("load_ms", "page load"), ("extract_ms", "extraction + decoding"),
                       ("frame_ms", "picker first frame")):
        print(f"  {title} (ms): {', '.join(f'{v:.0f}' for v in result[key])}")
    print(f"bench: media-extract-2000 {extract:.0f} ms {extract / load:.2f}x page load")
    print(f"bench: media-picker-first-frame-2000 {frame:.0f} ms {frame / load:.2f}x page load")


if __name__ == "__main__":
    main()
