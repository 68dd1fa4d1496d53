/*
 * Reads the command line, wires the server's parts together and runs them until `Run` returns.
 * Control goes from `main` through `ServeOrSayWhyNot` to `Serve`, where the parts are local
 * variables that refer to one another, so their order of declaration is also their order of need.
 * HTTP requests go to the game or, in test mode, to the test controls, while WebSocket messages go
 * to the chat.
 */
#include <sys/stat.h>

#include <CLI/CLI.hpp>

#include "backend/GameServer.h"
#include "backend/TestControls.h"
#include "backend/chat/ChatService.h"
#include "backend/http/HttpServer.h"
#include "backend/store/StoreRefused.h"
#include "engine/core/Log.h"

namespace {

struct Options {
    int port = 0;
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;
    bool exitWithInput = false;
    bool test = false;
    std::optional<std::int64_t> clock;
    int utcOffsetMinutes = 0;
    std::optional<std::uint64_t> seed;
};

void Declare(CLI::App& app, Options& options) {
    app.add_option("--port", options.port, "The loopback port; 0 picks a free one")->check(CLI::Range(0, 65535));
    app.add_option("--data-dir", options.dataFolder, "Where the accounts are kept")->required();
    app.add_option("--settings", options.settingsFile, "Instead of settings.json in the data folder")
        ->check(CLI::ExistingFile);
    app.add_flag("--exit-with-stdin", options.exitWithInput, "Stop when the pipe on standard input is closed");
    CLI::Option* test = app.add_flag("--test", options.test, "Accept the commands under /test/");
    // `needs` makes parsing fail when the other option is absent, so `--utc-offset` requires
    // `--clock`, which requires `--test`.
    CLI::Option* clock = app.add_option("--clock", options.clock, "Stop the clock at this Unix time")->needs(test);
    app.add_option("--utc-offset", options.utcOffsetMinutes, "The stopped clock's time zone, in minutes")->needs(clock);
    app.add_option("--seed", options.seed, "Seed the rolls")->needs(test);
}

/// The test clock, as the chat reads time: with it, a test moves the chat's allowances and its order of play.
Backend::ChatService::Clock::time_point TestChatTime() {
    return Backend::ChatService::Clock::time_point(std::chrono::milliseconds(DateTime::UtcNow().ToUnixMilliseconds()));
}

void Serve(const Options& options) {
    std::optional<Backend::TestClock> clock;
    if (options.clock) clock.emplace(*options.clock, options.utcOffsetMinutes);
    Backend::Endpoint::CheckRegistry();

    Zun::Tables::Create();
    // The port is bound before the game server is made, because with port 0 `Address` can only
    // name the real port once one has been picked.
    Backend::HttpServer http(options.port);
    Backend::GameServer game(options.dataFolder,
                             options.settingsFile.empty() ? options.dataFolder / "settings.json" : options.settingsFile,
                             http.Address());
    using ChatClock = std::function<Backend::ChatService::Clock::time_point()>;
    Backend::ChatService chat(
        [&game](int userIdx, int token, std::string_view key) { return game.FindSpeaker(userIdx, token, key); },
        clock ? ChatClock(TestChatTime) : ChatClock(Backend::ChatService::Clock::now));
    // The chat and the game call each other. The chat gets its link when constructed, but this one
    // has to wait until both exist.
    game.WhenPlayerPlays([&chat](int accountId) { chat.NotePlay(accountId); });
    if (options.seed) game.Seed(*options.seed);
    Backend::TestControls controls(game, clock ? &*clock : nullptr, http);
    http.Serve(SocketIo::kPath, chat);
    http.Every(Backend::ChatService::kPingSeconds, [&] { chat.Heartbeat(); });
    if (options.exitWithInput) http.StopWhenInputCloses();

    fmt::print("listening on {}\n", http.Address());
    // `Run` blocks, and output to a pipe is buffered, so without the flush a parent process would
    // wait for the greeting.
    std::fflush(stdout);
    http.Run([&](const Backend::HttpRequest& request) {
        return options.test ? controls.Handle(request) : game.Handle(request);
    });
}

/// A refusal takes the greeting's place, so that a game that started the server can tell its player why it did not
/// start.
void ServeOrSayWhyNot(const Options& options) {
    try {
        Serve(options);
    } catch (const Backend::StoreRefused& refusal) {
        fmt::print("refused {} {}\n", refusal.Kind(), refusal.File().string());
        std::fflush(stdout);
        // Rethrown so that `Guarded` in `main` still sees the failure.
        throw;
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("The local server of Gorvane.");
    Declare(app, options);
    CLI11_PARSE(app, argc, argv);

    // The database holds sign-in ids and tokens.
    ::umask(S_IRWXG | S_IRWXO);
    // The mask affects only files created after it is set, so it has to come before this call:
    // mode 0666 becomes 0600.
    return Guarded([&] { ServeOrSayWhyNot(options); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
