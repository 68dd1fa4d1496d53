#!/usr/bin/env python3
"""Fails when an include of the client breaks the order of its layers, or when the client includes the server.

The client's layers, earliest first, are the folders of src/ below. A header may include only its own layer or an
earlier one. A source file may reach a later layer only where upward-includes.txt lists that include, with the reason
the game's behaviour needs the call; nothing of engine/ and platform/ reaches a later layer at all, and only they
include SDL, curl or Beast. Nothing under src/ includes backend/.

An include is followed as the compiler follows it: a quoted one from the including file's folder first, then from
src/, and an angled one from src/, so neither a relative path nor angle brackets hide where it leads.
"""
import pathlib
import re
import sys

LAYERS = ["engine", "platform", "framework", "tables", "player", "server", "battle", "chat", "tutorial", "screens",
          "app"]
NEVER_REACH_UP = {"engine", "platform"}
DEVICE_LIBRARIES = re.compile(r"^(SDL[_.]|SDL2/|curl/|boost/beast)")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^">]+)[">]')
ALLOW_LIST = pathlib.Path(__file__).with_name("upward-includes.txt")


def read_allowed(path: pathlib.Path) -> dict[str, set[str]]:
    """The allowed upward includes of each source file: a line naming the file and its reason, then its headers."""
    allowed: dict[str, set[str]] = {}
    current = None
    for line in path.read_text(encoding="utf-8").splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        if line[0].isspace():
            if current is None:
                raise ValueError(f"{path}: a header before any file: {line.strip()}")
            allowed[current].add(line.strip())
        else:
            current, reason = (part.strip() for part in line.partition(":")[::2])
            if not reason:
                raise ValueError(f"{path}: {current} gives no reason")
            allowed[current] = set()
    return allowed


def resolve(source: pathlib.Path, src: pathlib.Path, bracket: str, name: str) -> pathlib.Path | None:
    """The file of src/ that the include reaches, or None when it reaches none (a library's header)."""
    candidates = [source.parent / name, src / name] if bracket == '"' else [src / name]
    for candidate in candidates:
        if candidate.is_file():
            return candidate.resolve()
    return None


class Checker:
    def __init__(self, root: pathlib.Path, allowed: dict[str, set[str]]):
        self.root = root.resolve()
        self.src = self.root / "src"
        self.allowed = allowed
        self.used: set[tuple[str, str]] = set()
        self.faults: list[str] = []

    def layer_of(self, path: pathlib.Path) -> str | None:
        try:
            return path.relative_to(self.src).parts[0]
        except ValueError:
            return None

    def check_include(self, source: pathlib.Path, number: int, bracket: str, name: str, line: str):
        layer = self.layer_of(source)
        relative = source.relative_to(self.root).as_posix()
        where = f"{relative}:{number}"
        if DEVICE_LIBRARIES.match(name) and layer not in NEVER_REACH_UP:
            self.faults.append(f"{where}: only engine/ and platform/ include SDL, curl or Beast: {line}")
            return
        target = resolve(source, self.src, bracket, name)
        if name.split("/")[0] == "backend" or (target and target.is_relative_to(self.root / "backend")):
            self.faults.append(f"{where}: the client includes the server: {line}")
            return
        reached = self.layer_of(target) if target else None
        if reached not in LAYERS or LAYERS.index(reached) <= LAYERS.index(layer):
            return
        header = target.relative_to(self.src).as_posix()
        if source.suffix == ".h":
            self.faults.append(f"{where}: a header of {layer}/ reaches up to {reached}/: {line}")
        elif layer in NEVER_REACH_UP:
            self.faults.append(f"{where}: {layer}/ never reaches up, here to {reached}/: {line}")
        elif header in self.allowed.get(relative, set()):
            self.used.add((relative, header))
        else:
            self.faults.append(f"{where}: {layer}/ reaches up to {header}, which {ALLOW_LIST.name} does not allow")

    def check_file(self, source: pathlib.Path):
        for number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if match:
                self.check_include(source, number, match.group(1), match.group(2), line.strip())

    def check_tree(self) -> list[str]:
        for path in sorted(self.src.glob("*")):
            if path.is_dir() and path.name not in LAYERS:
                self.faults.append(f"src/{path.name}: a folder that is no layer; add it to the list in layers.py")
        for layer in LAYERS:
            for path in sorted((self.src / layer).rglob("*")):
                if path.suffix in (".h", ".cpp"):
                    self.check_file(path)
        for source, headers in sorted(self.allowed.items()):
            for header in sorted(headers):
                if (source, header) not in self.used:
                    self.faults.append(f"{ALLOW_LIST.name}: {source} no longer includes {header}; take it off")
        return self.faults


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    allowed = read_allowed(pathlib.Path(sys.argv[2]) if len(sys.argv) > 2 else ALLOW_LIST)
    faults = Checker(root, allowed).check_tree()
    print("\n".join(faults) if faults else f"layers: every include of {root / 'src'} keeps to its layer")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
