#!/usr/bin/env python3
"""Builds the game's assets: copies the data files and runs every step in steps/ in name order.

Each step is a module with run(src: Path, out: Path, jobs: int) and does only the work whose inputs changed.
A failing step names the file that broke it and ends the build with a non-zero code.
"""
import argparse
import importlib.util
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent


def main() -> int:
    parser = argparse.ArgumentParser()
    parser.add_argument("--src", type=Path, required=True)
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--jobs", type=int, default=8)
    args = parser.parse_args()
    args.out.mkdir(parents=True, exist_ok=True)
    for step_file in sorted((HERE / "steps").glob("*.py")):
        loader_spec = importlib.util.spec_from_file_location(step_file.stem, step_file)
        module = importlib.util.module_from_spec(loader_spec)
        loader_spec.loader.exec_module(module)
        try:
            module.run(args.src.resolve(), args.out.resolve(), args.jobs)
        except Exception as error:  # one clear line, then fail the build
            print(f"assets: step {step_file.stem} failed: {error}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
