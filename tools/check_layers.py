#!/usr/bin/env python3
"""Fails when a source file includes a layer above its own, when SDL appears outside the engine, when the rules
include something that draws, or when anything but main.cpp, playtest and tests includes the stand-ins."""
import re
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
RANK = {"engine": 0, "foundation": 1, "rules": 2, "presentation": 3, "screens": 4, "app": 5}
# The stand-ins stand outside the game: they may use the lower layers, and only the top includes them.
STANDIN_RANK = 3
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.M)
DRAWING = ("engine/render/", "engine/widgets/", "engine/text/")


def layer_of_include(path: str):
    head = path.split("/", 1)[0]
    if head in RANK or head == "standin":
        return head
    return None


def main() -> int:
    problems = []
    for file in sorted((ROOT / "src").rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        rel = file.relative_to(ROOT / "src")
        own = rel.parts[0] if len(rel.parts) > 1 else "main"
        text = file.read_text(encoding="utf-8")
        for match in INCLUDE.finditer(text):
            inc = match.group(1)
            line = text.count("\n", 0, match.start()) + 1
            where = f"src/{rel}:{line}"
            if inc.startswith("SDL") and own != "engine":
                problems.append(f"{where}: only the engine includes SDL ({inc})")
            if own == "rules" and inc.startswith(DRAWING):
                problems.append(f"{where}: the rules draw nothing ({inc})")
            target = layer_of_include(inc)
            if target is None or own == "main":
                continue
            if target == "standin":
                if own != "standin":
                    problems.append(f"{where}: only main.cpp, playtest and tests include the stand-ins ({inc})")
                continue
            own_rank = STANDIN_RANK if own == "standin" else RANK[own]
            if RANK[target] > own_rank:
                problems.append(f"{where}: {own} may not include the higher layer {target} ({inc})")
    for line in problems:
        print(line, file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
