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
        for name in ["engine/Window.h", "engine/core/Value.h", "engine/text/Font.h", "tables/Rows.h",
                     "tables/download/Fetch.h", "player/Goods.h", "player/Goods.cpp", "player/store/Part.h",
                     "screens/hud/HUDMain.h", "app/Boot.cpp"]:
            self.write(f"src/{name}", "")
        self.write("src/player/Goods.cpp", '#include "screens/hud/HUDMain.h"\n')
        for name in ["Rules.h", "Rules.cpp", "http/Server.cpp", "store/Database.cpp"]:
            self.write(f"backend/{name}", "")
        for name in ["tests/support/Harness.h", "tools/drive/Lines.h"]:
            self.write(name, "")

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
        self.write("src/engine/core/Value.cpp", "#include <nlohmann/json.hpp>\n#include <openssl/sha.h>\n")
        self.write("src/engine/text/Font.cpp", "#include <ft2build.h>\n#include <freetype/ftglyph.h>\n#include <hb.h>\n")
        self.write("src/tables/Rows.cpp", '#include "engine/core/Value.h"\n#include "Rows.h"\n')
        self.write("src/tables/download/Fetch.cpp", '#include "engine/text/Font.h"\n')
        self.write("backend/Rules.cpp", '#include "tables/Rows.h"\n#include "backend/Rules.h"\n#include "Rules.h"\n')
        self.write("backend/http/Server.cpp", "#include <boost/beast/http.hpp>\n#include <boost/asio/write.hpp>\n")
        self.write("backend/store/Database.cpp", "#include <sqlite3.h>\n")
        # Neither a comment nor a string is an include.
        self.write("src/player/Goods.h", '// #include "screens/hud/HUDMain.h"\n/*\n#include <SDL.h>\n*/\n'
                                         'auto text = R"(\n#include "screens/hud/HUDMain.h"\n)";\n')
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
            # Neither a comment nor a continued line hides an include, and every kind of C++ file is read.
            ("src/player/Goods.h", '#include/**/"screens/hud/HUDMain.h"', "a header of player/ reaches up"),
            ("src/player/Goods.h", '/* old */ # include "screens/hud/HUDMain.h"', "a header of player/ reaches up"),
            ("src/player/Goods.h", '#\\\ninclude "screens/hud/HUDMain.h"', "a header of player/ reaches up"),
            ("src/player/Goods.inl", '#include "screens/hud/HUDMain.h"', "a header of player/ reaches up"),
            ("src/player/Goods.h", '#include_next "screens/hud/HUDMain.h"', "a header of player/ reaches up"),
            ("src/app/Boot.cpp", "#include_next <SDL.h>", "only engine/ and platform/ include SDL"),
            ("src/player/Goods.hpp", "#include <SDL.h>", "only engine/ and platform/ include SDL"),
            ("src/app/Boot.cc", '#include "backend/Rules.h"', "the client includes the server"),
            ("src/app/Boot.cpp", "#include FT_FREETYPE_H", "an include of a macro"),
            ("src/player/Goods.h", '%:include "screens/hud/HUDMain.h"', "a header of player/ reaches up"),
            ("src/app/Boot.cpp", '%: include <SDL.h>', "only engine/ and platform/ include SDL"),
            ("src/app/Boot.cpp", '#include "../../tests/support/Harness.h"', "the client includes what lies outside"),
            ("src/player/Goods.h", '#include "../../tools/drive/Lines.h"', "the client includes what lies outside"),
            ("backend/Rules.cpp", '#include "../tests/support/Harness.h"', "the server includes what lies outside"),
            # The server, and the part of src/ that it links.
            ("backend/Rules.cpp", '#include "player/Goods.h"', "the server links only"),
            ("backend/Rules.h", '#include "tables/download/Fetch.h"', "the server links only"),
            ("backend/Rules.cpp", '#include "../src/engine/text/Font.h"', "the server links only"),
            ("backend/Rules.cpp", "#include <SDL.h>", "the server includes neither SDL nor curl"),
            ("backend/Rules.cpp", "#include <boost/beast/http.hpp>", "Beast only in backend/http/"),
            ("src/tables/Rows.h", '#include "engine/text/Font.h"', "the server links this file, and not engine/text"),
            ("src/engine/core/Value.cpp", '#include "../Window.h"', "the server links this file, and not engine/"),
            ("src/engine/core/Value.cpp", "#include <SDL.h>", "the part of src/ that the server links includes"),
            # The libraries kept behind a type of ours.
            ("src/app/Boot.cpp", "#include <sqlite3.h>", "only the source files of backend/store/ include SQLite"),
            ("backend/Rules.cpp", "#include <sqlite3.h>", "only the source files of backend/store/ include SQLite"),
            ("src/player/Goods.h", "#include <nlohmann/json.hpp>", "of src/engine/core/ include nlohmann/json"),
            ("src/engine/core/Value.h", "#include <nlohmann/json.hpp>", "of src/engine/core/ include nlohmann/json"),
            ("src/engine/Window.cpp", "#include <ft2build.h>", "of src/engine/text/ include FreeType"),
            ("src/engine/text/Font.h", "#include <hb.h>", "of src/engine/text/ include HarfBuzz"),
            ("backend/Rules.cpp", "#include <openssl/sha.h>", "of src/engine/core/ include OpenSSL"),
        ]
        for name, include, fault in plants:
            with self.subTest(name=name, include=include):
                self.fresh_tree()
                self.write(name, include + "\n")
                found = self.faults()
                self.assertEqual(len(found), 1, found)
                self.assertIn(fault, found[0])
                self.assertIn(f"{name}:1", found[0])

    def test_a_file_in_no_layer_is_seen(self):
        self.write("src/Loose.h", "#include <SDL.h>\n")
        self.assertEqual(self.faults(), ["src/Loose.h: a file in no layer; move it into a layer's folder"])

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
