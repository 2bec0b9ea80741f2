"""Synthesises the music and the effect sounds from their scores under sound/ into sound/*.ogg, and writes
sound/index.json, which names the file of the music and of every effect sound the game plays.

A clip is rendered again only when its description, the levels or the synthesiser's source changed: each clip's
hash is kept in sound/.stamps.json. Clips are mixed bus by bus on `jobs` processes.
"""
import hashlib
import importlib.util
import json
import shutil
import sys
from concurrent.futures import FIRST_COMPLETED, ProcessPoolExecutor, wait
from pathlib import Path

SYNTH = Path(__file__).resolve().parents[2] / "sound"
if str(SYNTH) not in sys.path:
    sys.path.insert(0, str(SYNTH))

import render  # noqa: E402
import score  # noqa: E402

MUSIC = "bgm"
EFFECT_LENGTH = 0.05  # s; an effect grows to hold its last note
RENDER_SOURCES = ("synth.py", "render.py", "score.py")


def load(path: Path):
    loader_spec = importlib.util.spec_from_file_location(f"sound_{path.stem}", path)
    module = importlib.util.module_from_spec(loader_spec)
    loader_spec.loader.exec_module(module)
    return module


def describe(folder: Path) -> tuple:
    """The clips to render by name, the effect names the game plays with their clip, and the levels."""
    effects = load(folder / "effects.py")
    clips = {MUSIC: score.arrange(load(folder / "music.py"))}
    for name, effect in effects.EFFECTS.items():
        clips[name] = {"length": EFFECT_LENGTH, "kind": "effect", **effect}
    for sound, clip in effects.SOUNDS.items():
        if clip not in effects.EFFECTS:
            raise ValueError(f"effects.py: sound {sound} plays {clip!r}, which is not described")
    return clips, effects.SOUNDS, load(folder / "levels.py").LEVELS


def digest(clip: dict, levels: dict, tools: bytes) -> str:
    return hashlib.sha256(tools + repr(sorted(levels.items())).encode() + repr(clip).encode()).hexdigest()


def render_all(clips: dict, names: list, levels: dict, target: Path, work: Path, jobs: int) -> None:
    """Renders the named clips: first every bus on the pool, then each clip's finish once its buses are done."""
    work.mkdir(parents=True, exist_ok=True)
    with ProcessPoolExecutor(max_workers=max(1, jobs)) as pool:
        buses = {}
        for name in names:  # the music first: it has the longest buses
            clip = clips[name]
            buses[name] = []
            for number, (pan, notes) in enumerate(sorted(render.buses_of(clip).items())):
                path = work / f"{name}.{number}.raw"
                job = pool.submit(render.render_bus, notes, clip["length"], bool(clip.get("loop")), path)
                buses[name].append((pan, path, job))
        finishing = {}
        while buses or finishing:
            for name in [n for n, parts in buses.items() if all(job.done() for _, _, job in parts)]:
                try:
                    placed = [(pan, path, job.result()) for pan, path, job in buses.pop(name)]
                except Exception as error:
                    raise RuntimeError(f"sound {name}: {error}") from error
                finishing[pool.submit(render.finish, clips[name], placed, levels, target / f"{name}.ogg")] = name
            running = [job for parts in buses.values() for _, _, job in parts if not job.done()]
            done, _ = wait(running + list(finishing), return_when=FIRST_COMPLETED)
            for job in done & finishing.keys():
                name = finishing.pop(job)
                try:
                    job.result()
                except Exception as error:
                    raise RuntimeError(f"sound {name}: {error}") from error
    shutil.rmtree(work, ignore_errors=True)


def write_if_changed(path: Path, text: str) -> None:
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        part = path.with_name(path.name + ".part")
        part.write_text(text, encoding="utf-8")
        part.replace(path)


def run(src: Path, out: Path, jobs: int) -> None:
    folder = src / "sound"
    if not folder.is_dir():
        return
    target = out / "sound"
    target.mkdir(parents=True, exist_ok=True)
    clips, sounds, levels = describe(folder)
    tools = b"".join((SYNTH / name).read_bytes() for name in RENDER_SOURCES)

    stamps_path = target / ".stamps.json"
    try:
        stamps = json.loads(stamps_path.read_text(encoding="utf-8"))
    except (OSError, ValueError):
        stamps = {}
    wanted = {name: digest(clip, levels, tools) for name, clip in clips.items()}
    stale = [name for name in clips if stamps.get(name) != wanted[name] or not (target / f"{name}.ogg").is_file()]
    if stale:
        # forget the stale stamps first, so a build stopped half way renders them again
        write_if_changed(stamps_path, json.dumps({n: h for n, h in stamps.items() if n not in stale}, indent=1))
        render_all(clips, stale, levels, target, target / ".work", jobs)
        write_if_changed(stamps_path, json.dumps(wanted, indent=1))
    for old in target.glob("*.ogg"):
        if old.stem not in clips:
            old.unlink()

    index = {
        "music": {"file": f"{MUSIC}.ogg", "loop": True},
        "effects": {sound: f"{clip}.ogg" for sound, clip in sounds.items()},
    }
    write_if_changed(target / "index.json", json.dumps(index, indent=2, ensure_ascii=False) + "\n")
