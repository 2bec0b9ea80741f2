"""Draws the game's pictures: SVG families to atlas pages, armatures and contact sheets (see tools/art)."""
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "art"))

import pipeline  # noqa: E402


def run(src: Path, out: Path, jobs: int) -> None:
    started = time.monotonic()
    try:
        counts = pipeline.build(src, out, jobs)
    except pipeline.BuildError as error:
        raise RuntimeError(str(error)) from None
    seconds = time.monotonic() - started
    print(f"art: {counts['sprites']} pictures on {counts['pages']} pages, {counts['skeletons']} armatures, "
          f"{counts['sheets']} contact sheets in {seconds:.1f} s")
