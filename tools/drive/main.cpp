// Plays a script against the real game, without a window and on a virtual clock.

#include <iostream>
#include <iterator>

#include "support/GameHarness.h"
#include "support/Script.h"

namespace {

std::string ReadScript(const std::string& name) {
    if (name == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    std::optional<std::string> text = Files::Read(name);
    if (!text) Fail("Cannot read {}", name);
    return *text;
}

void Drive(const std::string& name) {
    const std::string text = ReadScript(name);
    GameHarness harness;
    Script script;
    harness.AddCommands(script);
    script.Run(text, name);
    harness.Finish();
}

}  // namespace

int main(int count, char** arguments) {
    if (count != 2 || std::string_view(arguments[1]) == "--help") {
        std::cerr << "Usage: gorvane-drive SCRIPT\nThe script - is standard input. docs/testing.md lists the lines.\n";
        return 2;
    }
    try {
        Drive(arguments[1]);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
