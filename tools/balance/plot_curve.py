#!/usr/bin/env python3
"""Draws the bot's level-by-time curve (CSV from run_bot.py) beside the target ranges, as an SVG turned into PNG
by rsvg-convert: level up the side, game time on a logarithmic scale along the bottom. Prints the milestones as
a Markdown table for the balance page."""

import csv
import math
import subprocess
import sys

# Target ranges of a free player, in game minutes: (level, low, high); the sixth restaurant is drawn apart.
TARGETS = [(3, 2, 5), (5, 6, 15), (7, 12, 30), (10, 30, 70), (15, 100, 240)]
SIXTH = (15 * 60, 40 * 60)
WIDTH, HEIGHT = 1000, 640
LEFT, RIGHT, TOP, BOTTOM = 80, 30, 60, 70
MIN_MINUTES, MAX_MINUTES = 1, 48 * 60


def x_of(minutes):
    span = math.log10(MAX_MINUTES) - math.log10(MIN_MINUTES)
    share = (math.log10(max(minutes, MIN_MINUTES)) - math.log10(MIN_MINUTES)) / span
    return LEFT + share * (WIDTH - LEFT - RIGHT)


def when(minutes):
    return f"{minutes:.1f} min" if minutes < 120 else f"{minutes / 60:.1f} h"


def print_milestones(levels, restaurants):
    reached = dict(levels)
    targets = {level: (low, high) for level, low, high in TARGETS}
    print("| milestone | target | bot |")
    print("|---|---|---|")
    for level in [3, 5, 7, 10, 15, 20, 25, 30, 35, 40]:
        if level in reached or level in targets:
            low, high = targets.get(level, (None, None))
            target = f"{low}–{high} min" if low is not None else ""
            print(f"| level {level} | {target} | {when(reached[level]) if level in reached else 'not reached'} |")
    for number, minutes in restaurants:
        target = f"{SIXTH[0] // 60}–{SIXTH[1] // 60} h" if number == 6 else ""
        print(f"| restaurant {number} | {target} | {when(minutes)} |")


def main():
    source, target = sys.argv[1], sys.argv[2]
    levels, restaurants = [], []
    with open(source) as rows:
        for row in csv.DictReader(rows):
            (levels if row["kind"] == "level" else restaurants).append((int(row["number"]), float(row["minutes"])))
    top_level = max([15] + [n for n, _ in levels]) + 1

    def y_of(level):
        return HEIGHT - BOTTOM - (level - 1) / (top_level - 1) * (HEIGHT - TOP - BOTTOM)

    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{HEIGHT}" font-family="sans-serif">',
             f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#fff8ec"/>',
             f'<text x="{WIDTH / 2}" y="34" font-size="22" text-anchor="middle" fill="#4a2a1c">'
             'Level by game time: the bot (line) and the targets (bars)</text>']
    for minutes, label in [(1, "1 min"), (10, "10 min"), (60, "1 h"), (600, "10 h"), (2880, "48 h")]:
        x = x_of(minutes)
        parts.append(f'<line x1="{x}" y1="{TOP}" x2="{x}" y2="{HEIGHT - BOTTOM}" stroke="#e0d2bb"/>')
        parts.append(f'<text x="{x}" y="{HEIGHT - BOTTOM + 24}" font-size="15" text-anchor="middle" '
                     f'fill="#6b4a3a">{label}</text>')
    for level in range(1, top_level + 1, 2 if top_level < 25 else 5):
        y = y_of(level)
        parts.append(f'<line x1="{LEFT}" y1="{y}" x2="{WIDTH - RIGHT}" y2="{y}" stroke="#efe4d2"/>')
        parts.append(f'<text x="{LEFT - 10}" y="{y + 5}" font-size="15" text-anchor="end" fill="#6b4a3a">{level}</text>')
    for level, low, high in TARGETS:
        y = y_of(level)
        parts.append(f'<rect x="{x_of(low)}" y="{y - 7}" width="{x_of(high) - x_of(low)}" height="14" rx="4" '
                     'fill="#f2b46d" fill-opacity="0.7"/>')
    parts.append(f'<rect x="{x_of(SIXTH[0])}" y="{TOP}" width="{x_of(SIXTH[1]) - x_of(SIXTH[0])}" '
                 f'height="{HEIGHT - TOP - BOTTOM}" fill="#f2b46d" fill-opacity="0.25"/>')
    parts.append(f'<text x="{x_of(SIXTH[0]) + 6}" y="{HEIGHT - BOTTOM - 10}" font-size="14" fill="#8a5a2a">'
                 'sixth restaurant</text>')
    for number, minutes in restaurants:
        x = x_of(minutes)
        parts.append(f'<line x1="{x}" y1="{TOP}" x2="{x}" y2="{HEIGHT - BOTTOM}" stroke="#57b37c" '
                     'stroke-dasharray="6 4"/>')
        parts.append(f'<text x="{x + 4}" y="{TOP + 36}" font-size="14" fill="#2f7d4f">R{number}</text>')
    points = sorted(levels, key=lambda p: p[1])
    path = " ".join(f"{'M' if i == 0 else 'L'}{x_of(m):.1f},{y_of(n):.1f}" for i, (n, m) in enumerate(points))
    parts.append(f'<path d="{path}" fill="none" stroke="#c0392b" stroke-width="3"/>')
    for n, m in points:
        parts.append(f'<circle cx="{x_of(m):.1f}" cy="{y_of(n):.1f}" r="4" fill="#c0392b"/>')
    parts.append(f'<text x="{WIDTH / 2}" y="{HEIGHT - 18}" font-size="16" text-anchor="middle" fill="#4a2a1c">'
                 'game time since the first start (logarithmic)</text>')
    parts.append(f'<text x="22" y="{HEIGHT / 2}" font-size="16" text-anchor="middle" fill="#4a2a1c" '
                 f'transform="rotate(-90 22 {HEIGHT / 2})">player level</text>')
    parts.append("</svg>")
    print_milestones(levels, restaurants)
    svg = target.rsplit(".", 1)[0] + ".svg" if not target.endswith(".png") else None
    text = "\n".join(parts)
    if svg is not None:
        open(svg, "w").write(text)
        return
    subprocess.run(["rsvg-convert", "-o", target], input=text.encode(), check=True)


if __name__ == "__main__":
    main()
