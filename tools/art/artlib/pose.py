"""Poses an armature at a moment of a clip and draws it as SVG from its rendered parts, for contact strips.

Follows the skeleton file's rules: bone keys are offsets from the setup pose (rotation in degrees
counter-clockwise, translation, scale factors), linear between keys unless a key ends with "step"; slot
attachments step; y points up.
"""
from __future__ import annotations



def merged(name: str, armatures: dict) -> dict:
    """An armature with everything it inherits from its base laid under it."""
    own = armatures[name]
    if "base" not in own:
        return own
    base = merged(own["base"], armatures)
    result = dict(base)
    by_name = {b["name"]: b for b in base.get("bones", [])}
    for bone in own.get("bones", []):
        by_name[bone["name"]] = bone
    result["bones"] = list(by_name.values())
    slots = {s["name"]: s for s in base.get("slots", [])}
    order = [s["name"] for s in base.get("slots", [])]
    for slot in own.get("slots", []):
        if slot["name"] not in slots:
            order.append(slot["name"])
        slots[slot["name"]] = slot
    result["slots"] = [slots[n] for n in order]
    result["skins"] = {**base.get("skins", {}), **own.get("skins", {})}
    result["clips"] = {**base.get("clips", {}), **own.get("clips", {})}
    return result


def sample(keys: list, t: float) -> list:
    if t <= keys[0][0]:
        return list(keys[0][1:])
    for a, b in zip(keys, keys[1:]):
        if a[0] <= t < b[0]:
            values = [v for v in a[1:] if v != "step"]
            if a[-1] == "step":
                return values
            f = (t - a[0]) / (b[0] - a[0])
            other = [v for v in b[1:] if v != "step"]
            return [x + (y - x) * f for x, y in zip(values, other)]
    return [v for v in keys[-1][1:] if v != "step"]


def pose_svg(armature: dict, clip_name: str | None, t: float, parts: dict) -> str:
    """SVG markup of the armature posed at time t; `parts` maps a sprite path to (href, width, height, pivot)."""
    clip = armature.get("clips", {}).get(clip_name, {}) if clip_name else {}
    bone_keys = clip.get("bones", {})
    world: dict[str, str] = {}
    for bone in armature["bones"]:
        x, y = bone.get("x", 0), bone.get("y", 0)
        rot = bone.get("rotation", 0)
        sx, sy = bone.get("scaleX", 1), bone.get("scaleY", 1)
        channels = bone_keys.get(bone["name"], {})
        if "rotate" in channels:
            rot += sample(channels["rotate"], t)[0]
        if "translate" in channels:
            dx, dy = sample(channels["translate"], t)
            x, y = x + dx, y + dy
        if "scale" in channels:
            fx, fy = sample(channels["scale"], t)
            sx, sy = sx * fx, sy * fy
        local = f"translate({x:.2f} {-y:.2f}) rotate({-rot:.2f}) scale({sx:.3f} {sy:.3f})"
        parent = bone.get("parent")
        world[bone["name"]] = (world[parent] + " " if parent else "") + local
    skins = armature.get("skins", {})
    default = skins.get("default", {})
    slot_keys = clip.get("slots", {})
    out = []
    for slot in armature["slots"]:
        attachment = slot.get("attachment")
        if slot["name"] in slot_keys and "attachment" in slot_keys[slot["name"]]:
            keys = slot_keys[slot["name"]]["attachment"]
            for key in keys:
                if key[0] <= t:
                    attachment = key[1]
        if attachment is None:
            continue
        entry = default.get(slot["name"], {}).get(attachment)
        if entry is None or entry["sprite"] not in parts:
            continue
        href, w, h, pivot = parts[entry["sprite"]]
        at = (f"translate({entry.get('x', 0):.2f} {-entry.get('y', 0):.2f}) rotate({-entry.get('rotation', 0):.2f}) "
              f"scale({entry.get('scaleX', 1)} {entry.get('scaleY', 1)})")
        out.append(f'<g transform="{world[slot["bone"]]} {at}"><image x="{-pivot[0] * w:.2f}" '
                   f'y="{-(1 - pivot[1]) * h:.2f}" width="{w:.2f}" height="{h:.2f}" xlink:href="{href}"/></g>')
    return "".join(out)


