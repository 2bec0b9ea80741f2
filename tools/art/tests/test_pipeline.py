"""Checks of the picture build: the QOI encoder, packing, failures that must name their file, skeleton checks,
posing, and that the real families draw every name the game asks for.

    python3 -m unittest discover tools/art/tests
"""
import json
import re
import random
import struct
import subprocess
import sys
import tempfile
import textwrap
import unittest
from pathlib import Path

ART_TOOLS = Path(__file__).resolve().parents[1]
REPO = ART_TOOLS.parents[1]
sys.path.insert(0, str(ART_TOOLS))

import pipeline  # noqa: E402
from artlib.pose import sample, pose_svg  # noqa: E402


def qoi_decode(data: bytes) -> tuple[int, int, bytes]:
    """A plain reading of the QOI format, independent of the encoder under test."""
    assert data[:4] == b"qoif"
    width, height = struct.unpack(">II", data[4:12])
    index = [(0, 0, 0, 0)] * 64
    px = (0, 0, 0, 255)
    out = bytearray()
    pos = 14
    run = 0
    for _ in range(width * height):
        if run:
            run -= 1
        else:
            b = data[pos]
            pos += 1
            if b == 0xFE:
                px = (data[pos], data[pos + 1], data[pos + 2], px[3])
                pos += 3
            elif b == 0xFF:
                px = tuple(data[pos:pos + 4])
                pos += 4
            elif b >> 6 == 0:
                px = index[b]
            elif b >> 6 == 1:
                px = ((px[0] + ((b >> 4) & 3) - 2) & 255, (px[1] + ((b >> 2) & 3) - 2) & 255,
                      (px[2] + (b & 3) - 2) & 255, px[3])
            elif b >> 6 == 2:
                dg = (b & 63) - 32
                b2 = data[pos]
                pos += 1
                px = ((px[0] + dg + (b2 >> 4) - 8) & 255, (px[1] + dg) & 255, (px[2] + dg + (b2 & 15) - 8) & 255,
                      px[3])
            else:
                run = b & 63
        index[(px[0] * 3 + px[1] * 5 + px[2] * 7 + px[3] * 11) % 64] = px
        out += bytes(px)
    assert data[pos:] == b"\0\0\0\0\0\0\0\1", "missing end marker"
    return width, height, bytes(out)


class QoiEncoderTest(unittest.TestCase):
    def test_round_trip_of_every_kind_of_run_and_step(self):
        rng = random.Random(7)
        pixels = bytearray()
        pixels += bytes([0, 0, 0, 0]) * 130  # a run longer than one chunk
        pixels += bytes([10, 20, 30, 255, 11, 19, 31, 255, 30, 20, 10, 255])  # small and luma steps
        pixels += bytes([10, 20, 30, 255])  # an index hit
        for _ in range(500):  # noise with alpha changes
            pixels += bytes([rng.randrange(256), rng.randrange(256), rng.randrange(256), rng.choice([0, 128, 255])])
        pixels += bytes([200, 100, 50, 255]) * 62  # a run of exactly one chunk at the end
        count = len(pixels) // 4
        width, height = 37, count // 37
        pixels = pixels[: width * height * 4]
        with tempfile.TemporaryDirectory() as temp:
            encoder = pipeline.ensure_encoder(Path(temp))
            encoded = subprocess.run([str(encoder), str(width), str(height)], input=bytes(pixels),
                                     capture_output=True, check=True).stdout
        w, h, decoded = qoi_decode(encoded)
        self.assertEqual((w, h), (width, height))
        self.assertEqual(decoded, bytes(pixels))


def write_family(folder: Path, body: str) -> None:
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "sample.py").write_text(textwrap.dedent(body))


