#!/usr/bin/env python3
"""Draws every registered window in each of the five languages and lays the pictures out on contact sheets.

The developer window's prepared level-20 game gives the windows real data (balances, dishes, tables, tasks), two
hours after its last visit, once the dining room has filled and the guests whose dish is missing have grown
angry. Each window opens by its registered type name over the home scene, filled as its opener in the game fills
it (playtest's `open` holds the table of openers), grows in, is drawn, and is taken off again. The pages go to
<out>/<language>_NN.png with the window's name under each picture, and <out>/problems.json lists what the game
counted while each window was open, and each text that a player should never read (an unfilled placeholder, a
text key). The command fails when any window did not open or took itself off at once, or showed a missing text,
a missing picture, such a text or a text that overflows its box, or the game logged an error while it was open;
and when a window's frame (its panel, title ribbon and close button) leaves the canvas, or the SDK's banner covers
its title or close button.

    python3 tools/contact/window_sheet.py [--build build/release] [--languages zh_TW,en]
"""

import argparse
import html
import json
import os
import re
import shutil
import subprocess
import sys

LANGUAGES = ["zh_TW", "zh_CN", "en", "jp", "ko"]
COUNTED = ("missing_text", "missing_asset", "text_overflow", "raw_text", "not_opened", "closed", "off_canvas", "covered",
           "error", "exception")
# What a player should never read: a format's placeholder left unfilled, or a text key.
RAW_TEXT = re.compile(r"\{\d+\}|\[\$\d+\]|^[a-z][a-z0-9]*(_[a-z0-9]+)+$")
SAVE = os.path.join("FakeData", "20", "Service")  # the developer window's level-20 game, in the built assets
AWAY_MS = 2 * 3600 * 1000  # the time since that game's last visit, so that the offline earnings have something
SETTLE_SECONDS = 45  # for the guests to come in and order, and the unserved to grow angry, before the first window
CANVAS = (750, 1334)
# The parts of a window's frame, by their node's name, within two steps of the window's root ("body/closeBtn").
FRAME_PARTS = ("body", "bg", "panel", "ribbon", "title")
HEADER_PARTS = ("ribbon", "title")
THUMB_SCALE = 0.3
COLUMNS = 5
ROWS = 3
LABEL_HEIGHT = 64
GAP = 16


class Playtest:
    """One run of playtest, fed a command at a time."""

    def __init__(self, binary, data, log, now, settings=None):
        args = [binary, "--data-dir", data, "--seed", "7", "--now", str(now)]
        if settings:
            args += ["--settings", settings]
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log, text=True,
                                     bufsize=1)

    def send(self, line):
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        answer = self.proc.stdout.readline()
        if not answer:
            raise RuntimeError("playtest ended during: " + line)
        return json.loads(answer)

    def ok(self, line):
        answer = self.send(line)
        if not answer.get("ok"):
            raise RuntimeError(line + ": " + answer.get("error", "?"))
        return answer

    def quit(self):
        try:
            self.proc.stdin.write("quit\n")
            self.proc.stdin.close()
        except BrokenPipeError:
            pass
        return self.proc.wait(timeout=600)


def load_save(pt, folder):
    """Stores each document of the prepared game before the first frame."""
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), encoding="utf-8") as handle:
            document = json.load(handle)
        pt.ok("put Service/%s %s" % (name, json.dumps(document, ensure_ascii=False, separators=(",", ":"))))


def save_clock(folder):
    """The wall clock of a fixed time after the prepared game's last visit, so that two runs draw the same."""
    with open(os.path.join(folder, "time_filter.json"), encoding="utf-8") as handle:
        return json.load(handle)["curLogoutTime"] + AWAY_MS


def reach_home(pt, seconds=90):
    waited = 0.0
    while waited < seconds:
        ui = pt.ok("ui")
        if ui["scene"] == "Home" and any(n["path"].endswith("HarvestButton") for n in ui["nodes"]):
            return
        if any(n["path"].endswith("enterGameBtn") for n in ui["nodes"]):
            pt.send("tap enterGameBtn")
        pt.ok("wait 0.5")
        waited += 0.5
    raise RuntimeError("the home scene did not come")


def new_problems(pt, seen):
    found = pt.ok("problems")["list"]
    fresh = found[seen[0]:]
    seen[0] = len(found)
    return fresh


