#!/usr/bin/env python3
"""A rough model of a sensible player who pays nothing and watches no advertisement, one step per second.

The curves of docs/balance.md come from it until the play bot measures the real ones. The player keeps the board
full of the newest dish, merges every pair, sells the weakest dish when the board is full and a far better one is
affordable, opens tiles, side rooms and table levels as soon as the coins allow, and harvests every few seconds.
Two simplifications carry the model: guests' orders grow with the board's production (and with the stock), so the
coins earned are the value of what is harvested; and every open seat settles one guest per CYCLE seconds (walk in,
order, serve, pay, eat), at most one guest every 3 s.

Usage: balance_model.py [seconds a seat is busy per guest, default 36]
"""
import json
import sys
from pathlib import Path

CONFIG = Path(__file__).resolve().parents[2] / "assets" / "config"
HARVEST_EVERY = 8  # seconds between two taps on the harvest button
GUEST_INTERVAL = 3.0  # the dining room seats at most one new guest this often
TOP_COINS = 999999999
# the player level that the other tasks of each main achievement need in practice (dish counts, tables, trader)
LEVEL_GATE = {2: 6, 3: 10, 4: 12, 5: 17, 6: 22}


def load(name):
    return json.loads((CONFIG / f"{name}.json").read_text(encoding="utf-8"))


class Tables:
    def __init__(self):
        self.dishes = {r["id"]: r for r in load("normal_dish")}
        self.levels = load("user_level")
        self.tiles = sorted(load("merge_tile"), key=lambda t: (t["unlockLevel"], t["unlockCoin"]))
        self.scenes = {s["sceneId"]: s for s in load("store_scene")}
        self.tables = {t["tableId"]: t["tableUnlockList"] for t in load("table_unlock")}
        tasks = {t["id"]: t for t in load("task")}
        # guests to settle in each restaurant: the guest goals of its main achievement, counted while current
        self.scene_gates = {}
        for row in load("main_achievement"):
            scene = row["unLockSceneId"]
            if scene >= 2:
                guests = sum(tasks[i]["totalProgress"] for chain in row["taskIdSquareList"] for i in chain
                             if tasks[i]["condition"]["key"] == 6 and tasks[i]["type"] == 2)
                self.scene_gates[scene] = (guests, LEVEL_GATE[scene])


class Player:
    def __init__(self, tables: Tables):
        self.t = tables
        self.level, self.exp, self.coin = 1, 0.0, 2000.0
        self.open = {t["id"] for t in tables.tiles if t["unlockLevel"] <= 1 and t["unlockCoin"] <= 0}
        self.board = {}  # tile id -> [dish id, level, portions held]
        self.scene, self.rooms = 1, set()
        self.table_levels = {i: 1 for i in range(1, 10)}
        self.guests_here = 0.0

    def unlocked(self):
        return [d for d in self.t.dishes.values() if d["formulaId"] < 0 and d["unlockLevel"] <= self.level]

    def seats(self):
        main = 2 + (2 if self.level >= 2 else 0) + (2 if self.level >= 3 else 0)
        return main + 6 * len(self.rooms)

    def gain(self):
        """Scene gain plus the mean gain of the open tables, in percent."""
        gains = [self.t.tables[i][self.table_levels[i] - 1]["gain"] for i in range(1, 10)
                 if i <= 3 or (0 if i <= 6 else 2) in self.rooms]
        return self.t.scenes[self.scene]["gain"] + sum(gains) / len(gains)

    def rate(self, dish):
        row = self.t.dishes[dish[0]]
        return row["productSellCoin"] / row["prodTime"][dish[1] - 1]

    def step(self, second):
        earned = 0.0
        for dish in self.board.values():
            row = self.t.dishes[dish[0]]
            dish[2] = min(dish[2] + 1000.0 / row["prodTime"][dish[1] - 1], row["capacity"][dish[1] - 1])
            if second % HARVEST_EVERY == 0:
                earned += dish[2] * row["productSellCoin"]
                dish[2] = 0.0
        earned *= (100 + self.gain()) / 100
        self.coin = min(self.coin + earned, TOP_COINS)
        guests = min(self.seats() / CYCLE, 1 / GUEST_INTERVAL) if self.board else 0.0
        self.exp += guests
        self.guests_here += guests
        levelled = False
        while self.level < len(self.t.levels) and self.exp >= self.t.levels[self.level - 1]["exp"]:
            self.exp -= self.t.levels[self.level - 1]["exp"]
            self.level += 1
            self.coin += self.t.levels[self.level - 1]["coin"]
            levelled = True
        moved = False
        gate = self.t.scene_gates.get(self.scene + 1)
        if gate and self.guests_here >= gate[0] and self.level >= gate[1]:
            self.scene += 1
            self.rooms = set()
            self.guests_here = 0.0
            moved = True
        self.act()
        return earned, levelled, moved

    def act(self):
        for tile in self.t.tiles:  # tiles open in order of level, then price
            if tile["id"] not in self.open and tile["unlockLevel"] <= self.level:
                if self.coin >= tile["unlockCoin"]:
                    self.coin -= tile["unlockCoin"]
                    self.open.add(tile["id"])
                break
        if self.level >= 3:
            for room in self.t.scenes[self.scene]["subSceneConfigList"]:
                if room["index"] not in self.rooms and self.coin >= room["unlockCost"] * 1.2:
                    self.coin -= room["unlockCost"]
                    self.rooms.add(room["index"])
        pairs = {}
        for tile, (dish, level, _) in list(self.board.items()):
            if (dish, level) in pairs and level < 12:
                self.board[pairs.pop((dish, level))][1] += 1
                del self.board[tile]
            else:
                pairs[(dish, level)] = tile
        newest = max(self.unlocked(), key=lambda d: d["id"])
        free = [i for i in self.open if i not in self.board]
        if not free and self.board:
            weakest = min(self.board, key=lambda k: self.rate(self.board[k]))
            if self.rate(self.board[weakest]) * 3 < self.rate([newest["id"], 1]) and \
                    self.coin >= newest["buildCoin"] * 1.1:
                dish, level, _ = self.board.pop(weakest)
                self.coin += int(2 ** (level - 1) * self.t.dishes[dish]["buildCoin"] * 0.2)
                free = [weakest]
        for tile in free:
            if self.coin >= newest["buildCoin"] * 1.1:
                self.coin -= newest["buildCoin"]
                self.board[tile] = [newest["id"], 1, 0.0]
        best = None
        for table, level in self.table_levels.items():
            if level < 6:
                nxt = self.t.tables[table][level]
                if nxt["unlockLevel"] <= self.level and (best is None or nxt["unlockCost"] < best[1]):
                    best = (table, nxt["unlockCost"])
        if best and self.coin >= best[1] * 2:
            self.coin -= best[1]
            self.table_levels[best[0]] += 1


def main():
    player = Player(Tables())
    window = []
    print("level  minutes        coins  tiles  coins/min")
    for second in range(1, 60 * 3600):
        earned, levelled, moved = player.step(second)
        window = (window + [earned])[-60:]
        if levelled:
            print(f"{player.level:5d} {second / 60:8.1f} {int(player.coin):12d} {len(player.open):6d} "
                  f"{int(sum(window)):10d}")
        if moved:
            print(f"      restaurant {player.scene} at {second / 3600:.1f} h, level {player.level}")
        if player.level == len(player.t.levels):
            break


CYCLE = float(sys.argv[1]) if len(sys.argv) > 1 else 36.0

if __name__ == "__main__":
    main()
