#!/usr/bin/env python3
"""Tries to break the whole game through playtest: random play under the sanitizers, kills at random moments,
damaged documents, failing requests, a full disk, and quitting and starting again.

Each check has a short form (the default, run by CTest) and a long form (--long). Every check prints what it
measured and ends with a line "N passed, N failed"; the exit code is 0 only when nothing failed.
"""

import argparse
import concurrent.futures
import copy
import json
import os
import random
import re
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import threading
import time

# Every document the services write.
KEYS = [
    "Service/svr_layer_common.json", "Service/merge_tile.json", "Service/conveyor_tile.json",
    "Service/dish_inventory.json", "Service/drink_inventory.json", "Service/dish_highest_level.json",
    "Service/unlock_dish.json", "Service/dish_study.json", "Service/store_scene.json", "Service/all_guest.json",
    "Service/table.json", "Service/user.json", "Service/time_filter.json", "Service/auth_token.json",
    "Service/bank.json", "Service/one_click_merge.json", "Service/material.json", "Service/formula.json",
    "Service/shop_item.json", "Service/explore.json", "Service/main_achievement.json",
    "Service/branch_achievement.json", "Service/dish_achievement_value.json", "Service/guest_achievement_value.json",
    "Service/drink_achievement_value.json", "Service/exchange_achievement_value.json",
    "Service/explore_achievement_value.json", "Service/prop.json", "Service/mall.json", "Service/trade_order.json",
    "Service/buff.json", "Service/guest.json", "Service/push.json",
]
# What a restart must keep: level and balances, board, belt, inventory, props and tasks.
KEPT = ["Service/user.json", "Service/merge_tile.json", "Service/conveyor_tile.json", "Service/dish_inventory.json",
        "Service/drink_inventory.json", "Service/material.json", "Service/prop.json",
        "Service/main_achievement.json", "Service/branch_achievement.json"]
NOW = 1767000000000  # a fixed wall clock, so that runs repeat
PAY_SUCCESS, FINISHED = 1, 4


class Failures:
    def __init__(self):
        self.passed = 0
        self.failed = []

    def check(self, ok, what):
        if ok:
            self.passed += 1
        else:
            self.failed.append(what)
            print("FAIL:", what, flush=True)
        return ok


class Playtest:
    """One run of playtest, fed a command at a time."""

    def __init__(self, binary, data, seed=1, now=None, settings=None, log=None, disk_full=False):
        args = [binary, "--data-dir", data, "--seed", str(seed)] + (["--disk-full"] if disk_full else [])
        if now is not None:
            args += ["--now", str(now)]
        if settings:
            args += ["--settings", settings]
        # What the sanitizers say goes to a file beside the data, and into the error when the process ends.
        self.errors = os.path.join(data, "stderr.txt")
        with open(self.errors, "ab") as err:
            self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=log or err,
                                         text=True, bufsize=1)

    def send(self, line, timeout=None):
        """One command's answer. With a timeout, a command still unanswered by then is a hang: the process is
        killed and the hang reported, so that a long run says where it stopped instead of waiting forever."""
        self.proc.stdin.write(line + "\n")
        self.proc.stdin.flush()
        hung = threading.Event()
        watchdog = None
        if timeout is not None:
            watchdog = threading.Timer(timeout, lambda: (hung.set(), self.proc.kill()))
            watchdog.start()
        try:
            answer = self.proc.stdout.readline()
        finally:
            if watchdog is not None:
                watchdog.cancel()
        if hung.is_set():
            raise RuntimeError("playtest hung: no answer in %.0f s to: %s" % (timeout, line))
        if not answer:
            raise RuntimeError("playtest ended during: " + line + self.exit_note())
        return json.loads(answer)

    def ok(self, line):
        answer = self.send(line)
        if not answer.get("ok"):
            raise RuntimeError(line + ": " + answer.get("error", "?"))
        return answer

    def exit_note(self):
        code = self.proc.wait(timeout=60)
        with open(self.errors, errors="replace") as err:
            said = [line.strip() for line in err if "runtime error" in line or "ERROR: AddressSanitizer" in line]
        return " (exit %d%s)" % (code, ": " + said[-1][-300:] if said else "")

    def quit(self):
        try:
            self.proc.stdin.write("quit\n")
            self.proc.stdin.close()
        except BrokenPipeError:
            pass
        return self.proc.wait(timeout=600)

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()


def docs_before_start(pt):
    return {key: pt.ok("doc " + key)["value"] for key in KEYS}


def reach_home(pt, seconds=60, step=0.5):
    """Waits until the home scene and answers its first look (None when it never shows); taps the start button
    when a failed loading offers it."""
    waited = 0.0
    while waited < seconds:
        ui = pt.ok("ui")
        if ui["scene"] == "Home":
            return ui
        if any(n["path"].endswith("enterGameBtn") for n in ui["nodes"]):
            pt.send("tap enterGameBtn")
        pt.ok("wait %g" % step)
        waited += step
    return None


