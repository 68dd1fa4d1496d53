/*
 * Reads the command line, settles the settings and the data folder, and runs the game until its
 * main loop ends. A local server is started only when neither the settings nor the command line
 * names one.
 */
#include <CLI/CLI.hpp>
#include <optional>

#include "engine/core/DataFolder.h"
#include "engine/host/Browser.h"
#include "engine/host/MainLoop.h"
#include "engine/host/Window.h"
#include "framework/GameRoot.h"
#include "platform/LinkOpener.h"
#include "platform/Settings.h"
#include "platform/desktop/LocalServer.h"

namespace {

constexpr char kTitle[] = "Gorvane";
constexpr char kIcon[] = "character/c_icon_2_1_s";

struct Options {
    std::filesystem::path dataFolder;
    std::string serverUrl;
    std::filesystem::path settingsFile;
    std::string size;
};

// The parser writes into `options` through references, so it must outlive the parsing.
void Declare(CLI::App& app, Options& options) {
    app.add_option("--data-dir", options.dataFolder, "Where the game is saved; by default $XDG_DATA_HOME/gorvane");
    app.add_option("--server", options.serverUrl, "Play on this server instead of starting a local one");
    app.add_option("--settings", options.settingsFile, "A JSON file of addresses, keys and links")
        ->check(CLI::ExistingFile);
    app.add_option("--size", options.size, "The window's size, such as 540x960");
}

void Play(const Options& options) {
    const WindowSize size = options.size.empty() ? WindowSize{} : WindowSize::Parse(options.size);
    Settings settings = options.settingsFile.empty() ? Settings{} : Settings::Load(options.settingsFile);
    // Applied after the file is loaded, so the command line wins over it.
    if (!options.serverUrl.empty()) settings.serverUrl = options.serverUrl;

    DataFolder data(options.dataFolder.empty() ? DataFolder::DefaultPath(Settings::kPackageName) : options.dataFolder);
    // Declared before the window and the scene, so it is destroyed after them. It stays empty when
    // an address is set, and Boot then gets a null pointer.
    std::optional<LocalServer> server;
    if (settings.serverUrl.empty()) server.emplace(data.Path() / "server");

    Window window({.title = kTitle, .size = size, .icon = kIcon});
    Scene scene;
    // The settings and the link launcher are set before Boot, so they are in place for whatever it
    // starts.
    Settings::Current() = settings;
    LinkOpener::Current().launch = OpenInBrowser;
    GameRoot::Instance().Boot(server ? &*server : nullptr);
    RunMainLoop(window);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Gorvane, an idle role-playing game.");
    Declare(app, options);
    // The macro returns from main by itself for --help or a bad argument, so Play is not reached
    // then.
    CLI11_PARSE(app, argc, argv);
    return Guarded([&] { Play(options); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
