"""Merges the text files of every feature into the Localize table.

Usage: merge_texts.py TEXTS_DIR OUTPUT_FILE

A text that lacks a language, or whose languages disagree on their placeholders, fails the build. Of a key that is
defined twice, the first in file-name order is kept; the content test reports the other. A key whose value is a string
shares the text of the key that it names.
"""

import json
import re
import sys
from pathlib import Path

LANGUAGES = ("ko", "en", "ja", "zh_cht", "zh_chs", "th", "es", "fr", "de")
PLACEHOLDER = re.compile(r"\{(\d+)[^{}]*\}")


def problems_of(text):
    """Yields what is wrong with one key's translations."""
    for language in LANGUAGES:
        if not isinstance(text.get(language), str) or not text[language]:
            yield f"has no {language} text"
        elif set(PLACEHOLDER.findall(text[language])) != set(PLACEHOLDER.findall(str(text.get("en")))):
            yield f"has different placeholders in {language} and en"
    for language in text.keys() - LANGUAGES:
        yield f"has the unknown language {language}"


def merge(folder):
    """Returns the rows by key, and the problems found."""
    rows, aliases, problems = {}, [], []
    for path in sorted(folder.glob("*.json")):
        try:
            texts = json.loads(path.read_text(encoding="utf-8"))
        except json.JSONDecodeError as error:
            problems.append(f"{path}:{error.lineno}: error: {error.msg}")
            continue
        for key, text in texts.items():
            if isinstance(text, str):
                aliases.append((path, key, text))
                continue
            problems += [f'{path}: error: "{key}" {problem}' for problem in problems_of(text)]
            rows.setdefault(key, {"idx": key, **text})
    for path, key, target in aliases:
        if target in rows:
            rows.setdefault(key, {**rows[target], "idx": key})
        else:
            problems.append(f'{path}: error: "{key}" names the unknown key "{target}"')
    return rows, problems


def main(folder, output):
    rows, problems = merge(folder)
    if problems:
        sys.exit("\n".join(problems))
    lines = (json.dumps(row, ensure_ascii=False, separators=(",", ":")) for row in rows.values())
    output.parent.mkdir(parents=True, exist_ok=True)
    output.write_text("[\n" + ",\n".join(lines) + "\n]\n", encoding="utf-8")


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
