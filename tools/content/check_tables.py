#!/usr/bin/env python3
"""Checks the game's tables, texts and stand-in data against each other and against the rules the code relies on.

Every problem is reported as "table, row, field: what is wrong", and the script exits with 1 when there is one.
It reads the sources (assets/config, assets/text, assets/standin), so it needs no build.
"""
import argparse
import importlib.util
import json
import re
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

COIN, DIAMOND, DISH_IN_TILE, DISH_IN_INVENTORY, MATERIAL, FORMULA, DRINK, UNLOCK_DISH = 0, 1, 2, 3, 5, 6, 7, 8
SCENE, GUEST, FUNCTION, GIFT_BAG, BUFF, PROP = 9, 10, 11, 20, 21, 22
ITEM_TYPES = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 20, 21, 22}
# kinds a reward of a table may carry: a dish on a tile is lost without a free tile, the rest cannot be granted
REWARD_TYPES = {COIN, DIAMOND, DISH_IN_INVENTORY, MATERIAL, FORMULA, UNLOCK_DISH, GIFT_BAG, BUFF, PROP}
TIMED_PROPS = {1, 2, 3, 4, 5, 6}
PERMANENT_PROPS = {101, 102, 103, 104, 105, 106}
EXPERIENCE, NORMAL_GOAL = 1, 2
KEY_CATEGORY = {0: 1, 1: 1, 2: 1, 3: 1, 4: 1, 5: 1, 6: 2, 7: 3, 8: 4, 9: 4, 10: 5, 11: 6}
EXPERIENCE_ONLY_KEYS = {4, 5, 10, 11}
TASK_ICONS = {"hand", "order_tag", "icon_shop", "icon_search", "icon_calculator", "scene_tag", "icon_tables"}
GUEST_IDS = set(range(2000, 2012))
BANNERS = {"offline_earning_banner", "subsidy_banner", "guest_first_banner", "user_level_up_banner",
           "unlock_new_guest_banner", "guest_appoint_banner", "level_two_build_banner", "one_click_merge_banner",
           "free_level_up_banner", "dish_detail_banner", "normal_dish_level_up_banner", "special_dish_level_up_banner"}
REPLACEABLE = ("config/language", "config/game_ad_setting", "config/prop", "config/mall_prop_page")
TABLES = ("normal_dish", "special_dish", "drink", "merge_tile", "conveyor_tile", "store_scene", "material", "formula",
          "user_level", "shop_item", "explore_area", "guest", "special_guest_appoint", "bank_exchange_coin",
          "bank_Diamond", "mysterious_box", "dish_study", "main_achievement", "task", "branch_achievement",
          "boss_dialogue", "mora", "table_info", "table_unlock", "prop", "game_ad_setting", "mall_prop_page", "praise",
          "version")
# texts the code asks for by name, with the placeholders each must hold
NAMED_TEXTS = {
    "ad_play_fail": [], "had_bought": [], "can_not_bought": [], "buy_fail": [], "common_confirm": [],
    "common_get": [], "common_obtain": [], "common_free": [], "common_double": [], "common_coin_not_enough": [],
    "common_diamond_not_enough": [], "build_dish_tile_for_normal_not_enough": [],
    "build_dish_tile_for_special_not_enough": [], "build_dish_repeated_special_dish": [], "dish_build": [],
    "dish_detail_btn_fill": ["{0}"], "dish_detail_tip_produce_cost": ["{0}", "{1}"], "dish_detail_upgrade": [],
    "dish_detail_finished": [], "sell_dish_desc": ["{0}"], "home_tip_level_to_unlock": ["{0}"],
    "home_tip_unlock_conveyor": ["{0}"], "level_two_build_already_effect": [], "btn_ad_fill_material": [],
    "btn_diamond_fill_material": ["{0}"], "btn_diamond_double_gain": ["{0}"], "btn_diamond_get": ["{0}"],
    "btn_diamond_refresh": ["{0}"], "btn_diamond_unlock_column": ["{0}"], "shop_refresh_after_time": ["{0}"],
    "shop_tip_confirm_buy_item": ["{0}", "{2}"], "shop_tip_confirm_sell_one": ["{0}", "{2}"],
    "shop_tip_confirm_sell_two": ["{0}", "{1}", "{2}"], "shop_tip_confirm_diamond_unlock_column": ["{0}"],
    "bank_coin": [], "bank_diamond": [], "task_btn_go": [], "task_btn_detail": [], "business_level_max": [],
    "explore_can_only_speed_up_once": [], "person_info_version": ["{0}"], "reset_data_success": [],
    "reset_data_fail": [], "invalid_redeem_code": [], "redeem_code_expire": [],
    "redeem_code_usable_count_reach_limit": [], "guest_handbook_unlock_sence": ["{0}"],
    "drink_unlock_level": ["{0}"], "special_guest_appoint": ["{0}"], "special_guest_time_later": [],
    "special_guest_time_tomorrow": [], "unlock_guest_name": ["{0}"], "unlock_guest_btn_next": [],
    "guest_first_tip_satisfy_number": ["{0}"], "guest_first_tip_satisfy_auto": ["{0}"],
    "guest_first_tip_satisfy_guest": ["{0}"], "offline_earning_tip_content": ["{0}"],
    "drink_stock_title": ["{0}"], "drink_goods_in": ["{0}"], "drink_not_unlock": [], "drink_mora_turns": ["{0}"],
    "drink_mora_win": [], "drink_mora_cut_down_price": ["{0}"], "drink_mora_fail": [],
    "table_info_number": ["{0}"], "table_info_last_level_bought": [], "table_info_lift_income": ["{0}"],
    "table_info_unlock_level": ["{0}"],
    "tutorial_0_tip_1": [], "tutorial_0_tip_2": [], "tutorial_0_tip_3": [], "tutorial_0_tip_5": [],
    "tutorial_0_tip_6": [], "tutorial_3_tip_old_1": [], "tutorial_3_tip_old_2": [], "tutorial_4_tip_1": ["{0}"],
    "tutorial_4_tip_2": [], "tutorial_4_tip_3": [], "tutorial_5_tip_1_old": [], "tutorial_5_tip_3": [],
    "tutorial_5_tip_4": [], "tutorial_7_tip_1": [], "tutorial_7_tip_2": [], "tutorial_7_tip_3": [],
    "tutorial_7_tip_4": [], "tutorial_7_tip_5": [], "tutorial_7_tip_6": [], "tutorial_10_tip_1": [],
    "tutorial_10_tip_2": [], "tutorial_10_tip_4": [], "tutorial_10_tip_5": [], "tutorial_10_tip_7": [],
    "tutorial_10_tip_8": [], "tutorial_10_tip_9": [], "tutorial_15_tip_1": [], "tutorial_15_tip_2": [],
}
WAITER_TEXTS = [f"waiter_dialogue_{n}" for n in (1, 2, 4, 5, 6)] + [f"waiter_dialogue_taste_{n}" for n in range(1, 6)]