class BuildTest(unittest.TestCase):
    def build(self, family: str, art_files: dict[str, str]):
        temp = tempfile.TemporaryDirectory()
        self.addCleanup(temp.cleanup)
        root = Path(temp.name)
        for name, text in art_files.items():
            (root / "src" / "art" / name).parent.mkdir(parents=True, exist_ok=True)
            (root / "src" / "art" / name).write_text(text)
        write_family(root / "families", family)
        return root, lambda: pipeline.build(root / "src", root / "out" / "assets", 2, root / "families")

    def test_broken_source_names_its_file(self):
        family = """
            from artlib import Sprite, load_svg_body, style as st
            def sprites(art):
                return [Sprite("a", "g", st.doc(10, 10, load_svg_body(art / "shapes" / "bad.svg")))]
        """
        root, run = self.build(family, {"shapes/bad.svg": '<svg xmlns="http://www.w3.org/2000/svg"><path d="M0 0"'})
        with self.assertRaises(pipeline.BuildError) as caught:
            run()
        self.assertIn("bad.svg", str(caught.exception))

    def test_picture_that_does_not_render_names_its_source(self):
        family = """
            from artlib import Sprite
            def sprites(art):
                return [Sprite("a", "g", "<svg><g></svg>", sources=["shapes/broken_cake.svg"])]
        """
        _, run = self.build(family, {})
        with self.assertRaises(pipeline.BuildError) as caught:
            run()
        self.assertIn("broken_cake.svg", str(caught.exception))

    def test_pages_hold_every_picture_without_overlap_and_rebuild_nothing_unchanged(self):
        family = """
            from artlib import Sprite, style as st
            def sprites(art):
                made = []
                for i in range(40):
                    w, h = 20 + i * 7 % 90, 15 + i * 13 % 70
                    made.append(Sprite(f"p/{i}", "g" if i % 3 else "h", st.doc(w, h, '<rect width="5" height="5"/>'),
                                       border=(4, 4, 4, 4)))
                made.append(Sprite("p/huge", "g", st.doc(1200, 900, '<rect width="5" height="5"/>')))
                return made
        """
        root, run = self.build(family, {})
        run()
        index = json.loads((root / "out" / "assets" / "atlas" / "index.json").read_text())
        self.assertEqual(len(index["sprites"]), 41)
        by_page: dict[int, list] = {}
        for path, s in index["sprites"].items():
            page = index["pages"][s["page"]]
            self.assertLessEqual(s["x"] + s["w"], page["width"], path)
            self.assertLessEqual(s["y"] + s["h"], page["height"], path)
            self.assertEqual(s["border"], [8, 8, 8, 8] if path != "p/huge" else [0, 0, 0, 0])
            by_page.setdefault(s["page"], []).append(s)
        for rects in by_page.values():
            for i, a in enumerate(rects):
                for b in rects[i + 1:]:
                    apart = (a["x"] + a["w"] <= b["x"] or b["x"] + b["w"] <= a["x"] or
                             a["y"] + a["h"] <= b["y"] or b["y"] + b["h"] <= a["y"])
                    self.assertTrue(apart, (a, b))
        for page in index["pages"]:
            data = (root / "out" / "assets" / "atlas" / page["file"]).read_bytes()
            self.assertEqual(struct.unpack(">II", data[4:12]), (page["width"], page["height"]))
        pages = sorted((root / "out" / "assets" / "atlas").iterdir())
        stamps = [p.stat().st_mtime_ns for p in pages]
        run()
        self.assertEqual([p.stat().st_mtime_ns for p in pages], stamps)


    def test_empty_margins_are_cut_from_the_page_and_kept_in_the_index(self):
        family = """
            from artlib import Sprite, style as st
            def sprites(art):
                return [
                    Sprite("cut", "g", st.doc(40, 30, '<rect x="5" y="3" width="10" height="20" fill="#f00"/>'), 2,
                           pivot=(0.25, 0.75)),
                    Sprite("full", "g", st.doc(12, 8, '<rect width="12" height="8" fill="#0f0"/>')),
                    Sprite("framed", "g", st.doc(40, 30, '<rect x="5" y="3" width="10" height="20"/>'),
                           border=(2, 2, 2, 2)),
                    Sprite("rounded", "g", st.doc(40, 30, '<rect width="40" height="30" rx="5" fill="#fff"/>'),
                           border=(6, 6, 6, 6)),
                ]
            def files(art):
                shape = st.doc(40, 30, '<rect x="5" y="3" width="10" height="20" fill="#f00"/>')
                return {"icon/cut.png": Sprite("cut", "", shape, 2)}
        """
        root, run = self.build(family, {})
        run()
        # A picture read as a file of its own is written whole, margins and all.
        self.assertEqual(pipeline.png_size(root / "out" / "assets" / "icon" / "cut.png"), (80, 60))
        atlas = root / "out" / "assets" / "atlas"
        index = json.loads((atlas / "index.json").read_text())["sprites"]
        cut = index["cut"]
        left, top, right, bottom = cut["trim"]
        # The whole picture is 80 x 60 page pixels at scale 2; what is kept holds the shape, the rest is cut.
        self.assertEqual((cut["w"] + left + right, cut["h"] + top + bottom), (80, 60))
        self.assertTrue(0 < left <= 10 and 0 < top <= 6 and 0 < right <= 50 and 0 < bottom <= 14, cut["trim"])
        self.assertEqual(cut["pivot"], [0.25, 0.75])  # still a point of the whole picture
        self.assertNotIn("opaque", cut)
        self.assertNotIn("opaqueCentre", cut)  # only a nine-sliced picture has a middle of its own
        self.assertEqual((index["full"]["w"] / index["full"]["scale"], index["full"]["h"] / index["full"]["scale"], index["full"].get("opaque")), (12, 8, True))
        self.assertNotIn("trim", index["full"])
        # A nine-sliced picture keeps its margins, which its borders are measured from.
        self.assertEqual((index["framed"]["w"], index["framed"]["h"]), (80, 60))
        self.assertNotIn("trim", index["framed"])
        self.assertNotIn("opaqueCentre", index["framed"])
        # Rounded corners leave the picture short of opaque, but its middle hides what lies under it.
        self.assertEqual((index["rounded"].get("opaque"), index["rounded"].get("opaqueCentre")), (None, True))
        page = json.loads((atlas / "index.json").read_text())["pages"][cut["page"]]
        width, _, pixels = qoi_decode((atlas / page["file"]).read_bytes())

        def alpha(x, y):
            return pixels[((cut["y"] + y) * width + cut["x"] + x) * 4 + 3]

        # The cut is tight: each edge of what is kept has a drawn pixel, and the red shape is inside.
        w, h = cut["w"], cut["h"]
        self.assertTrue(any(alpha(0, y) for y in range(h)) and any(alpha(w - 1, y) for y in range(h)))
        self.assertTrue(any(alpha(x, 0) for x in range(w)) and any(alpha(x, h - 1) for x in range(w)))
        self.assertEqual(alpha(10 - left + 10, 6 - top + 20), 255)

    def test_coverage_of_a_picture_with_nothing_drawn_keeps_it_whole(self):
        with tempfile.TemporaryDirectory() as temp:
            png = Path(temp) / "empty.png"
            subprocess.run(["convert", "-size", "7x5", "xc:none", f"PNG32:{png}"], check=True)
            self.assertEqual(pipeline.alpha_coverage(png, 7, 5), ((0, 0, 0, 0), False))
            half = Path(temp) / "half.png"
            subprocess.run(["convert", "-size", "6x4", "xc:none", "-fill", "#00f8", "-draw", "rectangle 2,1 3,2",
                            f"PNG32:{half}"], check=True)
            self.assertEqual(pipeline.alpha_coverage(half, 6, 4), ((2, 1, 2, 1), False))


