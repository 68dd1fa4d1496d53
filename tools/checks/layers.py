#!/usr/bin/env python3
"""Fails when an include of the client breaks the order of its layers, when the client includes the server, when the
server reaches into more of the client than it links, or when a library is included outside the files that keep it.

The client's layers, earliest first, are the folders of src/ below. A header may include only its own layer or an
earlier one. A source file may reach a later layer only where upward-includes.txt lists that include, with the reason
the game's behaviour needs the call; nothing of engine/ and platform/ reaches a later layer at all, and only they
include SDL, curl or Beast. Nothing under src/ includes backend/.

The server (backend/) links only the part of src/ named in SERVER_LINKS, so it and that part include nothing else of
src/, and neither includes SDL or curl; of the server, only backend/http/ includes Beast. The libraries whose headers
are slow to compile or hold a device's types are kept behind a small type of ours: each is included only by the
source files of the folder that wraps it, never by a header.

An include is followed as the compiler follows it: a quoted one from the including file's folder first, then from
src/ (and, for the server, the top of the tree), and an angled one from the same folders, so neither a relative path
nor angle brackets hide where it leads, and neither reaches out of src/ and backend/ to the tests or the tools. Comments and continued lines are read as the compiler reads them, and every
kind of C++ file is checked, so that `#include/**/"..."`, `%:include`, `#include_next` or an `.inl` file hides nothing either. An
include of a macro cannot be followed, so it is a fault everywhere, and so is a file directly in src/, of no layer.
"""
import pathlib
import re
import sys

LAYERS = ["engine", "platform", "framework", "tables", "player", "server", "battle", "chat", "tutorial", "screens",
          "app"]
NEVER_REACH_UP = {"engine", "platform"}
# The folders of src/ that the server links, and within them those it leaves out.
SERVER_LINKS = ["engine/core", "framework/config", "framework/api", "tables", "battle/formulas"]
SERVER_LEAVES_OUT = ["tables/download"]
DEVICE_LIBRARIES = re.compile(r"^(SDL[_.]|SDL2/|curl/|boost/beast|boost/asio)")
SERVER_NETWORK = "backend/http"
# Each library that is kept behind a type of ours, with the one folder whose source files may include it.
KEPT_LIBRARIES = [
    ("SQLite", re.compile(r"^sqlite3(ext)?\.h$"), "backend/store"),
    ("nlohmann/json", re.compile(r"^nlohmann/"), "src/engine/core"),
    ("FreeType", re.compile(r"^(ft2build\.h$|freetype2?/)"), "src/engine/text"),
    ("HarfBuzz", re.compile(r"^(hb(-[\w-]+)?\.h$|harfbuzz/)"), "src/engine/text"),
    ("OpenSSL", re.compile(r"^openssl/"), "src/engine/core"),
]
HEADER_SUFFIXES = {".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp", ".tpp"}
SOURCE_SUFFIXES = {".cpp", ".cc", ".cxx", ".c"}
# A directive begins with # or its digraph %:.
DIRECTIVE = re.compile(r"^\s*(?:#|%:)\s*include(?:_next)?\b\s*(.*)$")
# The start of a raw string literal, with its delimiter; what follows up to its end is no code.
RAW_STRING = re.compile(r'R"([^()\\\s"]{0,16})\(')
RAW_STRING_PREFIXES = {"", "u8", "u", "U", "L"}
PLAIN_CODE = re.compile(r'[^\\\n"\'/R]*')
INCLUDED = re.compile(r'^([<"])([^">]+)[">]')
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


def is_raw_string(text: str, index: int) -> bool:
    """Whether a raw string literal begins at the R at `index`, after no prefix or an encoding's."""
    if not RAW_STRING.match(text, index):
        return False
    start = index
    while start > 0 and (text[start - 1].isalnum() or text[start - 1] == "_"):
        start -= 1
    return text[start:index] in RAW_STRING_PREFIXES