class Checker:
    def __init__(self, config: Path, text: Path, standin: Path):
        self.config, self.text, self.standin = config, text, standin
        self.errors = []
        self.t = {}
        self.language = {}

    # ---------------------------------------------------------------- reporting and loading
    def fail(self, table, row, field, message):
        self.errors.append(f"{table}, {row}, {field}: {message}")

    def load(self):
        for name in TABLES:
            path = self.config / f"{name}.json"
            if not path.exists():
                self.fail(name, "-", "-", f"the table is missing ({path.name})")
                continue
            try:
                self.t[name] = json.loads(path.read_text(encoding="utf-8"))
            except json.JSONDecodeError as error:
                self.fail(name, "-", "-", f"not valid JSON: {error}")
        step = ROOT / "tools" / "assets" / "steps" / "s20_language.py"
        loader_spec = importlib.util.spec_from_file_location("s20_language", step)
        module = importlib.util.module_from_spec(loader_spec)
        loader_spec.loader.exec_module(module)
        self.placeholders = module.placeholders
        problems = []
        self.language = module.load_sources(self.text, problems)
        for problem in problems:
            self.fail("language", "-", "-", problem)
        return len(self.t) == len(TABLES)

    def rows(self, name):
        value = self.t.get(name, [])
        return value if isinstance(value, list) else []

    def need_fields(self, table, row_name, row, fields):
        ok = True
        for field, kind in fields.items():
            if field not in row:
                self.fail(table, row_name, field, "missing")
                ok = False
            elif not isinstance(row[field], kind) or (kind is int and isinstance(row[field], bool)):
                self.fail(table, row_name, field, f"should be {kind.__name__}, is {type(row[field]).__name__}")
                ok = False
        return ok

    def text_key(self, table, row, field, key, placeholders=None, allowed=None):
        if not isinstance(key, str) or not key:
            self.fail(table, row, field, "no text key")
            return
        if key not in self.language:
            self.fail(table, row, field, f"text '{key}' is missing from the language table")
            return
        found = self.placeholders(self.language[key]["zh_CN"])
        if placeholders is not None and sorted(set(found)) != sorted(placeholders):
            self.fail(table, row, field, f"text '{key}' has placeholders {found}, expected {placeholders}")
        if allowed is not None and not set(found) <= set(allowed):
            self.fail(table, row, field, f"text '{key}' has placeholders {found}; the code fills only {allowed}")

    # ---------------------------------------------------------------- items
    def check_item(self, table, row, field, item, allowed=REWARD_TYPES):
        if not isinstance(item, dict) or not isinstance(item.get("type"), int):
            self.fail(table, row, field, f"not an item: {item}")
            return
        kind, ident, number = item.get("type"), item.get("id", 0), item.get("number", 0)
        if kind not in ITEM_TYPES:
            self.fail(table, row, field, f"unknown item type {kind}")
            return
        if kind not in allowed:
            self.fail(table, row, field, f"item type {kind} cannot be given here")
        if kind in (COIN, DIAMOND, DISH_IN_INVENTORY, MATERIAL, FORMULA, PROP, GIFT_BAG) and number <= 0:
            self.fail(table, row, field, f"item {kind}/{ident} has number {number}")
        if kind in (DISH_IN_TILE, DISH_IN_INVENTORY, UNLOCK_DISH) and ident not in self.dishes:
            self.fail(table, row, field, f"dish {ident} does not exist")
        if kind == DISH_IN_TILE and ident in self.dishes:
            top = 12 if self.dishes[ident]["type"] == 1 else 10
            if not 1 <= item.get("level", 0) <= top:
                self.fail(table, row, field, f"dish {ident} level {item.get('level')} outside 1..{top}")
        if kind == MATERIAL and ident not in self.materials:
            self.fail(table, row, field, f"material {ident} does not exist")
        if kind == FORMULA and ident not in self.formulas:
            self.fail(table, row, field, f"formula {ident} does not exist")
        if kind == PROP and ident not in self.props:
            self.fail(table, row, field, f"prop {ident} does not exist")
        if kind == DRINK and ident not in self.drinks:
            self.fail(table, row, field, f"drink {ident} does not exist")
        if kind == BUFF and (ident not in TIMED_PROPS | PERMANENT_PROPS or item.get("validityTimeMs", 0) == 0):
            self.fail(table, row, field, f"boost {ident} needs a known kind and a validity")
        if kind == GIFT_BAG:
            inner = item.get("itemList")
            if not isinstance(inner, list) or not inner:
                self.fail(table, row, field, "a gift bag needs a non-empty itemList")
            else:
                for sub in inner:
                    self.check_item(table, row, field + ".itemList", sub, allowed)

    def check_rewards(self, table, row, rewards, claimable=True):
        if not isinstance(rewards, list):
            self.fail(table, row, "rewardList", "should be a list")
            return
        if claimable and not rewards:
            self.fail(table, row, "rewardList", "a claimable goal needs a reward")
        if rewards and rewards[0].get("type") not in (COIN, DIAMOND):
            self.fail(table, row, "rewardList", "the first reward must be coins or diamonds (it is the one shown)")
        for item in rewards:
            self.check_item(table, row, "rewardList", item)
            self.yielded_items.append(item)

    # ---------------------------------------------------------------- the checks
    def check_roster(self):
        """Pictures are drawn from the roster page: every dish, material and drink has its row there."""
        path = self.config.parents[1] / "docs" / "roster.md"
        if not path.exists():
            path = ROOT / "docs" / "roster.md"
        roster = read_roster(path)
        for table in ROSTER_SECTIONS.values():
            drawn = roster.get(table, {})
            for row in self.rows(table):
                icon = drawn.get(row.get("id"))
                if icon is None:
                    self.fail(table, f"id={row.get('id')}", "icon", "has no row on the roster page, so no picture")
                elif icon != row.get("icon"):
                    self.fail(table, f"id={row.get('id')}", "icon", f"'{row.get('icon')}' differs from the roster's "
                                                                    f"'{icon}'")

    def check_pictures(self):
        """Every dish, material and drink has its drawing among the art sources."""
        art = self.config.parent / "art"
        if not art.is_dir():
            art = ROOT / "assets" / "art"
        if not art.is_dir():
            return
        for table, folder in (("normal_dish", "dishes"), ("special_dish", "dishes"), ("material", "goods"),
                              ("drink", "goods")):
            for row in self.rows(table):
                if not (art / folder / f"{row.get('icon')}.svg").is_file():
                    self.fail(table, f"id={row.get('id')}", "icon", f"no picture art/{folder}/{row.get('icon')}.svg")

    def run(self):
        if not self.load():
            return self.errors
        self.yielded_items = []
        self.check_dishes()
        self.check_tiles()
        self.check_levels()
        self.check_materials_and_formulas()
        self.check_study()
        self.check_areas()
        self.check_scenes_and_tables()
        self.check_guests_and_dialogue()
        self.check_drinks()
        self.check_shop()
        self.check_props_and_mall()
        self.check_bank_and_boxes()
        self.check_achievements()
        self.check_ads_and_versions()
        self.check_named_texts()
        self.check_standin()
        self.check_yields()
        self.check_roster()
        self.check_pictures()
        self.check_developer_set()
        return self.errors

    def check_dishes(self):
        self.dishes = {}
        self.materials = {r.get("id"): r for r in self.rows("material")}
        self.formulas = {r.get("id"): r for r in self.rows("formula")}
        self.props = {r.get("id"): r for r in self.rows("prop")}
        self.drinks = {r.get("id"): r for r in self.rows("drink")}
        fields = {"id": int, "type": int, "icon": str, "name": str, "unlockLevel": int, "buildCoin": int,
                  "productSellCoin": int, "buildTime": int, "prodTime": list, "capacity": list, "kind": int,
                  "description": str, "formulaId": int, "formulaNumber": int, "buildNeedMaterial": list,
                  "levelUpNeedMaterialList": list}
        for table, dish_type, top in (("normal_dish", 1, 12), ("special_dish", 2, 10)):
            for row in self.rows(table):
                name = f"id={row.get('id')}"
                if not self.need_fields(table, name, row, fields):
                    continue
                if row["id"] in self.dishes:
                    self.fail(table, name, "id", "dish ids must be unique over both dish tables")
                self.dishes[row["id"]] = row
                if row["type"] != dish_type:
                    self.fail(table, name, "type", f"should be {dish_type}")
                for field in ("prodTime", "capacity"):
                    values = row[field]
                    if len(values) != top:
                        self.fail(table, name, field, f"has {len(values)} entries, needs {top}")
                    if any(not isinstance(v, int) or v <= 0 for v in values):
                        self.fail(table, name, field, "every entry must be a positive whole number")
                prod = row["prodTime"]
                if any(b >= a for a, b in zip(prod, prod[1:])):
                    self.fail(table, name, "prodTime", "a higher level must produce faster")
                if any(b < a for a, b in zip(row["capacity"], row["capacity"][1:])):
                    self.fail(table, name, "capacity", "a higher level must not hold less")
                if not 1 <= row["kind"] <= 4:
                    self.fail(table, name, "kind", "cuisine kind must be 1 to 4")
                if row["buildCoin"] <= 0 or row["productSellCoin"] <= 0:
                    self.fail(table, name, "buildCoin", "prices must be positive")
                self.text_key(table, name, "name", row["name"], [])
                self.text_key(table, name, "description", row["description"], [])
                by_formula = row["formulaId"] >= 0 and row["formulaNumber"] > 0
                if by_formula:
                    formula = self.formulas.get(row["formulaId"])
                    if not formula:
                        self.fail(table, name, "formulaId", f"formula {row['formulaId']} does not exist")
                    elif formula.get("dishId") != row["id"]:
                        self.fail(table, name, "formulaId", f"formula {row['formulaId']} belongs to dish "
                                                            f"{formula.get('dishId')}")
                if dish_type == 1:
                    if not 0 < row["buildTime"] < 100000:
                        self.fail(table, name, "buildTime", "must lie between 0 and 100000 ms")
                    if row["buildNeedMaterial"] or row["levelUpNeedMaterialList"]:
                        self.fail(table, name, "buildNeedMaterial", "a normal dish needs no materials")
                else:
                    self.check_material_list(table, name, "buildNeedMaterial", row["buildNeedMaterial"], True)
                    ups = row["levelUpNeedMaterialList"]
                    if len(ups) != top - 1:
                        self.fail(table, name, "levelUpNeedMaterialList", f"has {len(ups)} lists, needs {top - 1}")
                    for k, lst in enumerate(ups):
                        self.check_material_list(table, name, f"levelUpNeedMaterialList[{k}]", lst, True)
        normal = sorted(self.rows("normal_dish"), key=lambda r: (r.get("unlockLevel", 0), r.get("id", 0)))
        if not normal or normal[0].get("id") != 0:
            self.fail("normal_dish", "id=0", "unlockLevel", "dish 0 must exist and sort first in the build list")
        elif normal[0]["unlockLevel"] != 1 or normal[0]["formulaId"] >= 0 or normal[0]["buildCoin"] > 2000 \
                or normal[0]["buildTime"] > 5000:
            self.fail("normal_dish", "id=0", "unlockLevel", "dish 0 must unlock at level 1 by level, cost at most "
                                                           "2000 and build within 5 s (first tutorial)")
        # a higher dish earns more than a lower one, at every level
        for a, b in zip(normal, normal[1:]):
            for level in range(12):
                try:
                    rate_a = a["productSellCoin"] / a["prodTime"][level]
                    rate_b = b["productSellCoin"] / b["prodTime"][level]
                except (KeyError, IndexError, ZeroDivisionError):
                    break
                if rate_b <= rate_a:
                    self.fail("normal_dish", f"id={b['id']}", "productSellCoin",
                              f"earns no more per second than dish {a['id']} at level {level + 1}")
                    break
            if b.get("buildCoin", 0) < a.get("buildCoin", 0):
                self.fail("normal_dish", f"id={b['id']}", "buildCoin", f"costs less than dish {a['id']} before it")
        special = sorted(self.rows("special_dish"), key=lambda r: (r.get("unlockLevel", 0), r.get("id", 0)))
        for a, b in zip(special, special[1:]):
            if any(b["productSellCoin"] / pb <= a["productSellCoin"] / pa
                   for pa, pb in zip(a.get("prodTime", []), b.get("prodTime", []))):
                self.fail("special_dish", f"id={b['id']}", "productSellCoin", f"earns no more than dish {a['id']}")
        formula_normals = [r for r in normal if r.get("formulaId", -1) >= 0 and r.get("formulaNumber", 0) > 0]
        if not formula_normals:
            self.fail("normal_dish", "-", "formulaId", "at least one normal dish must unlock by formula")
        else:
            first = formula_normals[0]
            index = normal.index(first)
            after = len(normal) - 1 - index
            if first["unlockLevel"] < 15:
                self.fail("normal_dish", f"id={first['id']}", "unlockLevel",
                          "the first formula dish must sort at level 15 or later (level-15 tutorial)")
            if not 0.15 <= after / len(normal) <= 0.4:
                self.fail("normal_dish", f"id={first['id']}", "unlockLevel",
                          f"{after} of {len(normal)} build buttons follow the first formula dish; about a quarter "
                          "should, so that the tutorial's scroll shows it whole")
        specials = [r for r in self.rows("special_dish") if r.get("formulaId", -1) < 0]
        if not any(r.get("unlockLevel", 99) <= 10 for r in specials):
            self.fail("special_dish", "-", "unlockLevel", "a special dish must unlock by level 10 (level-10 tutorial)")

    def check_material_list(self, table, row, field, lst, nonempty):
        if nonempty and not lst:
            self.fail(table, row, field, "must name at least one material")
        ids = []
        for entry in lst:
            if not isinstance(entry, dict) or entry.get("id") not in self.materials:
                self.fail(table, row, field, f"unknown material {entry}")
                continue
            if entry.get("number", 0) <= 0:
                self.fail(table, row, field, f"material {entry['id']} needs a positive number")
            ids.append(entry["id"])
        if len(ids) != len(set(ids)):
            self.fail(table, row, field, "names a material twice")

    def check_tiles(self):
        board = self.rows("merge_tile")
        if [r.get("id") for r in board] != list(range(18)):
            self.fail("merge_tile", "-", "id", "needs 18 rows with ids 0 to 17 in order")
        by_id = {r.get("id"): r for r in board}
        for row in board:
            name = f"id={row.get('id')}"
            if self.need_fields("merge_tile", name, row, {"id": int, "unlockLevel": int, "unlockCoin": int}):
                if row.get("unlockType", 1) not in (1, 2):
                    self.fail("merge_tile", name, "unlockType", "must be 1 (coins) or 2 (advertisement)")
        tile0 = by_id.get(0, {})
        if tile0.get("unlockType", 1) != 1 or tile0.get("unlockLevel") != 2 or tile0.get("unlockCoin", 0) <= 0:
            self.fail("merge_tile", "id=0", "unlockLevel", "tile 0 must be bought with coins from level 2 "
                                                           "(closed at level 1 in the first tutorial)")
        for i in (1, 2, 3):
            row = by_id.get(i, {})
            if row.get("unlockLevel", 99) > 1 or row.get("unlockCoin", 1) > 0 or row.get("unlockType", 1) != 1:
                self.fail("merge_tile", f"id={i}", "unlockCoin", "tiles 1 to 3 must be open from the start")
        open_at_10 = {i for i, r in by_id.items() if r.get("unlockLevel", 99) <= 10 and r.get("unlockType", 1) == 1}
        if not any({c + 6 * r, c + 1 + 6 * r, c + 6 * (r + 1), c + 1 + 6 * (r + 1)} <= open_at_10
                   for r in range(2) for c in range(5)):
            self.fail("merge_tile", "-", "unlockLevel", "no 2x2 block can be opened by level 10")
        belt = self.rows("conveyor_tile")
        if len(belt) < 6 or [r.get("id") for r in belt] != list(range(len(belt))):
            self.fail("conveyor_tile", "-", "id", "needs at least 6 rows with consecutive ids from 0")
        for a, b in zip(belt, belt[1:]):
            if b.get("unlockLevel", 0) < a.get("unlockLevel", 0):
                self.fail("conveyor_tile", f"id={b.get('id')}", "unlockLevel", "must not fall along the belt")
        for row in belt:
            name = f"id={row.get('id')}"
            if row.get("id") == 0:
                if row.get("unlockLevel", 99) > 1 or row.get("unlockCoin", 1) > 0:
                    self.fail("conveyor_tile", name, "unlockCoin", "belt tile 0 must be free from level 1")
            elif row.get("unlockCoin", 0) <= 0:
                self.fail("conveyor_tile", name, "unlockCoin", "later belt tiles are bought with coins")
            if row.get("id", 0) >= 6 and row.get("unlockLevel", 0) < 10:
                self.fail("conveyor_tile", name, "unlockLevel", "tiles from id 6 open at level 10 or later, so the "
                                                                "belt cannot scroll at level 7")

    def check_levels(self):
        levels = self.rows("user_level")
        if len(levels) < 31:
            self.fail("user_level", "-", "-", f"has {len(levels)} levels, needs at least 31")
        for n, row in enumerate(levels, start=1):
            if self.need_fields("user_level", f"level {n}", row, {"exp": int, "coin": int, "diamond": int}):
                if row["exp"] <= 0:
                    self.fail("user_level", f"level {n}", "exp", "must be positive")
                if row["coin"] < 0 or row["diamond"] < 0:
                    self.fail("user_level", f"level {n}", "coin", "rewards cannot be negative")

    def check_materials_and_formulas(self):
        for row in self.rows("material"):
            name = f"id={row.get('id')}"
            if self.need_fields("material", name, row, {"id": int, "costDiamond": int, "icon": str, "name": str,
                                                          "description": str}):
                if row["costDiamond"] <= 0:
                    self.fail("material", name, "costDiamond", "must be positive")
                self.text_key("material", name, "name", row["name"], [])
                self.text_key("material", name, "description", row["description"], [])
        if len(self.materials) != len(self.rows("material")):
            self.fail("material", "-", "id", "ids must be unique")
        for row in self.rows("formula"):
            name = f"id={row.get('id')}"
            if self.need_fields("formula", name, row, {"id": int, "name": str, "dishId": int, "description": str}):
                dish = self.dishes.get(row["dishId"])
                if not dish:
                    self.fail("formula", name, "dishId", f"dish {row['dishId']} does not exist")
                elif dish.get("formulaId") != row["id"] or dish.get("formulaNumber", 0) <= 0:
                    self.fail("formula", name, "dishId", f"dish {row['dishId']} does not unlock by this formula")
                self.text_key("formula", name, "name", row["name"], [])
                self.text_key("formula", name, "description", row["description"], [])

    def check_study(self):
        study = {}
        for row in self.rows("dish_study"):
            name = f"dishId={row.get('dishId')}"
            if not self.need_fields("dish_study", name, row, {"dishId": int, "upNumber": list, "needCoin": list}):
                continue
            study[row["dishId"]] = row
            if self.dishes.get(row["dishId"], {}).get("type") != 1:
                self.fail("dish_study", name, "dishId", "must name a normal dish")
            if len(row["upNumber"]) != len(row["needCoin"]) + 1 or not row["needCoin"]:
                self.fail("dish_study", name, "upNumber", "needs exactly one entry more than needCoin")
            elif row["upNumber"][0] != 0 or any(b <= a for a, b in zip(row["upNumber"], row["upNumber"][1:])):
                self.fail("dish_study", name, "upNumber", "must start at 0 and rise with every level")
            if any(not isinstance(c, int) or c <= 0 for c in row["needCoin"]):
                self.fail("dish_study", name, "needCoin", "every price must be positive")
        for dish in self.rows("normal_dish"):
            if dish.get("id") not in study:
                self.fail("dish_study", f"dishId={dish.get('id')}", "-", "every normal dish needs a study row")

    def check_areas(self):
        self.areas = self.rows("explore_area")
        ids = [r.get("id") for r in self.areas]
        if len(ids) != len(set(ids)) or 0 not in ids:
            self.fail("explore_area", "-", "id", "ids must be unique and area 0 must exist")
        for row in self.areas:
            name = f"id={row.get('id')}"
            fields = {"id": int, "name": str, "costCoin": int, "costTime": int, "materialIdList": list,
                      "formulaIdList": list, "random": int}
            if not self.need_fields("explore_area", name, row, fields):
                continue
            if not row["materialIdList"]:
                self.fail("explore_area", name, "materialIdList", "must not be empty")
            for m in row["materialIdList"]:
                if m not in self.materials:
                    self.fail("explore_area", name, "materialIdList", f"material {m} does not exist")
            for f in row["formulaIdList"]:
                if f not in self.formulas:
                    self.fail("explore_area", name, "formulaIdList", f"formula {f} does not exist")
            if not 1000 <= row["costTime"] < 86400000:
                self.fail("explore_area", name, "costTime", "must be at least 1 s and under 24 h")
            if row["random"] < 1 or row["costCoin"] < 0:
                self.fail("explore_area", name, "random", "needs at least one draw and a cost of 0 or more")
            self.text_key("explore_area", name, "name", row["name"], [])

    def check_scenes_and_tables(self):
        scenes = self.rows("store_scene")
        if sorted(r.get("sceneId") for r in scenes) != list(range(1, 7)):
            self.fail("store_scene", "-", "sceneId", "needs scenes 1 to 6, each once")
        self.guest_rows = [g for group in self.rows("guest") for g in group.get("guestConfigList", [])]
        guest_ids = {g.get("id") for g in self.guest_rows}
        for row in scenes:
            name = f"sceneId={row.get('sceneId')}"
            fields = {"sceneId": int, "sceneName": str, "unlockGuest": list, "appearGuest": list, "gain": int,
                      "subSceneConfigList": list}
            if not self.need_fields("store_scene", name, row, fields):
                continue
            if sorted(s.get("index") for s in row["subSceneConfigList"]) != [0, 2]:
                self.fail("store_scene", name, "subSceneConfigList", "needs side rooms 0 and 2")
            for s in row["subSceneConfigList"]:
                if s.get("unlockCost", -1) < 0:
                    self.fail("store_scene", name, "subSceneConfigList", f"side room {s.get('index')} cannot be bought")
            if not row["appearGuest"]:
                self.fail("store_scene", name, "appearGuest", "must not be empty")
            for field in ("unlockGuest", "appearGuest"):
                for g in row[field]:
                    if g not in guest_ids:
                        self.fail("store_scene", name, field, f"guest {g} does not exist")
            if row["sceneId"] == 1 and len(row["unlockGuest"]) < 2:
                self.fail("store_scene", name, "unlockGuest", "scene 1 needs two guests for the first tutorial")
            self.text_key("store_scene", name, "sceneName", row["sceneName"], [])
        info = self.rows("table_info")
        if [r.get("level") for r in info] != list(range(1, 7)):
            self.fail("table_info", "-", "level", "needs levels 1 to 6 in order")
        for row in info:
            name = f"level={row.get('level')}"
            for field, suffix in (("name", "_name"), ("description", "_description")):
                expected = f"table_info_{row.get('level')}{suffix}"
                if row.get(field) != expected:
                    self.fail("table_info", name, field, f"the table window reads the key '{expected}'")
                self.text_key("table_info", name, field, expected, [])
        unlock = self.rows("table_unlock")
        if [r.get("tableId") for r in unlock] != list(range(1, 10)):
            self.fail("table_unlock", "-", "tableId", "needs tables 1 to 9 in order")
        for row in unlock:
            name = f"tableId={row.get('tableId')}"
            levels = row.get("tableUnlockList", [])
            if [lv.get("tableLevel") for lv in levels] != list(range(1, 7)):
                self.fail("table_unlock", name, "tableUnlockList", "needs levels 1 to 6 in order")
                continue
            if levels[0].get("unlockLevel") != 1 or levels[0].get("unlockCost") != 0:
                self.fail("table_unlock", name, "tableUnlockList[0]", "level 1 is every table's start")
            for a, b in zip(levels, levels[1:]):
                if b.get("unlockLevel", 0) < a.get("unlockLevel", 0) or \
                        b.get("unlockCost", 0) <= a.get("unlockCost", 0) or b.get("gain", 0) <= a.get("gain", 0):
                    self.fail("table_unlock", name, f"tableUnlockList[{b.get('tableLevel')}]",
                              "level, price and gain must rise with the table level")

    def check_guests_and_dialogue(self):
        ids = [g.get("id") for g in self.guest_rows]
        if sorted(ids) != sorted(GUEST_IDS):
            self.fail("guest", "-", "id", "needs guests 2000 to 2011, each once")
        for group in self.rows("guest"):
            self.text_key("guest", f"position={group.get('position')}", "position", group.get("position"), [])
        for g in self.guest_rows:
            name = f"id={g.get('id')}"
            for field in ("identity", "name", "from", "desc"):
                self.text_key("guest", name, field, g.get(field), [])
            if g.get("name") != f"guest_{g.get('id')}_name":
                self.fail("guest", name, "name", "the appointment window reads 'guest_<id>_name'")
            self.text_key("guest", name, "special_guest_word", f"special_guest_word_{g.get('id')}", ["{0}"])
        for row in self.rows("special_guest_appoint"):
            name = f"id={row.get('id')}"
            if row.get("id") not in GUEST_IDS:
                self.fail("special_guest_appoint", name, "id", "is not a guest")
            for word in row.get("wordList", []):
                self.text_key("special_guest_appoint", name, "wordList", word.get("word"), allowed=["{0}"])
        for row in self.rows("boss_dialogue"):
            name = f"id={row.get('id')}"
            for n in row.get("guestidList", []):
                if n + 1999 not in GUEST_IDS:
                    self.fail("boss_dialogue", name, "guestidList", f"guest number {n} is not a guest (id - 1999)")
            for d in row.get("dishidList", []):
                if d not in self.dishes:
                    self.fail("boss_dialogue", name, "dishidList", f"dish {d} does not exist")
            if not row.get("dialogue"):
                self.fail("boss_dialogue", name, "dialogue", "needs at least one line")
            for key in row.get("dialogue", []):
                self.text_key("boss_dialogue", name, "dialogue", key, allowed=["{0}"])
                if not row.get("dishidList") and key in self.language and "{0}" in self.language[key]["zh_CN"]:
                    self.fail("boss_dialogue", name, "dialogue", f"'{key}' names a dish but the row lists none")
        lines = sum(len(r.get("dialogue", [])) for r in self.rows("boss_dialogue"))
        if lines < 30:
            self.fail("boss_dialogue", "-", "dialogue", f"has {lines} lines, the game wants at least 30")
        mora = self.t.get("mora", {})
        for key in mora.get("userLanguageList", []):
            self.text_key("mora", "userLanguageList", "-", key, [])
        pairs = set()
        for entry in mora.get("businessman", []):
            for status in entry.get("businessmanStatusList", []):
                pairs.add((entry.get("userStatusEnum"), status.get("businessmanStatusEnum")))
                for key in status.get("businessmanLanguageList", []):
                    self.text_key("mora", f"userStatus={entry.get('userStatusEnum')}", "businessmanLanguageList",
                                  key, [])
        missing = {(u, b) for u in (1, 2, 3, 4) for b in (1, 2, 3)} - pairs
        if missing:
            self.fail("mora", "businessman", "-", f"no lines for (result, mood) {sorted(missing)}")

    def check_drinks(self):
        if 13 not in self.drinks:
            self.fail("drink", "id=13", "-", "drink 13 is used by the level-4 tutorial")
        for row in self.rows("drink"):
            name = f"id={row.get('id')}"
            fields = {"id": int, "name": str, "type": int, "unlockLevel": int, "needMoney": int, "cutMoneyPer": int,
                      "price": int, "icon": str, "description": str}
            if self.need_fields("drink", name, row, fields):
                self.text_key("drink", name, "name", row["name"], [])
                self.text_key("drink", name, "description", row["description"], [])
                if row["price"] <= row["needMoney"] or row["needMoney"] <= 0:
                    self.fail("drink", name, "price", "must sell for more than it costs")

    def check_shop(self):
        deals = self.rows("shop_item")
        ids = [r.get("id") for r in deals]
        if len(set(ids)) < 12 or len(set(ids)) != len(ids):
            self.fail("shop_item", "-", "id", "needs at least 12 deals with distinct ids")
        for row in deals:
            name = f"id={row.get('id')}"
            if not self.need_fields("shop_item", name, row, {"id": int, "unlockLeve": int, "target": list,
                                                               "need": list}):
                continue
            if not row["target"] or row["target"][0].get("type") != MATERIAL:
                self.fail("shop_item", name, "target", "the first thing a deal gives must be a material")
            for item in row["target"]:
                self.check_item("shop_item", name, "target", item)
                self.yielded_items.append(item)
            need = row["need"]
            coins = [i for i in need if i.get("type") == COIN]
            dishes = [i for i in need if i.get("type") == DISH_IN_TILE]
            if not ((len(need) == 1 and coins) or (1 <= len(need) <= 2 and len(dishes) == len(need)
                                                   and len({d.get("id") for d in dishes}) == len(dishes)
                                                   and all(d.get("number") == 1 for d in dishes))):
                self.fail("shop_item", name, "need", "must be one coin entry, or one or two different board dishes "
                                                     "with number 1")
            for item in need:
                self.check_item("shop_item", name, "need", item, {COIN, DISH_IN_TILE})

    def check_props_and_mall(self):
        for row in self.rows("prop"):
            name = f"id={row.get('id')}"
            kind, validity = row.get("type"), row.get("validityTimeMs", -1)
            if kind in PERMANENT_PROPS:
                if validity != -1:
                    self.fail("prop", name, "validityTimeMs", "a permanent prop carries -1 or none")
            elif kind in TIMED_PROPS:
                if validity <= 0:
                    self.fail("prop", name, "validityTimeMs", "a timed prop needs a positive validity")
            else:
                self.fail("prop", name, "type", f"unknown prop kind {kind}")
            self.text_key("prop", name, "type", f"prop_{kind}_name", [])
            self.text_key("prop", name, "type", f"prop_{kind}_desc", [])
        kinds = {r.get("type") for r in self.rows("prop")}
        if kinds != TIMED_PROPS | PERMANENT_PROPS:
            self.fail("prop", "-", "type", f"missing prop kinds {sorted((TIMED_PROPS | PERMANENT_PROPS) - kinds)}")
        mall = self.rows("mall_prop_page")
        ids = [r.get("id") for r in mall]
        if len(ids) != len(set(ids)):
            self.fail("mall_prop_page", "-", "id", "product ids must be distinct")
        groups = set()
        for row in mall:
            name = f"id={row.get('id')}"
            item = row.get("itemConfig") or {}
            if item.get("type") not in (PROP, MATERIAL):
                self.fail("mall_prop_page", name, "itemConfig", "the prop page sells only props and materials")
                continue
            self.check_item("mall_prop_page", name, "itemConfig", item, {PROP, MATERIAL})
            self.yielded_items.append(item)
            if item.get("type") == PROP and item.get("id") in self.props:
                kind = self.props[item["id"]]["type"]
                groups.add(0 if kind == 1 else 1 if kind in (2, 3, 4) else 2)
                if kind in (4, 6, 104, 106):
                    self.fail("mall_prop_page", name, "itemConfig", "this boost has no effect in the game; do not "
                                                                    "sell it")
            if row.get("currencyType") not in (0, 1):
                self.fail("mall_prop_page", name, "currencyType", "must be coins (0) or diamonds (1)")
            if row.get("canBuyTime") != -1:
                self.fail("mall_prop_page", name, "canBuyTime", "must be -1 (0 means not for sale)")
            if row.get("realPrice", 0) <= 0 or row.get("category") != 3:
                self.fail("mall_prop_page", name, "realPrice", "needs a positive price and category 3")
            for field in ("title", "description"):
                self.text_key("mall_prop_page", name, field, row.get(field), [])
        if groups != {0, 1, 2}:
            self.fail("mall_prop_page", "-", "itemConfig", f"covers prop groups {sorted(groups)}, needs 0, 1 and 2")

    def check_bank_and_boxes(self):
        exchange = self.rows("bank_exchange_coin")
        if len(exchange) < 6:
            self.fail("bank_exchange_coin", "-", "-", "needs at least 6 rows (the bank window's template)")
        for n, row in enumerate(exchange):
            if row.get("coin", 0) <= 0 or row.get("diamond", 0) <= 0:
                self.fail("bank_exchange_coin", f"row {n}", "coin", "coins and diamonds must be positive")
        for a, b in zip(exchange, exchange[1:]):
            if b.get("coin", 0) / b.get("diamond", 1) < a.get("coin", 0) / a.get("diamond", 1):
                self.fail("bank_exchange_coin", f"row {exchange.index(b)}", "coin", "a bigger exchange must not pay "
                                                                                    "less per diamond")
        offers = self.rows("bank_Diamond")
        if len(offers) < 4 or len({r.get("id") for r in offers}) != len(offers):
            self.fail("bank_Diamond", "-", "id", "needs at least 4 rows with distinct ids")
        for row in offers:
            if row.get("coin", 0) <= 0 or row.get("needPlayTime", -1) < 0:
                self.fail("bank_Diamond", f"id={row.get('id')}", "coin", "needs a positive reward and play time")
        boxes = self.rows("mysterious_box")
        if sorted(r.get("step") for r in boxes) != [1, 2, 3]:
            self.fail("mysterious_box", "-", "step", "needs steps 1 to 3")
        for row in boxes:
            steps = row.get("awardStepList", [])
            if not steps or any(s.get("awardStep") not in (1, 2, 3) for s in steps) or \
                    sum(s.get("awardRate", 0) for s in steps) <= 0 or any(s.get("awardRate", 0) < 0 for s in steps):
                self.fail("mysterious_box", f"step={row.get('step')}", "awardStepList",
                          "award levels 1 to 3 with a positive weight sum")
        praise = self.t.get("praise", {})
        if not all(isinstance(praise.get(f), int) and praise[f] > 0 for f in
                   ("firstLevel", "secondLevel", "firstRewardDiamond", "secondRewardDiamond")) or \
                praise.get("firstLevel", 0) >= praise.get("secondLevel", 0):
            self.fail("praise", "-", "-", "needs two rising levels and two positive rewards")

    def check_goal(self, table, row, goal_type, category, condition, total):
        key, ident, value = condition.get("key"), condition.get("id"), condition.get("value", 0)
        if key not in KEY_CATEGORY:
            self.fail(table, row, "condition.key", f"unknown key {key}")
            return None
        if KEY_CATEGORY[key] != category:
            self.fail(table, row, "category", f"key {key} belongs to category {KEY_CATEGORY[key]}")
        if key in EXPERIENCE_ONLY_KEYS and goal_type != EXPERIENCE:
            self.fail(table, row, "type", f"key {key} only advances in experience goals (type 1)")
        if goal_type not in (EXPERIENCE, NORMAL_GOAL):
            self.fail(table, row, "type", f"unknown goal type {goal_type}")
        if total is None or total <= 0:
            self.fail(table, row, "totalProgress", "must be above 0")
        if key == 11 and ident not in range(1, 10):
            self.fail(table, row, "condition.id", "a table goal names a table from 1 to 9")
        if key == 11 and not 2 <= value <= 6:
            self.fail(table, row, "condition.value", "a table goal names a level from 2 to 6")
        if category == 1 and ident != -1 and ident not in self.dishes:
            self.fail(table, row, "condition.id", f"dish {ident} does not exist")
        if category == 2 and ident != -1 and ident not in GUEST_IDS:
            self.fail(table, row, "condition.id", f"guest {ident} does not exist")
        if key in (0, 5, 10) and value <= 0 and not (key == 0 and ident == -1):
            self.fail(table, row, "condition.value", "this goal needs a level above 0")
        if key in (0, 5) and ident in self.dishes:
            top = 12 if self.dishes[ident]["type"] == 1 else 10
            if value > top:
                self.fail(table, row, "condition.value", f"dish {ident} stops at level {top}")
        if key == 5 and ident == -1 and value > 12:
            self.fail(table, row, "condition.value", "no dish goes above level 12")
        if key == 10 and value > max((len(r.get("needCoin", [])) for r in self.rows("dish_study")), default=0):
            self.fail(table, row, "condition.value", "no study goes that high")
        if key == 4 and total > len(self.dishes):
            self.fail(table, row, "totalProgress", "more dishes than the game has")
        return key

    def check_achievements(self):
        tasks = {}
        for row in self.rows("task"):
            if row.get("id") in tasks:
                self.fail("task", f"id={row.get('id')}", "id", "task ids must be unique")
            tasks[row.get("id")] = row
        mains = self.rows("main_achievement")
        keys_used, categories_used = set(), set()
        if len(mains) != 6:
            self.fail("main_achievement", "-", "-", f"has {len(mains)} rows, needs 6")
        for n, row in enumerate(mains):
            name = f"id={row.get('id')}"
            fields = {"id": int, "preAchievementId": int, "nextAchievementId": int, "title": str, "description": str,
                      "banner": str, "taskIdSquareList": list, "taskNumber": int, "rewardList": list,
                      "unLockSceneId": int}
            if not self.need_fields("main_achievement", name, row, fields):
                continue
            expected_pre = mains[n - 1].get("id") if n else 0
            expected_next = mains[n + 1].get("id") if n + 1 < len(mains) else 0
            if row["preAchievementId"] != expected_pre or row["nextAchievementId"] != expected_next:
                self.fail("main_achievement", name, "preAchievementId", "rows must stand in chain order")
            if row["unLockSceneId"] != n + 1:
                self.fail("main_achievement", name, "unLockSceneId", f"should be scene {n + 1}")
            self.text_key("main_achievement", name, "title", row["title"], [])
            self.text_key("main_achievement", name, "description", row["description"], [])
            listed = [t for chain in row["taskIdSquareList"] for t in chain]
            if n == 0:
                if row["taskNumber"] != 0 or row["preAchievementId"] != 0:
                    self.fail("main_achievement", name, "taskNumber", "the starter has taskNumber 0 and no predecessor")
                continue
            if len(listed) < 5:
                self.fail("main_achievement", name, "taskIdSquareList", "needs at least five tasks")
            if not 1 <= row["taskNumber"] <= len(listed):
                self.fail("main_achievement", name, "taskNumber", f"must lie between 1 and {len(listed)}")
            self.check_rewards("main_achievement", name, row["rewardList"])
            for chain in row["taskIdSquareList"]:
                for k, tid in enumerate(chain):
                    task = tasks.get(tid)
                    if not task:
                        self.fail("main_achievement", name, "taskIdSquareList", f"task {tid} does not exist")
                        continue
                    if task.get("achievementId") != row["id"]:
                        self.fail("task", f"id={tid}", "achievementId", f"is listed by main achievement {row['id']}")
                    if task.get("preTaskId") != (chain[k - 1] if k else 0) or \
                            task.get("nextTaskId") != (chain[k + 1] if k + 1 < len(chain) else 0):
                        self.fail("task", f"id={tid}", "preTaskId", "does not match its chain")
        listed_all = {t for row in mains for chain in row.get("taskIdSquareList", []) for t in chain}
        for tid, task in tasks.items():
            name = f"id={tid}"
            if tid not in listed_all:
                self.fail("task", name, "id", "no main achievement lists this task")
            if task.get("icon") not in TASK_ICONS:
                self.fail("task", name, "icon", f"unknown task icon '{task.get('icon')}'")
            self.text_key("task", name, "description", task.get("description"), [])
            key = self.check_goal("task", name, task.get("type"), task.get("category"), task.get("condition", {}),
                                  task.get("totalProgress"))
            keys_used.add(key)
            categories_used.add(task.get("category"))
            self.check_rewards("task", name, task.get("rewardList"))
        branch_ids = set()
        links = 0
        for c, chain in enumerate(self.rows("branch_achievement")):
            for k, link in enumerate(chain):
                links += 1
                name = f"chain {c}, id={link.get('id')}"
                if link.get("id") in branch_ids:
                    self.fail("branch_achievement", name, "id", "ids must be unique")
                branch_ids.add(link.get("id"))
                if link.get("preAchievementId") != (chain[k - 1].get("id") if k else 0) or \
                        link.get("nextAchievementId") != (chain[k + 1].get("id") if k + 1 < len(chain) else 0):
                    self.fail("branch_achievement", name, "preAchievementId", "links must stand in chain order")
                if link.get("icon") not in TASK_ICONS:
                    self.fail("branch_achievement", name, "icon", f"unknown icon '{link.get('icon')}'")
                self.text_key("branch_achievement", name, "title", link.get("title"), [])
                self.text_key("branch_achievement", name, "description", link.get("description"), [])
                key = self.check_goal("branch_achievement", name, link.get("taskType"), link.get("taskCategory"),
                                      link.get("taskCondition", {}), link.get("taskTotalProgress"))
                keys_used.add(key)
                categories_used.add(link.get("taskCategory"))
                self.check_rewards("branch_achievement", name, link.get("rewardList"))
        if links < 20:
            self.fail("branch_achievement", "-", "-", f"has {links} side achievements, needs at least 20")
        main_ids = {r.get("id") for r in mains}
        if main_ids & branch_ids:
            self.fail("branch_achievement", "-", "id", f"ids {sorted(main_ids & branch_ids)} are also main ids")
        if set(KEY_CATEGORY) - keys_used:
            self.fail("task", "-", "condition.key", f"keys never used: {sorted(set(KEY_CATEGORY) - keys_used)}")
        if set(range(1, 7)) - categories_used:
            self.fail("task", "-", "category", f"categories never used: {sorted(set(range(1, 7)) - categories_used)}")

    def check_ads_and_versions(self):
        ads = self.t.get("game_ad_setting", {})
        listed = set(ads.get("bannerAdIdShowCtrl", {}))
        if BANNERS - listed:
            self.fail("game_ad_setting", "-", "bannerAdIdShowCtrl", f"misses {sorted(BANNERS - listed)}")
        if ads.get("freeLevelUpIntervalNumRangeLow", 0) > ads.get("freeLevelUpIntervalNumRangeHigh", 0):
            self.fail("game_ad_setting", "-", "freeLevelUpIntervalNumRangeLow", "exceeds the high bound")
        if ads.get("changeFullScreenAdToRewardAd", True):
            self.fail("game_ad_setting", "-", "changeFullScreenAdToRewardAd", "rewarded videos play only on request")
        if ads.get("fullScreenAdShowIntervalMillisecond", 0) < 600000 or \
                ads.get("protectMillisecondAfterShowRewardAd", 0) < 600000:
            self.fail("game_ad_setting", "-", "fullScreenAdShowIntervalMillisecond",
                      "no full-screen advertisement within 10 minutes of another")
        if ads.get("fullScreenAdNewUserLevel", 0) < 10:
            self.fail("game_ad_setting", "-", "fullScreenAdNewUserLevel",
                      "keeps full-screen advertisements out of the first 30 minutes only from level 10")
        versions = self.t.get("version", {})
        for path in REPLACEABLE:
            if not isinstance(versions.get(path), int) or versions[path] < 1:
                self.fail("version", "-", path, "needs a version of 1 or more")

    def check_named_texts(self):
        for key, marks in NAMED_TEXTS.items():
            self.text_key("language", key, "-", key, marks)
        for key in WAITER_TEXTS:
            self.text_key("language", key, "-", key, allowed=["{0}", "{1}", "{2}", "{3}", "{4}"])

    def check_standin(self):
        path = self.standin / "products.json"
        if not path.exists():
            self.fail("standin/products", "-", "-", "missing")
            return
        products = json.loads(path.read_text(encoding="utf-8"))
        ids = [p.get("id") for p in products]
        if len(ids) != len(set(ids)):
            self.fail("standin/products", "-", "id", "product ids must be distinct")
        bags = 0
        packs = 0
        for p in products:
            name = f"id={p.get('id')}"
            try:
                item = json.loads(p.get("itemConfig", ""))
            except (TypeError, json.JSONDecodeError):
                self.fail("standin/products", name, "itemConfig", "must be the JSON text of an item")
                continue
            if p.get("category") != 2 or p.get("realPrice", 0) <= 0:
                self.fail("standin/products", name, "category", "products are category 2 with a price in fen")
            if p.get("type") == 1:
                bags += 1
                if p.get("canBuyTime") != 1 or item.get("type") != GIFT_BAG or item.get("id") != 10 or \
                        item.get("number") != 1:
                    self.fail("standin/products", name, "itemConfig", "the first-charge bag is gift bag 10, once")
                self.check_item("standin/products", name, "itemConfig", item)
            elif p.get("type") == 2:
                packs += 1
                if p.get("canBuyTime") != -1 or item.get("type") != DIAMOND or item.get("number", 0) <= 0:
                    self.fail("standin/products", name, "itemConfig", "a diamond pack gives diamonds, without limit")
            else:
                self.fail("standin/products", name, "type", "only first-charge bags (1) and diamond packs (2)")
        if bags != 1 or packs < 1:
            self.fail("standin/products", "-", "type", "needs exactly one first-charge bag and some diamond packs")
        path = self.standin / "redeem_codes.json"
        if not path.exists():
            self.fail("standin/redeem_codes", "-", "-", "missing")
            return
        codes = json.loads(path.read_text(encoding="utf-8"))
        seen = set()
        for entry in codes:
            name = f"code={entry.get('code')}"
            if not re.fullmatch(r"[A-Z0-9]{4,16}", str(entry.get("code", ""))) or entry["code"] in seen:
                self.fail("standin/redeem_codes", name, "code", "codes are 4 to 16 capitals or digits, each once")
            seen.add(entry.get("code"))
            if not entry.get("rewards"):
                self.fail("standin/redeem_codes", name, "rewards", "a code gives something")
            for reward in entry.get("rewards", []):
                self.check_item("standin/redeem_codes", name, "rewards", dict(reward, level=0, validityTimeMs=0),
                                {COIN, DIAMOND, DISH_IN_INVENTORY, MATERIAL, FORMULA, PROP})

    def check_yields(self):
        """Every material, formula and dish must come from somewhere a player reaches."""
        yielded_materials = {m for a in self.areas for m in a.get("materialIdList", [])}
        yielded_formulas = {f for a in self.areas for f in a.get("formulaIdList", [])}
        unlocked_by_reward = set()
        for item in self.yielded_items:
            if item.get("type") == MATERIAL:
                yielded_materials.add(item.get("id"))
            elif item.get("type") == FORMULA:
                yielded_formulas.add(item.get("id"))
            elif item.get("type") == UNLOCK_DISH:
                unlocked_by_reward.add(item.get("id"))
        for m in self.materials:
            if m not in yielded_materials:
                self.fail("material", f"id={m}", "-", "nothing yields this material")
        used = {e.get("id") for d in self.dishes.values() for e in d.get("buildNeedMaterial", [])}
        used |= {e.get("id") for d in self.dishes.values() for lst in d.get("levelUpNeedMaterialList", []) for e in lst}
        for m in self.materials:
            if m not in used:
                self.fail("material", f"id={m}", "-", "no dish needs this material")
        for f in self.formulas:
            if f not in yielded_formulas:
                self.fail("formula", f"id={f}", "-", "nothing yields this formula")
        for d, row in self.dishes.items():
            if row.get("formulaId", -1) >= 0 and row.get("formulaNumber", 0) > 0:
                if row["formulaId"] not in yielded_formulas and d not in unlocked_by_reward:
                    table = "normal_dish" if row["type"] == 1 else "special_dish"
                    self.fail(table, f"id={d}", "formulaId", "nothing yields this dish's formula")

    def check_developer_set(self):
        """The developer window's level-20 save: documents that parse, the level its folder names, and no clock
        reading past today, since a start clamps such a reading to the present and takes the save for a first
        play."""
        folder = self.config.parent / "FakeData" / "20" / "Service"
        if not folder.is_dir():
            return
        now_ms = int(time.time() * 1000)

        def stamps(value, where):
            if isinstance(value, dict):
                for key, inner in value.items():
                    yield from stamps(inner, f"{where}.{key}" if where else str(key))
            elif isinstance(value, list):
                for index, inner in enumerate(value):
                    yield from stamps(inner, f"{where}[{index}]")
            elif isinstance(value, int) and not isinstance(value, bool) and \
                    re.search(r"(Time|Ms|Millisecond)$", where.rsplit(".", 1)[-1]):
                yield where, value

        for path in sorted(folder.glob("*.json")):
            name = f"FakeData/20/Service/{path.name}"
            try:
                doc = json.loads(path.read_text(encoding="utf-8"))
            except json.JSONDecodeError as error:
                self.fail(name, "-", "-", f"not valid JSON: {error}")
                continue
            for where, value in stamps(doc, ""):
                if value > now_ms:
                    self.fail(name, "-", where, "lies in the future, where no saved game can have been")
            if path.name == "user.json" and doc.get("level") != 20:
                self.fail(name, "-", "level", f"is {doc.get('level')}, the folder promises 20")


