"""Copies the data files that the game reads as they are: tables, templates, scenes and settings."""
import shutil
from pathlib import Path

COPIED = ("config", "prefab", "scenes", "FakeData", "standin")
FILES = ("settings.json",)


def copy_if_newer(source: Path, target: Path) -> None:
    if target.exists() and target.stat().st_mtime >= source.stat().st_mtime:
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copy2(source, target)


def run(src: Path, out: Path, jobs: int) -> None:
    for name in COPIED:
        folder = src / name
        if not folder.is_dir():
            continue
        for source in folder.rglob("*"):
            if source.is_file():
                copy_if_newer(source, out / source.relative_to(src))
    for name in FILES:
        if (src / name).is_file():
            copy_if_newer(src / name, out / name)