def settings_file(env, folder):
    if env == "prod":
        return None
    path = os.path.join(folder, "test-settings.json")
    with open(path, "w") as out:
        json.dump({"version": "0.9.9"}, out)
    return path


def make_save(args, level, folder):
    """A game played by the bot to `level`, quit normally, in `folder`."""
    marker = os.path.join(folder, "made")
    if os.path.exists(marker):
        return folder
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    pt = Playtest(args.release, folder, seed=7, now=NOW)
    if level > 0:
        pt.ok("bot %d 1500" % level)
    pt.ok("wait 2")
    if pt.quit() != 0:
        raise RuntimeError("the bot could not play to level %d" % level)
    open(marker, "w").close()
    return folder


def copy_save(save, work, name):
    target = os.path.join(work, name)
    shutil.rmtree(target, ignore_errors=True)
    if save:
        shutil.copytree(save, target)
    else:
        os.makedirs(target)
    return target


# ---- monkey -------------------------------------------------------------------------------------------------------

def monkey_run(args, start, env, save, steps, work, seed):
    """One start's random play; returns (steps done, error or None, exit code, windows seen, seconds)."""
    data = copy_save(save, work, "monkey-%s-%s" % (start, env))
    began = time.time()
    chunk = min(steps, 2000)
    pt = Playtest(args.playtest, data, seed=seed, settings=settings_file(env, data))
    done, error, windows, reported = 0, None, set(), began
    try:
        while done < steps and (args.minutes is None or time.time() - began < args.minutes * 60):
            n = min(chunk, steps - done)
            answer = pt.send("monkey %d %d" % (n, seed * 1000003 + done // chunk), timeout=args.hang)
            if not answer.get("ok"):
                error = answer.get("error")
                break
            windows.update(answer["windows"])
            done += n
            if time.time() - reported > 600:
                reported = time.time()
                print("monkey %s/%s: %d steps after %.0f s (%.1f a second)" %
                      (start, env, done, reported - began, done / (reported - began)), flush=True)
        exceptions = [p["what"] for p in pt.ok("problems")["list"] if p["kind"] == "exception"]
        if exceptions and error is None:
            error = "exceptions: %s" % exceptions[:3]
        code = pt.quit()
    except RuntimeError as crash:
        error, code = str(crash), -1
    return done, error, code, windows, time.time() - began


def check_monkey(args, f, work):
    starts = {"new": None, "middle": make_save(args, args.middle, os.path.join(args.saves, "middle")),
              "late": make_save(args, args.late, os.path.join(args.saves, "late%d" % args.late))}
    runs = [(start, env, save) for start, save in starts.items() for env in ("prod", "test")]
    # The long form's steps are shared out over the starts; the short form gives each start its own.
    steps = -(-args.long_steps // len(runs)) if args.long else args.steps
    # Each start plays with a seed of its own, so that parallel runs do not repeat one another.
    seeds = [args.seed + i for i in range(len(runs))]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(lambda r: monkey_run(args, r[0][0], r[0][1], r[0][2], steps, work, r[1]),
                                zip(runs, seeds)))
    total = 0
    for (start, env, _), seed, (done, error, code, windows, seconds) in zip(runs, seeds, results):
        total += done
        print("monkey %s/%s, seed %d: %d steps in %.0f s, %d windows seen, exit %d%s" %
              (start, env, seed, done, seconds, len(windows), code, ", " + error if error else ""), flush=True)
        f.check(error is None and code == 0, "monkey %s/%s: %s, exit %d" % (start, env, error, code))
        f.check(done == steps, "monkey %s/%s: stopped after %d of %d steps" % (start, env, done, steps))
    print("monkey: %d steps in all" % total, flush=True)


# ---- kills --------------------------------------------------------------------------------------------------------

def server_orders(data):
    path = os.path.join(data, "standin", "server", "game_server.sqlite")
    if not os.path.exists(path):
        return {}
    db = sqlite3.connect("file:%s?mode=ro" % path, uri=True)
    try:
        return dict(db.execute("SELECT id, state FROM orders"))
    finally:
        db.close()


def differences(a, b, path=""):
    """Where two JSON values differ, as a few paths."""
    if type(a) is not type(b):
        return ["%s: %s / %s" % (path, str(a)[:60], str(b)[:60])]
    if isinstance(a, dict):
        return [d for k in sorted(set(a) | set(b), key=str) for d in differences(a.get(k), b.get(k), path + "/" + str(k))]
    if isinstance(a, list):
        if len(a) != len(b):
            return ["%s: %d / %d items" % (path, len(a), len(b))]
        return [d for i, (x, y) in enumerate(zip(a, b)) for d in differences(x, y, "%s/%d" % (path, i))]
    return [] if a == b else ["%s: %s / %s" % (path, a, b)]


def normal(value):
    """A document as its meaning goes: the order of a list of records is not kept state, an inventory entry
    counting nothing is the same as none (a look-up makes one without changing what is stored), and a document
    never written is the same as one that holds nothing."""
    if isinstance(value, dict):
        value = {k: normal(v) for k, v in value.items()}
        return None if all(v is None for v in value.values()) else value
    if isinstance(value, list):
        items = [normal(v) for v in value
                 if not (isinstance(v, dict) and len(v) == 2 and (v.get("num") == 0 or v.get("number") == 0))]
        if all(isinstance(v, dict) for v in items):
            items.sort(key=lambda v: json.dumps(v, sort_keys=True))
        return items or None
    return value


def stale_documents(stored, snapshots, cutoff):
    """Documents that the store holds as they were before `cutoff` (a frame) and never since."""
    stale = []
    stored = {k: normal(v) for k, v in stored.items()}
    snapshots = [{"frame": s["frame"], "docs": {k: normal(v) for k, v in s["docs"].items()}} for s in snapshots]
    for key, value in stored.items():
        seen = [(i, s) for i, s in enumerate(snapshots) if key in s["docs"]]
        if not seen or value is None:
            continue
        # A snapshot holds from its frame until the next one: it is recent when the next one is past the cutoff.
        recent = any(s["docs"][key] == value for i, s in seen
                     if i + 1 == len(snapshots) or snapshots[i + 1]["frame"] >= cutoff)
        old = any(s["docs"][key] == value for _, s in seen)
        if old and not recent:
            stale.append(key)
    return stale


def check_kills(args, f, work):
    count = 500 if args.long else args.kills
    data = copy_save(make_save(args, args.middle, os.path.join(args.saves, "middle")), work, "kills")
    rng = random.Random(11)
    snapshots, homes, stale_total, unpaid = [], 0, 0, 0
    for round_ in range(count + 1):
        pt = Playtest(args.release, data, seed=round_ + 1)
        stored = docs_before_start(pt)
        if round_ > 0:
            # What the store kept of the killed run: no document older than the last second of play.
            last = max((s["frame"] for s in snapshots), default=0)
            stale = stale_documents(stored, snapshots, last - 60)
            # Level and experience only grow: a store that holds less lost more than the last second.
            progress = [(s["docs"]["Service/user.json"]["level"], s["docs"]["Service/user.json"]["exp"])
                        for s in snapshots if s["frame"] < last - 60 and "Service/user.json" in s["docs"]]
            user = stored.get("Service/user.json") or {}
            stale_total += len(stale)
            f.check(not stale, "kill %d: documents older than a second: %s" %
                    (round_, [(k, differences(normal(stored[k]), normal(snapshots[-1]["docs"][k]))[:3])
                              for k in stale]))
            if progress:
                had = (user.get("level", 0), user.get("exp", 0))
                f.check(had >= progress[-1], "kill %d: the store went back to level and experience %s from %s; "
                        "missing documents: %s" % (round_, had, progress[-1], [k for k in KEYS if stored[k] is None]))
        if f.failed and os.environ.get("HARD_KEEP"):
            pt.kill()
            break
        home = reach_home(pt)
        homes += home is not None
        f.check(home is not None, "kill %d: the next start did not reach the home scene" % round_)
        if round_ == count:
            pt.ok("wait 5")
            break
        pt.ok("wait 3")  # paid orders are settled at start-up
        local = {o.get("id"): o.get("state") for o in pt.ok("doc Service/trade_order.json")["value"] or []}
        for order, state in server_orders(data).items():
            if state in (PAY_SUCCESS, FINISHED) and local.get(order) != FINISHED:
                unpaid += 1
                f.check(False, "kill %d: paid order %s is not delivered (server %s, game %s)" %
                        (round_, order, state, local.get(order)))
        # Play, and note what the services hold after each few steps, until the kill comes.
        snapshots = []
        deadline = time.time() + rng.uniform(0.3, 4.0)
        pt.ok("sdk pay ok" if rng.random() < 0.5 else "sdk pay ask")
        try:
            while time.time() < deadline:
                pt.send("monkey %d %d" % (rng.randint(1, 4), rng.randint(0, 1 << 30)))
                state = pt.ok("state")
                snapshots.append({"frame": state["frame"], "docs": state["docs"]})
        except RuntimeError:
            pass
        pt.kill()
        if os.environ.get("HARD_KEEP"):
            shutil.rmtree(os.path.join(work, "killed-%d" % (round_ - 2)), ignore_errors=True)
            shutil.copytree(data, os.path.join(work, "killed-%d" % round_))
        if round_ % 50 == 0:
            print("kill %d: %d snapshots before it" % (round_, len(snapshots)), flush=True)
    pt.quit()
    print("kills: %d kills, %d of %d next starts reached home, %d stale documents, %d paid orders undelivered" %
          (count, homes, count + 1, stale_total, unpaid), flush=True)


# ---- damaged documents --------------------------------------------------------------------------------------------

def extreme(value, big):
    """The document with every number pushed to an end of its range and every id unknown."""
    if isinstance(value, dict):
        return {k: ("zz-unknown" if isinstance(v, str) and "id" in k.lower() else
                    987654321 if isinstance(v, int) and not isinstance(v, bool) and "id" in k.lower() else
                    extreme(v, big)) for k, v in value.items()}
    if isinstance(value, list):
        return [extreme(v, big) for v in value]
    if isinstance(value, bool):
        return value
    if isinstance(value, int):
        return big
    if isinstance(value, float):
        return 1e308 if big > 0 else -1e308
    return value


def damaged(text):
    yield "missing", "null"
    yield "cut", text[: max(1, len(text) // 2)]
    yield "wrong type", "[1, \"two\", {\"x\": null}]" if text.lstrip().startswith("{") else "{\"x\": 1}"
    value = json.loads(text)
    for big in (2147483647, -2147483648, 9223372036854775807):
        yield "extreme %d" % big, json.dumps(extreme(value, big))


def check_documents(args, f, work):
    games = [("middle", make_save(args, args.middle, os.path.join(args.saves, "middle")))]
    if args.long:
        # A late game holds documents that a middle one has not written yet.
        games.append(("late", make_save(args, args.late, os.path.join(args.saves, "late%d" % args.late))))
    # The short form: the documents whose damage once stopped the game, and two common ones cut short.
    short = {("Service/user.json", "extreme 2147483647"), ("Service/time_filter.json", "extreme 9223372036854775807"),
             ("Service/dish_achievement_value.json", "extreme 2147483647"),
             ("Service/guest_achievement_value.json", "extreme -2147483648"), ("Service/user.json", "cut"),
             ("Service/merge_tile.json", "cut")}
    cases, stored = [], {}
    for game, save in games:
        pt = Playtest(args.release, copy_save(save, work, "docs-read"))
        original = docs_before_start(pt)
        pt.quit()
        stored[game] = [k for k in KEYS if original[k] is not None]
        cases += [(game, save, key, kind, bad) for key in stored[game]
                  for kind, bad in damaged(json.dumps(original[key])) if args.long or (key, kind) in short]

    def play(number, game, save, key, kind, bad):
        """One damaged document's start and play; returns what went wrong."""
        data = copy_save(save, work, "docs-%d" % number)
        pt = Playtest(args.playtest, data, seed=5)
        what = "%s game, %s %s" % (game, key, kind)
        wrong = []
        try:
            pt.ok("put %s %s" % (key, bad))
            if not reach_home(pt, 90):
                wrong.append(what + ": the game did not reach the home scene")
            answer = pt.send("monkey 150 9", timeout=args.hang)
            if not answer.get("ok"):
                wrong.append(what + ": play failed: " + str(answer.get("error")))
            after = docs_before_start(pt)
            exceptions = [p["what"] for p in pt.ok("problems")["list"] if p["kind"] == "exception"]
            if exceptions:
                wrong.append(what + ": exceptions " + str(exceptions[:3]))
            # Every other document is still there and readable.
            lost = [k for k in stored[game] if k != key and after.get(k) is None]
            if lost:
                wrong.append(what + ": other documents lost: " + str(lost))
            if pt.quit() != 0:
                wrong.append(what + ": playtest failed")
        except RuntimeError as crash:
            wrong.append(what + ": " + str(crash))
            pt.kill()
        shutil.rmtree(data, ignore_errors=True)
        return wrong or [None]

    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(lambda c: play(c[0], *c[1]), enumerate(cases)))
    for wrong in results:
        for what in wrong:
            f.check(what is None, what)
    print("documents: %d damaged documents tried on %s" %
          (len(cases), ", ".join("%d keys of the %s game" % (len(stored[g]), g) for g, _ in games)), flush=True)


# ---- failing requests ---------------------------------------------------------------------------------------------

def request_paths(pt):
    return [r["path"] for r in pt.ok("requests")["http"] if r["path"].startswith("/api")]


def numbers(state):
    docs = state["docs"]
    props = (docs.get("Service/prop.json") or {}).get("ownPropList", [])
    return {"level": state.get("level"), "coin": state.get("coin"), "diamond": state.get("diamond"),
            "props": sorted((p.get("id"), p.get("count")) for p in props), "orders": sorted(o.get("state") for o in docs.get("Service/trade_order.json") or [])}


def close_windows(pt, rounds=8):
    """Closes what the start-up opened over the home scene (offline earnings, celebrations), as a player does."""
    for _ in range(rounds):
        ui = pt.ok("ui")
        buttons = [n["path"] for n in ui["nodes"] if n.get("tappable") and "/WindowMgr/layer" in n["path"]
                   and n["path"].rsplit("/", 1)[-1] in ("receiveBtn", "closeBtn", "tapArea", "okBtn")]
        if not buttons:
            return
        window = buttons[0].split("/WindowMgr/", 1)[1].split("/")[1]
        pt.send("tap %s/%s" % (window, buttons[0].rsplit("/", 1)[-1]))
        pt.ok("wait 1.5")


def buy_first_charge(pt):
    """Buys the first-charge bag from the home button, as a player does; true when the bag was bought."""
    close_windows(pt)
    pt.send("tap MallEntry/shopButton")
    if not pt.send("until MallWindow 3").get("ok"):
        return False
    pt.send("wait 0.5")
    pt.send("tap firstChargePanel/buyButton")
    pt.ok("wait 8")
    bought = pt.send("until GiftBagWindow 1").get("ok")
    for _ in range(3):
        pt.send("tap GiftBagWindow/tapArea")
        pt.send("wait 1.5")
    pt.send("tap MallWindow/closeBtn")
    pt.send("wait 1")
    return bought


def check_requests(args, f, work):
    save = make_save(args, args.middle, os.path.join(args.saves, "middle"))
    faults = ["drop", "error", "late", "garbage"]
    # The start-up of a player with a saved game, and the purchase of the first-charge bag.
    pt = Playtest(args.release, copy_save(save, work, "req-control"), seed=9, now=NOW + 86_400_000)
    reach_home(pt)
    startup = request_paths(pt)
    pt.ok("wait 2")
    request_paths(pt)
    pt.ok("sdk pay ok")
    bought = buy_first_charge(pt)
    purchase = request_paths(pt)
    control = numbers(pt.ok("state"))
    pt.quit()
    f.check(bought, "the first-charge bag cannot be bought at all")
    print("requests: start-up %s; purchase %s" % (startup, purchase), flush=True)
    plans = []
    for phase, paths in (("start-up", startup), ("purchase", purchase)):
        seen = {}
        for path in paths:
            index = seen.get(path, 0)
            seen[path] = index + 1
            for fault in faults:
                plans.append((phase, path, index, fault))
    if not args.long:
        plans = [p for p in plans if p[3] in ("garbage", "drop")][:6] + \
                [p for p in plans if p[0] == "purchase" and p[3] == "late"][:1]
    for phase, path, index, fault in plans:
        what = "%s %s #%d %s" % (phase, path, index, fault)
        pt = Playtest(args.release, copy_save(save, work, "req"), seed=9, now=NOW + 86_400_000)
        try:
            if phase == "start-up":
                pt.ok("fault %s %s %d 1" % (fault, path, index))
                home = reach_home(pt, 120)
                f.check(home is not None, what + ": the player cannot get into the game")
                pt.ok("wait 2")
                pt.ok("sdk pay ok")
                again = buy_first_charge(pt)
            else:
                reach_home(pt)
                pt.ok("wait 2")
                pt.ok("sdk pay ok")
                pt.ok("fault %s %s %d 1" % (fault, path, index))
                first = buy_first_charge(pt)
                # The player tries again, and then starts the game again, when the bag did not come.
                again = first or buy_first_charge(pt)
            played = pt.ok("fault played")["played"]
            pt.ok("fault none")
            if not again:
                pt.ok("restart")
                reach_home(pt)
                pt.ok("wait 5")
                again = pt.send("until firstChargeButton 1").get("ok") is False
            result = numbers(pt.ok("state"))
            f.check(played == 1, what + ": the fault was not played")
            f.check(result == control, what + ": %s, where one purchase gives %s" % (result, control))
            exceptions = [p["what"] for p in pt.ok("problems")["list"] if p["kind"] == "exception"]
            f.check(not exceptions, what + ": exceptions " + str(exceptions[:3]))
            pt.quit()
        except RuntimeError as crash:
            f.check(False, what + ": " + str(crash))
            pt.kill()
    print("requests: %d faults played" % len(plans), flush=True)


# ---- a full disk --------------------------------------------------------------------------------------------------

def check_disk(args, f, work):
    save = make_save(args, args.middle, os.path.join(args.saves, "middle"))
    rounds = 10 if args.long else 2
    for round_ in range(rounds):
        data = copy_save(save, work, "disk")
        pt = Playtest(args.playtest, data, seed=20 + round_)
        what = "disk round %d" % round_
        try:
            reach_home(pt)
            pt.ok("monkey 50 %d" % round_)
            pt.ok("away 1")  # a pause writes everything: the store and the services agree from here
            before = docs_before_start(pt)
            begun = pt.ok("state")
            first = begun["docs"]
            refused0 = pt.ok("disk full")["refusedWrites"]
            answer = pt.send("monkey %d %d" % (2000 if args.long else 300, round_))
            f.check(answer.get("ok"), what + ": play stopped on a full disk: " + str(answer.get("error")))
            pt.ok("away 1")  # the pause's writes fail too
            full = docs_before_start(pt)
            refused = pt.ok("disk ok")["refusedWrites"] - refused0
            f.check(refused > 0, what + ": no write was refused")
            f.check(full == before, what + ": the store changed while the disk was full")
            # The writes work again: the rotation writes what waited, with no pause to help it.
            # What the store held before the disk filled counts as old: a document still as it was then is lost.
            snapshots = [{"frame": begun["frame"], "docs": first}]
            for _ in range(12):
                pt.ok("wait 0.25")
                state = pt.ok("state")
                snapshots.append({"frame": state["frame"], "docs": state["docs"]})
            pt.ok("kill")
            pt.proc.wait()
            pt = Playtest(args.playtest, data, seed=20 + round_)
            stored = docs_before_start(pt)
            stale = stale_documents(stored, snapshots, snapshots[-1]["frame"] - 60)
            last = snapshots[-1]["docs"]
            never = [k for k in last if stored.get(k) is None and normal(first.get(k)) != normal(last[k])]
            f.check(not stale and not never, what + ": not saved once writes worked again: %s; never written: %s" %
                    (stale, never))
            f.check(reach_home(pt) is not None, what + ": the next start did not reach the home scene")
            pt.quit()
            print("%s: %d writes refused, then %d documents checked" % (what, refused, len(last)), flush=True)
        except RuntimeError as crash:
            f.check(False, what + ": " + str(crash))
            pt.kill()


# ---- a damaged store ------------------------------------------------------------------------------------------------

STORE = os.path.join("Storage3", "data.sqlite")
PAGE = 4096


def store_pages(path):
    """What each page of the store holds: the table's and the index's pages, and the records spread over
    overflow pages, from the database's own page statistics."""
    db = sqlite3.connect("file:%s?mode=ro" % path, uri=True)
    try:
        pages = {row[0]: (row[1], row[2]) for row in db.execute("SELECT pageno, name, pagetype FROM dbstat")}
        count = db.execute("PRAGMA page_count").fetchone()[0]
    finally:
        db.close()
    return count, pages


def record_offset(path, key):
    """Where the live record of `key` lies in the store's file: a little way into its encrypted value."""
    db = sqlite3.connect("file:%s?mode=ro" % path, uri=True)
    try:
        value = db.execute("SELECT value FROM visitor WHERE key=?", (key,)).fetchone()[0]
    finally:
        db.close()
    with open(path, "rb") as f:
        at = f.read().find((key + value[:24]).encode())
    return at + len(key) + 12


def damage_store(path, kind, page=None, rng=None):
    """Damages the store in place, as a bad disk or a stray write would."""
    with open(path, "rb") as f:
        data = bytearray(f.read())
    if kind == "random":
        data[(page - 1) * PAGE:page * PAGE] = bytes(rng.randrange(256) for _ in range(PAGE))
    elif kind == "zeros":
        data[(page - 1) * PAGE:page * PAGE] = bytes(PAGE)
    elif kind == "flip":
        # One byte of the page's record area, well inside the page.
        at = (page - 1) * PAGE + PAGE // 2 + rng.randrange(PAGE // 4)
        data[at] ^= 1 << rng.randrange(8)
    elif kind == "record":
        data[page] ^= 0x04
    elif kind == "schema":
        at = data.find(b"value Text)")
        data[at:at + 5] = b"valu\xff"
    elif kind == "cut":
        del data[page * PAGE:]
    with open(path, "wb") as f:
        f.write(data)


def other_key_store(args, work):
    """A store written with another key: the first start of a new game, with another storage key."""
    folder = os.path.join(args.saves, "other-key")
    if os.path.exists(os.path.join(folder, "made")):
        return os.path.join(folder, STORE)
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    settings = os.path.join(folder, "settings.json")
    with open(settings, "w") as out:
        json.dump({"storageKey": "0therK3y"}, out)
    pt = Playtest(args.release, folder, seed=3, now=NOW, settings=settings)
    reach_home(pt)
    pt.ok("wait 5")
    pt.quit()
    open(os.path.join(folder, "made"), "w").close()
    return os.path.join(folder, STORE)


def store_cases(args, save, work):
    """The damaged stores to try, each as (name, how to make it). The short form tries each kind of damage once,
    on the pages that hold the table, its index, the player's record and the largest document; the long form
    tries every page in turn, and the store cut at every page boundary."""
    count, pages = store_pages(os.path.join(save, STORE))
    user_at = record_offset(os.path.join(save, STORE), "Service/user.json")
    user_page = user_at // PAGE + 1
    index_page = min(p for p, (name, _) in pages.items() if name.startswith("sqlite_autoindex"))
    overflow_page = min(p for p, (_, kind) in pages.items() if kind == "overflow")
    rng = random.Random(24)
    cases = []

    def add(name, kind, page=None):
        seed = rng.randrange(1 << 30)
        cases.append((name, lambda data: damage_store(os.path.join(data, STORE), kind, page, random.Random(seed))))

    if args.long:
        for page in range(1, count + 1):
            for kind in ("random", "zeros", "flip"):
                add("%s page %d (%s)" % (kind, page, pages.get(page, ("free", ""))[0]), kind, page)
        for page in range(0, count):
            add("cut after page %d of %d" % (page, count), "cut", page)
    else:
        add("random bytes over the player's page %d" % user_page, "random", user_page)
        add("zeros over the table's first page 2", "zeros", 2)
        add("random bytes over the index's page %d" % index_page, "random", index_page)
        add("one flipped byte in an overflow page %d" % overflow_page, "flip", overflow_page)
        add("cut after page %d of %d" % (count // 2, count), "cut", count // 2)
    add("one flipped byte in the player's record", "record", user_at)
    add("the table's definition changed", "schema")

    def folder(data):
        os.remove(os.path.join(data, STORE))
        os.makedirs(os.path.join(data, STORE, "inside"))

    def link(data):
        os.remove(os.path.join(data, STORE))
        os.symlink(os.path.join(data, "gone", "data.sqlite"), os.path.join(data, STORE))

    def other_key(data):
        shutil.copy(other_key_store(args, work), os.path.join(data, STORE))

    cases += [("a folder where the store should be", folder), ("a link to a missing file", link),
              ("a store written with another key", other_key)]
    return cases


def wal_case(args, save, work):
    """A journal that holds the last writes of a killed game, with a page of it overwritten."""
    def make(data):
        pt = Playtest(args.release, data, seed=8, now=NOW)
        reach_home(pt)
        pt.ok("monkey 40 8")
        pt.ok("kill")
        pt.proc.wait()
        wal = os.path.join(data, STORE + "-wal")
        if os.path.exists(wal) and os.path.getsize(wal) > 3 * PAGE:
            with open(wal, "r+b") as f:
                f.seek(2 * PAGE)
                f.write(bytes(random.Random(5).randrange(256) for _ in range(PAGE)))
        return os.path.exists(wal)
    return make


def store_outcome(data):
    """What the first start made of the damage, from its log: whether the store was replaced, how many documents
    were carried from it, and whether the server's backup was restored."""
    with open(os.path.join(data, "playtest.log"), errors="replace") as log:
        text = log.read()
    carried = [int(re.search(r"(\d+) documents carried", line).group(1)) for line in text.splitlines()
               if "documents carried from the damaged store" in line]
    return {"replaced": bool(carried), "carried": sum(carried),
            "restored": "Start recovery server backup data" in text and "Recovery data error" not in text,
            "held": "is held in memory" in text}


def store_run(args, save, work, number, name, damage, level, full_disk=False, outcome=None):
    """One damaged store: the next start must show the player's level, and the start after it what was played."""
    data = copy_save(save, work, "store-%d" % number)
    wrong = []
    outcome = {} if outcome is None else outcome
    try:
        if damage(data) is False:
            return ["%s: the damage could not be made" % name]
        pt = Playtest(args.release, data, seed=9, disk_full=full_disk)
        home = reach_home(pt, step=0.25)
        if home is None:
            pt.kill()
            return ["%s: the first start did not reach the home scene" % name]
        state = pt.ok("state")
        if state.get("level") != level:
            wrong.append("%s: the first start shows level %s, not %d" % (name, state.get("level"), level))
        if any(n["path"].endswith("OpenSceneAnimation") for n in home["nodes"]):
            wrong.append("%s: the first start played the opening story of a new game" % name)
        if full_disk:
            toasts = [n.get("text") for n in home["nodes"] if "GameToast" in n["path"] and n.get("text")]
            if not toasts:
                wrong.append("%s: nothing told the player that the game is not being saved" % name)
        pt.ok("monkey 80 %d" % number)
        if full_disk:
            pt.ok("disk ok")
        pt.ok("away 1")
        held = pt.ok("state")
        if pt.quit() != 0:
            wrong.append("%s: the first run failed" % name)
        outcome.update(store_outcome(data))
        pt = Playtest(args.release, data, seed=9)
        stored = docs_before_start(pt)
        if not reach_home(pt):
            wrong.append("%s: the second start did not reach the home scene" % name)
        pt.quit()
        changed = [(k, differences(normal(stored.get(k)), normal(held["docs"].get(k)))[:2]) for k in KEPT
                   if normal(held["docs"].get(k)) != normal(stored.get(k))]
        if changed:
            wrong.append("%s: the second start lost what was played: %s" % (name, changed))
    except RuntimeError as crash:
        wrong.append("%s: %s" % (name, crash))
    if not wrong:
        shutil.rmtree(data, ignore_errors=True)
    return wrong


def closed_store(save, work):
    """The save with its journal folded into the store's file, as a game closed a while ago leaves it, so that
    damage to a page of the file is damage to what the next start reads."""
    target = copy_save(save, work, "store-save")
    db = sqlite3.connect(os.path.join(target, STORE))
    db.execute("PRAGMA wal_checkpoint(TRUNCATE)")
    db.close()
    for side in ("-wal", "-shm"):
        if os.path.exists(os.path.join(target, STORE + side)):
            os.remove(os.path.join(target, STORE + side))
    return target


def check_store(args, f, work):
    level = 5
    save = closed_store(make_save(args, level, os.path.join(args.saves, "level%d" % level)), work)
    cases = [(name, damage, False) for name, damage in store_cases(args, save, work)]
    cases.append(("a page of the journal of a killed game", wal_case(args, save, work), False))
    cases.append(("random bytes over the player's page, on a full disk", store_cases_full(args, save), True))
    began = time.time()
    outcomes = [{} for _ in cases]
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        results = list(pool.map(lambda c: store_run(args, save, work, c[0], c[1][0], c[1][1], level, c[1][2],
                                                    outcomes[c[0]]), enumerate(cases)))
    for (name, _, _), wrong in zip(cases, results):
        f.check(not wrong, "; ".join(wrong))
    replaced = [o for o in outcomes if o.get("replaced")]
    print("store: %d damaged stores of a level-%d game tried in %.0f s; %d replaced (%d documents carried in all), "
          "%d of them then restored from the server's backup, %d played on from what was carried alone; "
          "%d held in memory; %d read as they were" %
          (len(cases), level, time.time() - began, len(replaced), sum(o["carried"] for o in replaced),
           sum(1 for o in replaced if o["restored"]), sum(1 for o in replaced if not o["restored"]),
           sum(1 for o in outcomes if o.get("held")), sum(1 for o in outcomes if o and not o.get("replaced"))),
          flush=True)


def store_cases_full(args, save):
    page = record_offset(os.path.join(save, STORE), "Service/user.json") // PAGE + 1
    return lambda folder: damage_store(os.path.join(folder, STORE), "random", page, random.Random(77))


# ---- quitting and starting again ----------------------------------------------------------------------------------

def kept_part(docs):
    return {k: docs.get(k) for k in KEPT}


def check_restart(args, f, work):
    save = make_save(args, args.middle, os.path.join(args.saves, "middle"))
    rounds = 10 if args.long else 2
    for round_ in range(rounds):
        data = copy_save(save, work, "restart")
        pt = Playtest(args.release, data, seed=30 + round_, now=NOW)
        reach_home(pt)
        pt.ok("monkey %d %d" % (400, round_))
        held = pt.ok("state")
        pt.quit()
        pt = Playtest(args.release, data, seed=30 + round_)
        stored = docs_before_start(pt)
        reach_home(pt)
        pt.ok("wait 2")
        again = pt.ok("state")
        pt.quit()
        changed = [(k, differences(normal(stored.get(k)), normal(held["docs"].get(k)))[:2]) for k in KEPT
                   if normal(held["docs"].get(k)) != normal(stored.get(k))]
        f.check(not changed, "restart %d: the quit did not keep %s" % (round_, changed))
        f.check(numbers(held) == numbers(again), "restart %d: after the start %s became %s" %
                (round_, numbers(held), numbers(again)))
    # The same seed and script twice give the same documents.
    runs = []
    for run in range(2):
        data = copy_save(save, work, "same-%d" % run)
        pt = Playtest(args.release, data, seed=41, now=NOW)
        reach_home(pt)
        pt.ok("monkey 300 4")
        pt.ok("wait 2")
        runs.append(docs_before_start(pt))
        pt.quit()
    differ = [k for k in KEYS if runs[0][k] != runs[1][k]]
    f.check(not differ, "the same seed and script gave different documents: " + str(differ))
    print("restart: %d restarts compared; two runs of one script differ in %d documents" % (rounds, len(differ)),
          flush=True)


CHECKS = {"monkey": check_monkey, "kills": check_kills, "documents": check_documents, "requests": check_requests,
          "disk": check_disk, "restart": check_restart, "store": check_store}


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("check", choices=sorted(CHECKS) + ["all"])
    parser.add_argument("--playtest", required=True, help="playtest as the checks run it (the sanitizers' build)")
    parser.add_argument("--release", help="a faster playtest for making saves and for kills (default: --playtest)")
    parser.add_argument("--saves", help="where the bot's saved games are kept between runs")
    parser.add_argument("--long", action="store_true", help="the long form")
    parser.add_argument("--steps", type=int, default=300, help="monkey steps for each start in the short form")
    parser.add_argument("--long-steps", type=int, default=1_000_000, help="monkey steps in all, long form")
    parser.add_argument("--minutes", type=float, help="stops each monkey after this many minutes")
    parser.add_argument("--jobs", type=int, default=2, help="monkeys or damaged documents at once")
    parser.add_argument("--seed", type=int, default=3, help="the first monkey's seed; each start takes the next")
    parser.add_argument("--hang", type=float, default=1800, help="seconds without an answer that count as a hang")
    parser.add_argument("--kills", type=int, default=5, help="kills in the short form")
    parser.add_argument("--middle", type=int, default=4, help="the level of a middle game")
    parser.add_argument("--late", type=int, default=8, help="the level of a late game")
    args = parser.parse_args()
    args.release = args.release or args.playtest
    work = tempfile.mkdtemp(prefix="hard-")
    args.saves = args.saves or os.path.join(work, "saves")
    f = Failures()
    try:
        for name in (sorted(CHECKS) if args.check == "all" else [args.check]):
            CHECKS[name](args, f, work)
    finally:
        if f.failed and os.environ.get("HARD_KEEP"):
            print("kept", work)
        else:
            shutil.rmtree(work, ignore_errors=True)
    print("%d passed, %d failed" % (f.passed, len(f.failed)))
    return 1 if f.failed else 0


if __name__ == "__main__":
    sys.exit(main())