ROSTER_SECTIONS = {"Normal dishes": "normal_dish", "Special dishes": "special_dish", "Materials": "material",
                   "Drinks": "drink"}


def read_roster(path: Path) -> dict:
    """The id -> icon tables of the roster page, which the artists draw from, by table name."""
    found, current = {}, None
    for line in path.read_text(encoding="utf-8").splitlines():
        if line.startswith("## "):
            current = next((t for title, t in ROSTER_SECTIONS.items() if line[3:].startswith(title)), None)
            continue
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if current and len(cells) >= 2 and cells[0].isdigit():
            found.setdefault(current, {})[int(cells[0])] = cells[1]
    return found


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--config", type=Path, default=ROOT / "assets" / "config")
    parser.add_argument("--text", type=Path, default=ROOT / "assets" / "text")
    parser.add_argument("--standin", type=Path, default=ROOT / "assets" / "standin")
    args = parser.parse_args()
    errors = Checker(args.config, args.text, args.standin).run()
    for error in errors:
        print(error, file=sys.stderr)
    if errors:
        print(f"check_tables: {len(errors)} problem(s)", file=sys.stderr)
        return 1
    print(f"check_tables: {len(TABLES)} tables and the language table agree")
    return 0


if __name__ == "__main__":
    sys.exit(main())
