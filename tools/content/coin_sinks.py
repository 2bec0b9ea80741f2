#!/usr/bin/env python3
"""What a saved game still has to spend its coins on, priced by the tables: the studies of the unlocked dishes (those on the board apart), the
table levels, the side rooms of this restaurant and the later ones, and the locked board and belt tiles. Prints the
coins held, the mean income so far and, for each kind, what is buyable now and what waits for a later level.

    python3 tools/content/coin_sinks.py [FOLDER holding Service/*.json, default assets/FakeData/20]
"""

import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
CONFIG = ROOT / "assets" / "config"
TILE_LOCKED_STATES = {1, 2, 3, 4}  # locked, or open to buy: not yet the player's


def load(path):
    return json.loads(path.read_text(encoding="utf-8"))


def doc(folder, name, default):
    path = folder / "Service" / f"{name}.json"
    return load(path) if path.exists() else default


def main():
    folder = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else ROOT / "assets" / "FakeData" / "20"
    user = doc(folder, "user", {})
    level, coins = user.get("level", 1), user.get("coin", 0)
    online = doc(folder, "time_filter", {}).get("totalOnlineDuration", 0) / 3600000
    scene = doc(folder, "store_scene", {}).get("storeSceneId", 1)
    rooms_open = {int(k) for k, v in doc(folder, "store_scene", {}).get("subSceneLockState", {}).items() if v}

    sinks = {}  # kind -> [now, later]

    def add(kind, price, now):
        sinks.setdefault(kind, [0, 0])[0 if now else 1] += price

    unlocked = set(doc(folder, "unlock_dish", []))
    on_board = {tile["dishData"]["id"] for tile in doc(folder, "merge_tile", []) if tile.get("dishData")}
    study_levels = {row["dishId"]: row.get("level", 0) for row in doc(folder, "dish_study", [])}
    for row in load(CONFIG / "dish_study.json"):
        known = row["dishId"] in study_levels or row["dishId"] in unlocked
        kind = "studies, board" if row["dishId"] in on_board else "studies, other"
        for index in range(study_levels.get(row["dishId"], 0), len(row["needCoin"])):
            add(kind, row["needCoin"][index], known)

    table_levels = {int(k): v for k, v in doc(folder, "table", {}).items()}
    for table in load(CONFIG / "table_unlock.json"):
        for step in table["tableUnlockList"]:
            if step["tableLevel"] > table_levels.get(table["tableId"], 1):
                add("table levels", step["unlockCost"], step["unlockLevel"] <= level)

    for row in load(CONFIG / "store_scene.json"):
        for room in row["subSceneConfigList"]:
            if row["sceneId"] > scene or (row["sceneId"] == scene and room["index"] not in rooms_open):
                add("side rooms", room["unlockCost"], row["sceneId"] == scene)

    for name, kind in (("merge_tile", "board tiles"), ("conveyor_tile", "belt tiles")):
        for tile in doc(folder, name, []):
            if tile.get("state") in TILE_LOCKED_STATES and tile.get("config"):
                add(kind, tile["config"].get("unlockCoin", 0), tile["config"].get("unlockLevel", 0) <= level)

    earned = user.get("totalEarn", 0)
    print(f"level {level}, restaurant {scene}, {coins:,} coins held, {earned:,} earned in {online:.1f} h online"
          + (f" ({earned / online:,.0f} an hour)" if online > 0 else ""))
    print(f"{'kind':<14} {'buyable now':>15} {'later levels':>15}")
    for kind, (now, later) in sinks.items():
        print(f"{kind:<14} {now:>15,} {later:>15,}")
    total_now = sum(v[0] for v in sinks.values())
    print(f"{'all':<14} {total_now:>15,} {sum(v[1] for v in sinks.values()):>15,}")


if __name__ == "__main__":
    main()
