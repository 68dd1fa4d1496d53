#!/usr/bin/env python3
"""Plants each kind of fault that layers.py must see in a small tree, and checks that it names each one."""
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).parent))
import layers  # noqa: E402

# A source file of player/ that may reach up to the HUD, as the allow-list says.
ALLOWED = {"src/player/Goods.cpp": {"screens/hud/HUDMain.h"}}


class LayersTest(unittest.TestCase):
    def setUp(self):
        self.folder = None
        self.fresh_tree()

    def fresh_tree(self):
        if self.folder:
            self.folder.cleanup()
        self.folder = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self.folder.name)
        for name in ["engine/Window.h", "player/Goods.h", "player/Goods.cpp", "player/store/Part.h",
                     "screens/hud/HUDMain.h", "app/Boot.cpp"]:
            self.write(f"src/{name}", "")
        self.write("src/player/Goods.cpp", '#include "screens/hud/HUDMain.h"\n')
        self.write("backend/Rules.h", "")

    def tearDown(self):
        self.folder.cleanup()

    def write(self, name: str, text: str):
        path = self.root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")

    def faults(self, allowed=None) -> list[str]:
        return layers.Checker(self.root, ALLOWED if allowed is None else allowed).check_tree()

    def test_a_tree_that_keeps_its_layers_passes(self):
        self.write("src/app/Boot.cpp", '#include "player/Goods.h"\n#include <vector>\n')
        self.write("src/engine/Window.cpp", '#include <SDL.h>\n#include <curl/curl.h>\n#include "Window.h"\n')
        self.write("src/player/store/Part.cpp", '#include "../Goods.h"\n#include <vector>\n')
        self.assertEqual(self.faults(), [])

    def test_each_way_of_reaching_a_later_layer_is_seen(self):
        plants = [
            ("src/player/Goods.h", '#include "screens/hud/HUDMain.h"', "a header of player/ reaches up to screens/"),
            ("src/player/Goods.h", "#include <screens/hud/HUDMain.h>", "a header of player/ reaches up to screens/"),
            ("src/player/store/Part.h", '#include "../../screens/hud/HUDMain.h"', "reaches up to screens/"),
            ("src/player/store/Part.cpp", '#include "screens/hud/HUDMain.h"', "which upward-includes.txt does not"),
            ("src/player/store/Part.cpp", "#include <screens/hud/HUDMain.h>", "which upward-includes.txt does not"),
            ("src/engine/Window.cpp", '#include "player/Goods.h"', "engine/ never reaches up"),
            ("src/player/store/Part.cpp", "#include <SDL.h>", "only engine/ and platform/ include SDL"),
            ("src/app/Boot.cpp", "#include <SDL2/SDL_render.h>", "only engine/ and platform/ include SDL"),
            ("src/app/Boot.cpp", "#include <curl/curl.h>", "only engine/ and platform/ include SDL, curl"),
            ("src/player/Goods.h", "#include <boost/beast/websocket.hpp>", "include SDL, curl or Beast"),
            ("src/app/Boot.cpp", '#include "backend/Rules.h"', "the client includes the server"),
            ("src/app/Boot.cpp", '#include "../../backend/Rules.h"', "the client includes the server"),
        ]
        for name, include, fault in plants:
            with self.subTest(name=name, include=include):
                self.fresh_tree()
                self.write(name, include + "\n")
                found = self.faults()
                self.assertEqual(len(found), 1, found)
                self.assertIn(fault, found[0])
                self.assertIn(f"{name}:1", found[0])

    def test_the_allow_list_is_held_to_the_tree(self):
        stale = {"src/player/Goods.cpp": {"screens/hud/HUDMain.h", "screens/hud/Gone.h"}}
        self.assertEqual(self.faults(stale), ["upward-includes.txt: src/player/Goods.cpp no longer includes "
                                              "screens/hud/Gone.h; take it off"])
        engine = {**ALLOWED, "src/engine/Window.cpp": {"player/Goods.h"}}
        self.write("src/engine/Window.cpp", '#include "player/Goods.h"\n')
        self.assertIn("engine/ never reaches up", self.faults(engine)[0])

    def test_the_allow_list_gives_a_reason_for_each_file(self):
        listed = self.root / "listed.txt"
        listed.write_text("# why\nsrc/a.cpp: the reason\n    b/c.h\n", encoding="utf-8")
        self.assertEqual(layers.read_allowed(listed), {"src/a.cpp": {"b/c.h"}})
        listed.write_text("src/a.cpp\n    b/c.h\n", encoding="utf-8")
        self.assertRaisesRegex(ValueError, "gives no reason", layers.read_allowed, listed)


if __name__ == "__main__":
    unittest.main()