def logical_lines(text: str) -> list[tuple[int, str]]:
    """The lines as the preprocessor sees them, each with the number of the line it starts on: continued lines joined,
    and each comment turned into a space. What lies in a string or character literal stays as it is."""
    lines: list[tuple[int, str]] = []
    current: list[str] = []
    start = number = 1
    index = 0
    quote = None
    while index < len(text):
        char = text[index]
        pair = text[index:index + 2]
        if pair == "\\\n":
            index += 2
            number += 1
        elif char == "\n":
            lines.append((start, "".join(current)))
            current, quote = [], None
            number += 1
            start = number
            index += 1
        elif quote:
            if char == "\\":
                current.append(pair)
                index += 2
                continue
            if char == quote:
                quote = None
            current.append(char)
            index += 1
        elif pair == "//":
            end = text.find("\n", index)
            # A line comment goes on past a continued line's end.
            while end > 0 and text[end - 1] == "\\":
                number += 1
                end = text.find("\n", end + 1)
            index = len(text) if end < 0 else end
            current.append(" ")
        elif pair == "/*":
            end = text.find("*/", index + 2)
            end = len(text) if end < 0 else end + 2
            number += text.count("\n", index, end)
            index = end
            current.append(" ")
        elif is_raw_string(text, index):
            opening = RAW_STRING.match(text, index)
            end = text.find(f"){opening.group(1)}\"", opening.end())
            end = len(text) if end < 0 else end + len(opening.group(1)) + 2
            number += text.count("\n", index, end)
            current.append('""')
            index = end
        elif char in "\"'":
            if not (char == "'" and index > 0 and text[index - 1].isalnum()):
                quote = char
            current.append(char)
            index += 1
        else:
            # Plain code runs up to the next character that may begin something else.
            end = PLAIN_CODE.match(text, index + 1).end()
            current.append(text[index:end])
            index = end
    if current:
        lines.append((start, "".join(current)))
    return lines


def is_checked(path: pathlib.Path) -> bool:
    return path.is_file() and path.suffix in HEADER_SUFFIXES | SOURCE_SUFFIXES


def is_under(path: pathlib.Path, folder: pathlib.Path) -> bool:
    return path == folder or path.is_relative_to(folder)