def frame_parts(nodes, name):
    """The frame's nodes of the open window `name`: its body, panel, ribbon, title and close button."""
    parts = []
    for node in nodes:
        head, _, rest = node["path"].partition("/WindowMgr/")
        steps = rest.split("/")[1:]  # the layer first, then the window's root
        if not head or len(steps) < 2 or len(steps) > 3 or steps[0] != name:
            continue
        leaf = steps[-1]
        if leaf in FRAME_PARTS or leaf.startswith("close"):
            parts.append((leaf, node["rect"]))
    return parts


def overlaps(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def frame_problems(nodes, name):
    """Each part of the window's frame that leaves the canvas, and each title or close button that the banner covers."""
    found = []
    banners = [node["rect"] for node in nodes if node["path"].split("/")[-1] == "SdkBanner"]
    for leaf, (x, y, w, h) in frame_parts(nodes, name):
        if x < -0.5 or y < -0.5 or x + w > CANVAS[0] + 0.5 or y + h > CANVAS[1] + 0.5:
            found.append({"kind": "off_canvas", "what": "%s at [%d, %d, %d, %d] leaves the %d x %d canvas"
                          % (leaf, x, y, w, h, CANVAS[0], CANVAS[1])})
        if (leaf in HEADER_PARTS or leaf.startswith("close")) and any(overlaps((x, y, w, h), b) for b in banners):
            found.append({"kind": "covered", "what": "the banner covers %s" % leaf})
    return found


def draw_windows(pt, windows, language, shots, seen):
    """Opens each window in turn in `language`; returns {type: [problem, ...]} and the start's own problems."""
    pt.ok("closeall")
    pt.ok("language " + language)
    pt.ok("wait 0.5")
    found = {"(switching language)": new_problems(pt, seen)}
    os.makedirs(shots, exist_ok=True)
    for entry in windows:
        name = entry["type"]
        answer = pt.send("open " + name)
        if answer.get("ok"):
            pt.ok("wait 0.8")
            pt.ok("shot " + os.path.join(shots, name + ".png"))
            ui = pt.ok("ui")
            # A toast, or a page that a window holds, is no window, but it stands under the window manager.
            if name not in ui["windows"] and not any("/WindowMgr/" in n["path"] and name in n["components"]
                                                     for n in ui["nodes"]):
                found.setdefault(name, []).append({"kind": "closed", "what": "took itself off at once"})
            for problem in frame_problems(ui["nodes"], name):
                found.setdefault(name, []).append(problem)
            for node in ui["nodes"]:
                text = node.get("text")
                if text and "/WindowMgr/" in node["path"] and RAW_TEXT.search(text):
                    found.setdefault(name, []).append({"kind": "raw_text", "what": node["path"] + ": " + text})
        else:
            found.setdefault(name, []).append({"kind": "not_opened", "what": answer.get("error", "?")})
        pt.ok("closeall")
        pt.ok("wait 0.3")
        problems = new_problems(pt, seen)
        if problems:
            found.setdefault(name, []).extend(problems)
    return found


def page_svg(language, cells, page, pages):
    tw, th = int(CANVAS[0] * THUMB_SCALE), int(CANVAS[1] * THUMB_SCALE)
    width = COLUMNS * (tw + GAP) + GAP
    height = 60 + ROWS * (th + LABEL_HEIGHT + GAP) + GAP
    out = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
           'width="%d" height="%d">' % (width, height),
           '<rect width="100%" height="100%" fill="#2b2320"/>',
           '<text x="%d" y="40" font-family="Noto Sans CJK TC, sans-serif" font-size="28" fill="#f4e3c1">'
           'Windows, %s, page %d of %d</text>' % (GAP, language, page, pages)]
    for index, (name, image, problems) in enumerate(cells):
        x = GAP + (index % COLUMNS) * (tw + GAP)
        y = 60 + (index // COLUMNS) * (th + LABEL_HEIGHT + GAP)
        frame = "#d2453c" if any(p["kind"] in COUNTED for p in problems) else "#6d5a4c"
        out.append('<rect x="%d" y="%d" width="%d" height="%d" fill="#000" stroke="%s" stroke-width="3"/>'
                   % (x - 2, y - 2, tw + 4, th + 4, frame))
        if image:
            out.append('<image x="%d" y="%d" width="%d" height="%d" xlink:href="%s"/>'
                       % (x, y, tw, th, html.escape(image)))
        out.append('<text x="%d" y="%d" font-family="DejaVu Sans, sans-serif" font-size="15" fill="#f4e3c1">%s</text>'
                   % (x, y + th + 22, html.escape(name)))
        if problems:
            kinds = sorted({p["kind"] for p in problems})
            colour = "#ff8a7a" if any(p["kind"] in COUNTED for p in problems) else "#f0c060"
            out.append('<text x="%d" y="%d" font-family="DejaVu Sans, sans-serif" font-size="13" fill="%s">'
                       '%d: %s</text>' % (x, y + th + 44, colour, len(problems), html.escape(", ".join(kinds))))
    out.append("</svg>")
    return "\n".join(out)


def write_pages(out, language, windows, found):
    per_page = COLUMNS * ROWS
    names = [entry["type"] for entry in windows]
    pages = max(1, (len(names) + per_page - 1) // per_page)
    written = []
    for page in range(pages):
        cells = []
        for name in names[page * per_page:(page + 1) * per_page]:
            image = os.path.join("shots", language, name + ".png")
            cells.append((name, image if os.path.exists(os.path.join(out, image)) else None, found.get(name, [])))
        svg = os.path.join(out, "%s_%02d.svg" % (language, page + 1))
        png = svg[:-4] + ".png"
        with open(svg, "w", encoding="utf-8") as handle:
            handle.write(page_svg(language, cells, page + 1, pages))
        result = subprocess.run(["rsvg-convert", "-f", "png", "-o", png, svg], capture_output=True)
        if result.returncode != 0:
            raise RuntimeError("rsvg-convert %s: %s" % (svg, result.stderr.decode(errors="replace")))
        os.remove(svg)
        written.append(png)
    return written


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default="build/release", help="the build tree that holds playtest")
    parser.add_argument("--out", help="where the pages go (default: <build>/contact/windows)")
    parser.add_argument("--languages", default=",".join(LANGUAGES), help="comma-separated language codes")
    args = parser.parse_args()

    binary = os.path.abspath(os.path.join(args.build, "playtest"))
    out = os.path.abspath(args.out or os.path.join(args.build, "contact", "windows"))
    languages = [code for code in args.languages.split(",") if code]
    os.makedirs(out, exist_ok=True)
    shutil.rmtree(os.path.join(out, "shots"), ignore_errors=True)
    with open(os.path.join(out, "playtest.log"), "w") as log:
        save = os.path.join(os.path.abspath(args.build), "assets", SAVE)
        # The game's data and settings stay inside the output folder, whatever folder holds it.
        data = os.path.join(out, "work")
        shutil.rmtree(data, ignore_errors=True)
        # A test build's settings, so that the developer window opens as well.
        settings = os.path.join(out, "test-settings.json")
        with open(settings, "w") as handle:
            json.dump({"version": "0.9.9"}, handle)
        pt = Playtest(binary, data, log, save_clock(save), settings)
        load_save(pt, save)
        reach_home(pt)
        # The offline earnings greet the player, and an open window holds the guests.
        pt.ok("closeall")
        pt.ok("wait %d" % SETTLE_SECONDS)
        seen = [0]
        start = new_problems(pt, seen)
        windows = pt.ok("windows")["list"]
        report = {"start": start, "languages": {}}
        pages = []
        for language in languages:
            found = draw_windows(pt, windows, language, os.path.join(out, "shots", language), seen)
            report["languages"][language] = found
            pages += write_pages(out, language, windows, found)
        pt.quit()
    shutil.rmtree(data, ignore_errors=True)
    with open(os.path.join(out, "problems.json"), "w", encoding="utf-8") as handle:
        json.dump(report, handle, ensure_ascii=False, indent=1)

    failed = 0
    for language, found in report["languages"].items():
        for name, problems in found.items():
            counted = [p for p in problems if p["kind"] in COUNTED]
            if counted:
                failed += 1
                print("%s %s: %s" % (language, name, "; ".join("%s %s" % (p["kind"], p["what"]) for p in counted)))
    print("%d windows, %d languages, %d pages in %s" % (len(windows), len(languages), len(pages), out))
    if failed:
        print("%d window pictures that did not open, or with a missing text or picture, an unfilled text, an "
              "overflow or a frame that leaves the canvas or lies under the banner" % failed)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