class SkeletonTest(unittest.TestCase):
    def test_faults_that_would_lose_a_limb_are_refused(self):
        good = {"bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
                "slots": [{"name": "arm", "bone": "arm"}],
                "skins": {"default": {"arm": {"arm": {"sprite": "s/arm"}}}},
                "clips": {"wave": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0], [1, 30]]}}}}}
        pipeline.check_skeleton("ok", good, {"ok": good}, {"s/arm"})
        cases = {
            "child before parent": {**good, "bones": [{"name": "arm", "parent": "root"}, {"name": "root"}]},
            "missing sprite": good,
            "unknown bone in clip": {**good, "clips": {"wave": {"duration": 1, "bones": {"leg": {"rotate": [[0, 1]]}}}}},
            "keys out of order": {**good, "clips": {"wave": {"duration": 1,
                                                             "bones": {"arm": {"rotate": [[1, 0], [0, 30]]}}}}},
            "missing base": {**good, "base": "nobody"},
        }
        for name, armature in cases.items():
            sprites = set() if name == "missing sprite" else {"s/arm"}
            with self.subTest(name), self.assertRaises(pipeline.BuildError):
                pipeline.check_skeleton(name, armature, {name: armature}, sprites)

    def test_sampling_is_linear_and_holds_on_step(self):
        keys = [[0, 0, 0], [1, 10, 20, "step"], [2, 30, 40]]
        self.assertEqual(sample(keys, 0.5), [5, 10])
        self.assertEqual(sample(keys, 1.5), [10, 20])
        self.assertEqual(sample(keys, 5), [30, 40])

    def test_pose_turns_children_with_their_parent(self):
        armature = {"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 10},
                              {"name": "hand", "parent": "arm", "y": 5}],
                    "slots": [{"name": "hand", "bone": "hand", "attachment": "hand"}],
                    "skins": {"default": {"hand": {"hand": {"sprite": "s"}}}},
                    "clips": {"lift": {"duration": 1, "bones": {"arm": {"rotate": [[0, 0], [1, 90]]}}}}}
        svg = pose_svg(armature, "lift", 1.0, {"s": ("s.png", 4, 4, (0.5, 0.5))})
        self.assertIn("translate(0.00 -10.00) rotate(-90.00)", svg)
        self.assertIn("translate(0.00 -5.00)", svg)