class Checker:
    def __init__(self, root: pathlib.Path, allowed: dict[str, set[str]]):
        self.root = root.resolve()
        self.src = self.root / "src"
        self.backend = self.root / "backend"
        self.allowed = allowed
        self.used: set[tuple[str, str]] = set()
        self.faults: list[str] = []

    def layer_of(self, path: pathlib.Path) -> str | None:
        try:
            return path.relative_to(self.src).parts[0]
        except ValueError:
            return None

    def is_server_linked(self, path: pathlib.Path) -> bool:
        return (any(is_under(path, self.src / folder) for folder in SERVER_LINKS) and
                not any(is_under(path, self.src / folder) for folder in SERVER_LEAVES_OUT))

    def is_server(self, path: pathlib.Path) -> bool:
        return is_under(path, self.backend)

    def resolve(self, source: pathlib.Path, bracket: str, name: str) -> pathlib.Path | None:
        """The file of the tree that the include reaches, or None when it reaches none (a library's header)."""
        folders = [self.src] + ([self.root] if self.is_server(source) else [])
        candidates = ([source.parent / name] if bracket == '"' else []) + [folder / name for folder in folders]
        for candidate in candidates:
            if candidate.is_file():
                return candidate.resolve()
        return None

    def library_fault(self, source: pathlib.Path, name: str) -> str | None:
        """What is wrong with including the library header `name` from `source`, if anything."""
        relative = source.relative_to(self.root)
        for library, pattern, folder in KEPT_LIBRARIES:
            if not pattern.match(name):
                continue
            if source.suffix in HEADER_SUFFIXES or not is_under(relative, pathlib.PurePath(folder)):
                return f"only the source files of {folder}/ include {library}"
            return None
        if not DEVICE_LIBRARIES.match(name):
            return None
        if self.is_server(source):
            if name.startswith("boost/") and is_under(relative, pathlib.PurePath(SERVER_NETWORK)):
                return None
            return f"the server includes neither SDL nor curl, and Beast only in {SERVER_NETWORK}/"
        if self.is_server_linked(source):
            return "the part of src/ that the server links includes neither SDL, curl nor Beast"
        if self.layer_of(source) not in NEVER_REACH_UP:
            return "only engine/ and platform/ include SDL, curl or Beast"
        return None

    def check_include(self, source: pathlib.Path, number: int, bracket: str, name: str, line: str):
        relative = source.relative_to(self.root).as_posix()
        where = f"{relative}:{number}"
        target = self.resolve(source, bracket, name)
        if target and not (is_under(target, self.src) or is_under(target, self.backend)):
            side = "server" if self.is_server(source) else "client"
            outside = target.relative_to(self.root).as_posix() if is_under(target, self.root) else target.as_posix()
            self.faults.append(f"{where}: the {side} includes what lies outside src/ and backend/, {outside}: {line}")
            return
        if self.is_server(source):
            if target and is_under(target, self.src) and not self.is_server_linked(target):
                self.faults.append(f"{where}: the server links only {', '.join(SERVER_LINKS)} of src/: {line}")
                return
        elif name.split("/")[0] == "backend" or (target and self.is_server(target)):
            self.faults.append(f"{where}: the client includes the server: {line}")
            return
        if target is None:
            fault = self.library_fault(source, name)
            if fault:
                self.faults.append(f"{where}: {fault}: {line}")
            return
        if self.is_server(source):
            return
        if self.is_server_linked(source) and is_under(target, self.src) and not self.is_server_linked(target):
            shared = target.relative_to(self.src).as_posix()
            self.faults.append(f"{where}: the server links this file, and not {shared}: {line}")
            return
        self.check_layers(source, where, target, line)

    def check_layers(self, source: pathlib.Path, where: str, target: pathlib.Path, line: str):
        layer = self.layer_of(source)
        reached = self.layer_of(target)
        if reached not in LAYERS or LAYERS.index(reached) <= LAYERS.index(layer):
            return
        header = target.relative_to(self.src).as_posix()
        relative = source.relative_to(self.root).as_posix()
        if source.suffix in HEADER_SUFFIXES:
            self.faults.append(f"{where}: a header of {layer}/ reaches up to {reached}/: {line}")
        elif layer in NEVER_REACH_UP:
            self.faults.append(f"{where}: {layer}/ never reaches up, here to {reached}/: {line}")
        elif header in self.allowed.get(relative, set()):
            self.used.add((relative, header))
        else:
            self.faults.append(f"{where}: {layer}/ reaches up to {header}, which {ALLOW_LIST.name} does not allow")

    def check_file(self, source: pathlib.Path):
        for number, line in logical_lines(source.read_text(encoding="utf-8")):
            directive = DIRECTIVE.match(line)
            if not directive:
                continue
            shown = " ".join(line.split())
            included = INCLUDED.match(directive.group(1))
            if included:
                self.check_include(source, number, included.group(1), included.group(2), shown)
            else:
                where = f"{source.relative_to(self.root).as_posix()}:{number}"
                self.faults.append(f"{where}: an include of a macro, which this check cannot follow: {shown}")

    def check_tree(self) -> list[str]:
        for path in sorted(self.src.glob("*")):
            if path.is_dir() and path.name not in LAYERS:
                self.faults.append(f"src/{path.name}: a folder that is no layer; add it to the list in layers.py")
            elif is_checked(path):
                self.faults.append(f"src/{path.name}: a file in no layer; move it into a layer's folder")
        for folder in [self.src / layer for layer in LAYERS] + [self.backend]:
            for path in sorted(folder.rglob("*")):
                if is_checked(path):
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
    print("\n".join(faults) if faults else f"layers: every include of {root / 'src'} and {root / 'backend'} keeps to "
                                           "its place")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
