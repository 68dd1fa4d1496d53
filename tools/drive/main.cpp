// Plays a script against the real game, without a window and on a virtual clock.

#include <iostream>
#include <iterator>

#include "engine/core/Strings.h"
#include "support/GameHarness.h"
#include "support/Script.h"

namespace {

constexpr const char* kUsage =
    "Usage: gorvane-drive [--data-dir DIR] [--time UNIX_SECONDS] [--present RENDERER] SCRIPT\n"
    "The script - is standard input. docs/testing.md lists the lines.\n"
    "--data-dir keeps the game's and the server's data in DIR from one run to the next; --time starts the clock "
    "there; --present draws and shows every frame as the game does, with SDL's renderer of that name (such as "
    "opengles2 or software), and checks each frame drawn from what the renderer kept.\n";

struct Options {
    std::filesystem::path dataFolder;
    std::optional<std::int64_t> time;
    /// Empty, when frames are drawn only for screenshots.
    std::string renderer;
    std::string script;
};

// Returns nothing for a command line it cannot use, and main then prints the usage text. Options
// may come before or after the script name, and a repeated option keeps its last value.
std::optional<Options> ReadOptions(const std::vector<std::string_view>& words) {
    Options options;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // An option given as the last word has no value, so it matches no branch above the final
        // else and is refused. Otherwise the next word is taken as the value even if it begins
        // with a dash.
        const bool hasValue = i + 1 < words.size();
        if (words[i] == "--data-dir" && hasValue) {
            options.dataFolder = words[++i];
        } else if (words[i] == "--time" && hasValue) {
            options.time = Strings::ToInt64(words[++i]);
            if (!options.time) return std::nullopt;
        } else if (words[i] == "--present" && hasValue) {
            options.renderer = words[++i];
        } else if (options.script.empty() && (words[i] == "-" || !words[i].starts_with("-"))) {
            // A lone dash is accepted as a name although other words with a leading dash are not.
            // A second script name finds this field already filled and is refused.
            options.script = words[i];
        } else {
            return std::nullopt;
        }
    }
    if (options.script.empty()) return std::nullopt;
    return options;
}

std::string ReadScript(const std::string& name) {
    // The empty braces make the end-of-stream iterator, so this reads standard input to its end.
    if (name == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
    std::optional<std::string> text = Files::Read(name);
    if (!text) Fail("Cannot read {}", name);
    return *text;
}

// The script is read before the harness is built, so an unreadable file stops the run early. Clock
// and renderer are set before the first script line runs.
void Drive(const Options& options) {
    const std::string text = ReadScript(options.script);
    GameHarness harness(options.dataFolder);
    if (options.time) harness.SetUtcNow(DateTime::FromUnixSeconds(*options.time));
    if (!options.renderer.empty()) {
        harness.UseRenderer(options.renderer);
        harness.PresentFrames();
    }
    Script script;
    // The harness registers its commands first, since Run needs them to carry out the lines.
    harness.AddCommands(script);
    script.Run(text, options.script);
    harness.Finish();
}

}  // namespace

int main(int count, char** arguments) {
    // Skips the program's own name.
    const std::optional<Options> options = ReadOptions({arguments + 1, arguments + count});
    if (!options) {
        std::cerr << kUsage;
        // Exit code 2 means a bad command line, 1 a run that threw, and 0 a script that ran
        // through.
        return 2;
    }
    try {
        Drive(*options);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
