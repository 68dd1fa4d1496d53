#!/usr/bin/env python3
"""Fails when an include reaches a later layer of the client, or when the client includes the server.

The client's layers, earliest first, are the folders of src/ below. A header may include only its own layer or an
earlier one. Every file of engine/ and platform/ keeps to that rule too, since nothing in them may know of the game.
Nothing under src/ includes backend/.
"""
import pathlib
import re
import sys

LAYERS = ["engine", "platform", "framework", "tables", "player", "server", "battle", "chat", "tutorial", "screens",
          "app"]
STRICT_FOR_SOURCES = {"engine", "platform"}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/')


def faults_in(path: pathlib.Path, layer: str) -> list[str]:
    rank = LAYERS.index(layer)
    checked = path.suffix == ".h" or layer in STRICT_FOR_SOURCES
    faults = []
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        match = INCLUDE.match(line)
        if not match:
            continue
        target = match.group(1)
        if target == "backend":
            faults.append(f"{path}:{number}: the client includes the server: {line.strip()}")
        elif checked and target in LAYERS and LAYERS.index(target) > rank:
            faults.append(f"{path}:{number}: {layer}/ reaches up to {target}/: {line.strip()}")
    return faults


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".") / "src"
    faults = []
    for layer in LAYERS:
        for path in sorted((root / layer).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                faults += faults_in(path, layer)
    for path in sorted(root.glob("*")):
        if path.is_dir() and path.name not in LAYERS:
            faults.append(f"{path}: a folder that is no layer; add it to the list in {pathlib.Path(__file__).name}")
    print("\n".join(faults) if faults else f"layers: every include of {root} keeps to its layer")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
