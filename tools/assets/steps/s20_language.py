"""Merges the language sources under text/ into the one language table the game loads, config/language.

Each source maps a text key to its texts by language code. The merge fails, naming the file and the key, on a key
that two sources share, on a language that a key lacks or leaves empty, on an unknown language code, and on texts
whose placeholders differ between languages: numbered parameters such as {0} (with an optional format part, as in
{0:D2}; doubled braces are literal) and the label markers [$1] and [$2], which some windows replace themselves.
"""
import json
import re
from pathlib import Path

LANGUAGES = ("zh_CN", "zh_TW", "en", "jp", "ko")
TARGET = Path("config") / "language.json"
MARKER = re.compile(r"\[\$\d+\]")


class TextError(Exception):
    pass


def placeholders(text: str) -> list:
    """The sorted placeholders of a text; raises ValueError on a brace that is neither doubled nor a parameter."""
    found = MARKER.findall(text)
    i = 0
    while i < len(text):
        c = text[i]
        if c == "{":
            if text.startswith("{{", i):
                i += 2
                continue
            end = text.find("}", i)
            match = re.fullmatch(r"(\d+)(,-?\d+)?(:[^{}]*)?", text[i + 1:end]) if end > 0 else None
            if not match:
                raise ValueError(f"malformed placeholder at position {i}")
            found.append("{" + match.group(1) + "}")
            i = end + 1
        elif c == "}":
            if not text.startswith("}}", i):
                raise ValueError(f"lone closing brace at position {i}")
            i += 2
        else:
            i += 1
    return sorted(found)


def _no_duplicates(path: Path):
    def hook(pairs):
        seen = {}
        for key, value in pairs:
            if key in seen:
                raise TextError(f"{path.name}: key '{key}' appears twice in the file")
            seen[key] = value
        return seen

    return hook


def load_sources(text_dir: Path, problems: list = None) -> dict:
    """Reads and checks every source and returns the merged table, keys sorted within each file.

    Without `problems` the first fault raises TextError. With it, each fault is appended there, the faulty key is
    left out, and the rest is still merged, so that a checker can report everything at once.
    """
    merged, origin = {}, {}

    def fault(message):
        if problems is None:
            raise TextError(message)
        problems.append(message)

    for path in sorted(text_dir.glob("*.json")):
        try:
            table = json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=_no_duplicates(path))
        except json.JSONDecodeError as error:
            fault(f"{path.name}: not valid JSON: {error}")
            continue
        except TextError as error:
            fault(str(error))
            continue
        if not isinstance(table, dict):
            fault(f"{path.name}: the file must hold one object of keys")
            continue
        for key in sorted(table):
            message = _check_entry(path.name, key, table[key], origin)
            if message:
                fault(message)
                continue
            merged[key] = {language: table[key][language] for language in LANGUAGES}
            origin[key] = path.name
    return merged


def _check_entry(file_name: str, key: str, texts, origin: dict):
    where = f"{file_name}: key '{key}'"
    if key in origin:
        return f"{where} is already defined in {origin[key]}"
    if not isinstance(texts, dict):
        return f"{where} must map language codes to texts"
    unknown = sorted(set(texts) - set(LANGUAGES))
    if unknown:
        return f"{where} has unknown languages {unknown}"
    reference = None
    for language in LANGUAGES:
        text = texts.get(language)
        if not isinstance(text, str) or not text.strip():
            return f"{where} has no text in '{language}'"
        try:
            marks = placeholders(text)
        except ValueError as error:
            return f"{where} in '{language}': {error}"
        if reference is None:
            reference = (language, marks)
        elif marks != reference[1]:
            return f"{where}: placeholders {marks} in '{language}' differ from {reference[1]} in '{reference[0]}'"
    return None


def run(src: Path, out: Path, jobs: int) -> None:
    """Merging takes milliseconds, so it always runs; the table is written only when its text changes."""
    text_dir = src / "text"
    if not text_dir.is_dir():
        return
    text = json.dumps(load_sources(text_dir), ensure_ascii=False, indent=0) + "\n"
    target = out / TARGET
    if target.exists() and target.read_text(encoding="utf-8") == text:
        return
    target.parent.mkdir(parents=True, exist_ok=True)
    temporary = target.with_suffix(".tmp")
    temporary.write_text(text, encoding="utf-8")
    temporary.replace(target)