class FamiliesTest(unittest.TestCase):
    """Builds the real pictures once and checks the names the game looks up."""

    @classmethod
    def setUpClass(cls):
        cls.temp = tempfile.TemporaryDirectory()
        out = Path(cls.temp.name) / "assets"
        pipeline.build(REPO / "assets", out, 6)
        cls.index = json.loads((out / "atlas" / "index.json").read_text())["sprites"]
        cls.skeletons = {p.stem: json.loads(p.read_text()) for p in (out / "skeleton").glob("*.json")}

    @classmethod
    def tearDownClass(cls):
        cls.temp.cleanup()

    def test_every_dish_has_every_picture(self):
        roster = (REPO / "docs" / "roster.md").read_text()
        normal = roster.split("## Normal dishes")[1].split("##")[0]
        special = roster.split("## Special dishes")[1].split("##")[0]
        for table, top in ((normal, 12), (special, 5)):
            icons = [row.split("|")[2].strip() for row in table.splitlines() if row.startswith("| ")
                     and row.split("|")[1].strip().isdigit()]
            self.assertTrue(icons)
            for icon in icons:
                for n in range(top + 1):
                    self.assertIn(f"texture/home/build_dish/dish/{icon}/{icon}{n}", self.index)
                self.assertIn(f"texture/home/build_dish/dish_handbook/{icon}", self.index)

    def test_guests_have_their_clips_pictures_and_heads(self):
        clips = ["walk", "angry_walk", "happy_walk", "angry_normal", "happy", "sit_stop", "sit", "walk_stop", "eat"]
        person = self.skeletons["person"]
        for gid in range(2000, 2012):
            name = next(n for n in self.skeletons if n.startswith(f"{gid}_"))
            armature = self.skeletons[name]
            self.assertEqual(armature["base"], "person")
            self.assertEqual(armature["clipPrefix"], f"{gid}_")
            for clip in clips:
                self.assertIn(clip, person["clips"])
            for clip in ("walk", "angry_walk", "happy_walk"):
                self.assertTrue(person["clips"][clip]["loop"])
            self.assertIn(f"texture/home/person/guest/{gid}", self.index)
            self.assertIn(f"texture/home/person/person_head/{gid}", self.index)
        self.assertIn("texture/home/person/person_head/9999", self.index)
        self.assertEqual(set(self.skeletons["1000_waiter"]["clips"]), {"order2", "order3", "serve1", "serve2"})
        self.assertEqual(set(self.skeletons["cook"]["clips"]), {"Brush-oil", "extra-hot", "bake"})
        self.assertIn("sad", self.skeletons["merchant"]["clips"])
        self.assertEqual(self.skeletons["boss"]["clipPrefix"], "2000_")

    def test_nine_slice_insets_leave_a_middle(self):
        for path, s in self.index.items():
            left, top, right, bottom = s["border"]
            with self.subTest(path):
                self.assertLess(left + right, s["w"])
                self.assertLess(top + bottom, s["h"])

    def test_fixed_names_exist(self):
        names = ([f"texture/home/bank/diamond/diamond{i}" for i in range(5)] +
                 [f"texture/home/store_scene/store_scene_item/{k}_{n}" for k in ("scene", "scene_set", "tables")
                  for n in range(1, 7)] +
                 [f"texture/home/chair/tables{n}" for n in range(1, 7)] +
                 ["texture/home/store_scene/store_scene_item/lock", "texture/home/gift_box/box",
                  "texture/home/gift_box/body", "texture/home/gift_box/lid"] +
                 [f"texture/home/achievement/task/{n}" for n in ("hand", "order_tag", "icon_shop", "icon_search",
                                                                 "icon_calculator", "scene_tag", "icon_tables")] +
                 [f"texture/home/build_dish/tile/merge/{n}" for n in ("lock", "can_unlock", "click_once", "unlock")] +
                 [f"texture/home/build_dish/tile/conveyor/{n}" for n in ("lock", "can_unlock_pending", "can_unlock",
                                                                         "unlock")] +
                 [f"texture/home/build_dish/build_dish/{n}" for n in ("below_buttom_greens", "below_buttom_explore",
                                                                      "below_buttom_greens_lock")])
        for name in names:
            self.assertIn(name, self.index)

    def test_every_picture_named_in_code_and_templates_is_drawn(self):
        # Paths built from a prefix (ending in "/" or filled in later) must at least start some picture.
        literal = re.compile(r'"(texture/[^"{}]*)"')
        for root in ("src", "assets/prefab", "assets/scenes"):
            for source in sorted((REPO / root).rglob("*")):
                if source.suffix not in (".cpp", ".h", ".xml", ".json"):
                    continue
                for path in literal.findall(source.read_text(errors="replace")):
                    with self.subTest(path=path, source=str(source.relative_to(REPO))):
                        if path in self.index:
                            continue
                        self.assertTrue(any(name.startswith(path) for name in self.index),
                                        f"{path} is asked for by {source.name} but never drawn")
        for clip in [f"{n}-{n + 1}" for n in range(1, 6)] + ["default"]:
            self.assertIn(clip, self.skeletons["table_upgrade"]["clips"])
            self.assertIn(clip, self.skeletons["store_scene_change"]["clips"])
        self.assertEqual(set(self.skeletons["gift_box"]["clips"]), {"in", "open", "open1", "opend"})
        self.assertEqual([self.skeletons["open_scene"]["clips"][str(n)]["duration"] for n in range(1, 7)],
                         [5, 5, 2.5, 5, 4, 1])


if __name__ == "__main__":
    unittest.main()
