"""A contact sheet of the home screen put together from the built pictures, to judge them side by side the way
the player first sees them. It draws no pictures of its own.
"""
import importlib.util
from pathlib import Path

from artlib.pose import merged, pose_svg

HERE = Path(__file__).resolve().parent
_spec = importlib.util.spec_from_file_location("people_for_sheet", HERE / "people.py")
people = importlib.util.module_from_spec(_spec)
_spec.loader.exec_module(people)


def sprites(art):
    return []


def contact_sheets(ctx):
    def img(path, x, y, w=None, h=None):
        nw, nh = ctx.size(path)
        w = w or nw
        h = h or nh
        return f'<image x="{x - w / 2:.1f}" y="{y - h / 2:.1f}" width="{w:.1f}" height="{h:.1f}" ' \
               f'preserveAspectRatio="none" xlink:href="{ctx.href(path)}"/>'

    made, armatures, _, _ = people.build_all(ctx.art)
    parts = {}
    for s in made:
        w, h = ctx.size(s.path)
        parts[s.path] = (ctx.href(s.path), w, h, ctx.pivot(s.path))

    def person(name, clip, t, x, y):
        return f'<g transform="translate({x} {y})">{pose_svg(merged(name, armatures), clip, t, parts)}</g>'

    item = "texture/home/store_scene/store_scene_item"
    dish = "texture/home/build_dish/dish"
    tile = "texture/home/build_dish/tile"
    body = [img("texture/home/store_scene/room/1/main", 375, 345)]
    body.append(person("cook", "Brush-oil", 0.3, 200, 262))
    body.append(img(f"{item}/scene_set_1", 170, 300))
    for x, y, guests in ((385, 470, ("2001_girl", "2000_boy")), (140, 560, ("2005_Landlord", "2006_doctor")),
                         (612, 560, ("2010_foreigner", "2008_Programmer"))):
        body.append(img("texture/home/chair/tables3", x - 62, y - 4))
        body.append(img("texture/home/chair/tables3", x + 62, y - 4))
        body.append(person(guests[0], "sit", 0.2, x - 62, y - 6))
        body.append(person(guests[1], "eat", 0.35, x + 62, y - 6))
        body.append(img(f"{item}/tables_3", x, y + 8))
    body.append(person("1000_waiter", "order2", 0.2, 300, 600))
    body.append(img("texture/ui/topbar_bg", 375, 42, 762, 104))
    body.append(img("texture/ui/avatar_ring", 58, 50))
    body.append(img("texture/home/person/person_head/9999", 58, 50, 70, 70))
    for x in (390, 572):
        body.append(img("texture/ui/pill_dark", x, 43, 160, 42))
    body.append(img("texture/common/coin", 318, 43))
    body.append(img("texture/common/diamond", 500, 43))
    body.append(img("texture/ui/bar_wood", 375, 670, 762, 40))
    for i, name in enumerate(("prop", "handbook", "manage", "merchant", "locked")):
        body.append(img(f"texture/ui/entry_{name}", 62 + 92 * i, 626))
    body.append(img("texture/ui/btn_gold", 562, 650, 116, 56))
    body.append(img("texture/ui/btn_jade", 686, 650, 116, 56))
    belt = "".join(img("texture/ui/belt", 34 + 68 * i, 749) for i in range(12))
    body.append(belt)
    belt_items = [("unlock", f"{dish}/baozi/baozi6"), ("unlock", f"{dish}/jiaozi/jiaozi3"),
                  ("unlock", f"{dish}/tanghulu/tanghulu2"), ("unlock", None), ("lock", None), ("lock", None)]
    for i, (state, picture) in enumerate(belt_items):
        body.append(img(f"{tile}/conveyor/{state}", 68 + 134 * i, 749))
        if picture:
            body.append(img(picture, 68 + 134 * i, 749, 100, 100))
    body.append(img("texture/ui/board_bg", 375, 1003, 762, 386))
    board = ["baozi1", "baozi2", "baozi11", "jiaozi6", None, "tanghulu3", "niuroumian4", "", "jiaozi1", "shaomai9",
             "tanghulu1", "baozi5", "", "xiaolongbao7", "chunjuan2", "danta4", "zongzi8", "yuebing12"]
    for n, name in enumerate(board):
        x = 70 + 122 * (n % 6)
        y = 880 + 122 * (n // 6)
        state = "lock" if name is None else "unlock"
        body.append(img(f"{tile}/merge/{state}", x, y))
        if name:
            icon = name.rstrip("0123456789")
            body.append(img(f"{dish}/{icon}/{name}", x, y, 110, 110))
            body.append(img("texture/ui/badge_jade", x - 39, y - 39))
            body.append(img("texture/ui/bar_bg", x, y + 48, 76, 12))
    body.append(img("texture/ui/bar_wood", 375, 1266, 762, 146))
    for i, icon in enumerate(("baozi", "jiaozi", "tanghulu", "niuroumian")):
        x = 132 + 130 * i
        body.append(img("texture/home/build_dish/build_dish/below_buttom_greens", x, 1266, 118, 122))
        body.append(img(f"texture/home/build_dish/dish_handbook/{icon}", x, 1250, 90, 90))
        body.append(img("texture/ui/pill_jade", x, 1305, 100, 30))
    body.append(img("texture/ui/btn_harvest", 670, 1265))
    svg = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="750" '
           f'height="1334">{"".join(body)}</svg>')
    return {"home_screen": svg}
