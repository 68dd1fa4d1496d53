"""Writes the long, regular tables.

Usage: generate_tables.py OUTPUT_DIR
"""

import json
import sys
from pathlib import Path

import battles
import growth
import rewards
import summons


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for module in (battles, growth, rewards, summons):
        for name, make_rows in module.TABLES.items():
            lines = (json.dumps(row, separators=(",", ":")) for row in make_rows())
            (folder / f"{name}.json").write_text("[\n" + ",\n".join(lines) + "\n]\n", encoding="utf-8")


if __name__ == "__main__":
    main(Path(sys.argv[1]))
