"""Tests of the language merge and of the table check: the real data passes, and each kind of fault is caught
and named where it is."""
import importlib.util
import json
import shutil
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]


def load_module(path: Path, name: str):
    loader_spec = importlib.util.spec_from_file_location(name, path)
    module = importlib.util.module_from_spec(loader_spec)
    loader_spec.loader.exec_module(module)
    return module


language = load_module(ROOT / "tools" / "assets" / "steps" / "s20_language.py", "s20_language")
check_tables = load_module(ROOT / "tools" / "content" / "check_tables.py", "check_tables")


def texts(**overrides):
    base = {"zh_CN": "第{0}桌", "zh_TW": "第{0}桌", "en": "Table {0}", "jp": "{0}番", "ko": "{0}번"}
    base.update(overrides)
    return base


class LanguageMergeTest(unittest.TestCase):
    def setUp(self):
        self.work = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.work)
        self.dir = self.work / "src" / "text"
        self.dir.mkdir(parents=True)

    def write(self, name, content):
        (self.dir / name).write_text(content if isinstance(content, str) else json.dumps(content), encoding="utf-8")

    def test_merges_sources_into_the_built_table(self):
        self.write("a.json", {"table": texts()})
        self.write("b.json", {"braces": texts(zh_CN="{{x}} {0}", en="{{literal}} {0}")})
        out = self.work / "out"
        language.run(self.work / "src", out, 1)
        built = json.loads((out / "config" / "language.json").read_text(encoding="utf-8"))
        self.assertEqual(sorted(built), ["braces", "table"])
        self.assertEqual(list(built["table"]), list(language.LANGUAGES))
        self.assertEqual(built["braces"]["en"], "{{literal}} {0}")
        (self.dir / "b.json").unlink()  # a removed source rebuilds the table even though nothing is newer
        language.run(self.work / "src", out, 1)
        self.assertEqual(list(json.loads((out / "config" / "language.json").read_text(encoding="utf-8"))), ["table"])

    def test_faults_name_file_and_key(self):
        cases = [
            ("duplicate over files", {"a.json": {"k": texts()}, "b.json": {"k": texts()}},
             "b.json: key 'k' is already"),
            ("duplicate in a file", {"a.json": '{"k": %s, "k": %s}' % (json.dumps(texts()), json.dumps(texts()))},
             "a.json: key 'k' appears twice"),
            ("missing language", {"a.json": {"k": {x: y for x, y in texts().items() if x != "ko"}}},
             "a.json: key 'k' has no text in 'ko'"),
            ("empty text", {"a.json": {"k": texts(jp=" ")}}, "key 'k' has no text in 'jp'"),
            ("unknown language", {"a.json": {"k": texts(fr="Table {0}")}}, "unknown languages ['fr']"),
            ("placeholder differs", {"a.json": {"k": texts(en="Table {1}")}}, "placeholders ['{1}'] in 'en' differ"),
            ("placeholder missing", {"a.json": {"k": texts(ko="탁자")}}, "placeholders [] in 'ko' differ"),
            ("marker differs", {"a.json": {"k": texts(zh_CN="[$1]{0}", zh_TW="[$1]{0}", en="{0}", jp="[$1]{0}",
                                                     ko="[$1]{0}")}}, "in 'en' differ"),
            ("malformed brace", {"a.json": {"k": texts(en="Table {x}")}}, "in 'en': malformed placeholder"),
            ("lone brace", {"a.json": {"k": texts(en="Table {0}}")}}, "in 'en': lone closing brace"),
            ("broken json", {"a.json": "{"}, "a.json: not valid JSON"),
        ]
        for name, files, expected in cases:
            with self.subTest(name):
                for old in self.dir.glob("*.json"):
                    old.unlink()
                for file_name, content in files.items():
                    self.write(file_name, content)
                with self.assertRaises(language.TextError) as caught:
                    language.load_sources(self.dir)
                self.assertIn(expected, str(caught.exception))
                problems = []
                language.load_sources(self.dir, problems)
                self.assertTrue(any(expected in p for p in problems), problems)


class TableCheckTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.work = Path(tempfile.mkdtemp())
        cls.assets = cls.work / "assets"
        for part in ("config", "text", "standin", "art", "FakeData"):
            shutil.copytree(ROOT / "assets" / part, cls.assets / part)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.work)

    def errors(self):
        return check_tables.Checker(self.assets / "config", self.assets / "text", self.assets / "standin").run()

    def test_the_real_tables_agree(self):
        self.assertEqual(self.errors(), [])

    def test_each_fault_is_named_where_it_is(self):
        cases = [
            ("dangling dish id", "config/task.json", lambda d: d[0]["condition"].update(id=77),
             "task, id=201, condition.id: dish 77 does not exist"),
            ("dangling guest", "config/store_scene.json", lambda d: d[0]["appearGuest"].append(2042),
             "store_scene, sceneId=1, appearGuest: guest 2042 does not exist"),
            ("list too short", "config/normal_dish.json", lambda d: d[3]["capacity"].pop(),
             "normal_dish, id=3, capacity: has 11 entries, needs 12"),
            ("study lists", "config/dish_study.json", lambda d: d[2]["upNumber"].pop(),
             "dish_study, dishId=2, upNumber: needs exactly one entry more than needCoin"),
            ("missing text", "text/dishes.json", lambda d: d.pop("material_5_desc"),
             "material, id=5, description: text 'material_5_desc' is missing"),
            ("placeholder differs", "text/guests.json", lambda d: d["special_guest_word_2003"].update(en="Soon!"),
             "guests.json: key 'special_guest_word_2003': placeholders [] in 'en' differ"),
            ("formula nothing yields", "config/explore_area.json",
             lambda d: [a["formulaIdList"].remove(6) for a in d if 6 in a["formulaIdList"]],
             "formula, id=6, -: nothing yields this formula"),
            ("material nothing yields", "config/material.json",
             lambda d: d.append(dict(d[0], id=13)), "material, id=13, -: nothing yields this material"),
            ("first tutorial tile", "config/merge_tile.json", lambda d: d[0].update(unlockCoin=0),
             "merge_tile, id=0, unlockLevel: tile 0 must be bought with coins from level 2"),
            ("experience-only key", "config/task.json", lambda d: next(t for t in d if t["condition"]["key"] == 11)
             .update(type=2), "only advances in experience goals"),
            ("reward kind", "config/task.json",
             lambda d: d[1]["rewardList"].append({"type": 9, "id": 2, "number": 1, "level": 0, "validityTimeMs": 0}),
             "task, id=202, rewardList: item type 9 cannot be given here"),
            ("banner placements", "config/game_ad_setting.json",
             lambda d: d["bannerAdIdShowCtrl"].pop("subsidy_banner"),
             "game_ad_setting, -, bannerAdIdShowCtrl: misses ['subsidy_banner']"),
            ("deal payment", "config/shop_item.json", lambda d: d[4]["need"][1].update(id=d[4]["need"][0]["id"]),
             "shop_item, id=5, need: must be one coin entry, or one or two different board dishes"),
            ("chain order", "config/main_achievement.json", lambda d: d.insert(2, d.pop(1)),
             "rows must stand in chain order"),
            ("picture name", "config/drink.json", lambda d: d[0].update(icon="soymilk"),
             "drink, id=10, icon: 'soymilk' differs from the roster's 'doujiang'"),
            ("missing picture", "config/material.json", lambda d: d[1].update(icon="porkbelly"),
             "material, id=2, icon: no picture art/goods/porkbelly.svg"),
            ("developer save from the future", "FakeData/20/Service/time_filter.json",
             lambda d: d.update(curLogoutTime=4102444800000),
             "FakeData/20/Service/time_filter.json, -, curLogoutTime: lies in the future"),
            ("developer save's level", "FakeData/20/Service/user.json", lambda d: d.update(level=19),
             "FakeData/20/Service/user.json, -, level: is 19, the folder promises 20"),
            ("first-charge bag", "standin/products.json", lambda d: d[0].update(canBuyTime=-1),
             "standin/products, id=1, itemConfig: the first-charge bag is gift bag 10, once"),
        ]
        for name, file_name, mutate, expected in cases:
            with self.subTest(name):
                path = self.assets / file_name
                original = path.read_text(encoding="utf-8")
                data = json.loads(original)
                mutate(data)
                path.write_text(json.dumps(data, ensure_ascii=False), encoding="utf-8")
                try:
                    errors = self.errors()
                finally:
                    path.write_text(original, encoding="utf-8")
                self.assertTrue(any(expected in e for e in errors), f"{expected!r} not in {errors}")


if __name__ == "__main__":
    unittest.main()
