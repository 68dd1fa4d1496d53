// Kills the game, or the server under it, at random moments while a player levels up. After each kill the server's
// database is whole, no level that the game was told it had is lost, and the next start plays on.
//
// GORVANE_KILLS sets the number of kills and GORVANE_KILL_SEED the seed; docs/testing.md has the long form.
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "ServerTest.h"
#include "backend/store/Database.h"
#include "battle/formulas/BattleRelated.h"
#include "engine/core/Assets.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kUsualKills = 4;
/// Real seconds after the start or the account load by which a kill comes.
constexpr float kLatestKill = 8;
/// Enough to be levelling still when a kill comes; a long form takes fewer, paced out, to stay below the level cap.
constexpr int kLevelUps = 60;
constexpr double kTapPause = 0.3;
/// The last run only has to show that the game plays on: the server takes a few more levels.
constexpr int kLastLevelUps = 5;
/// Real seconds: a game whose server was killed fails soon, and one that does not is killed too.
constexpr double kPatienceAfterServer = 60;
constexpr double kPatienceForLastRun = 600;
constexpr std::int64_t kHoursBetweenRuns = 3600;

Clock::time_point After(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(Seconds(seconds));
}

int Setting(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text ? Strings::ToInt(text).value_or(fallback) : fallback;
}

/// Signs in, and then levels the hero up `levelUps` times, `pause` seconds apart, reporting the level after each reply.
std::string LevelingScript(int levelUps, double pause = kTapPause) {
    std::string script = "sign-in\nstate\ngrant 5 2 2000000000\ngrant 5 3 2000000000\ntap BottomTab0\nwait 0.5\n";
    for (int i = 0; i < levelUps; ++i)
        script += fmt::format("close-popups\ntap PageCharacter/BtnLevelUp\nwait {}\nstate\n", pause);
    return script;
}

/// `gorvane-drive` in a child process, playing a script against its own server.
class Game {
public:
    Game(const std::filesystem::path& dataFolder, std::int64_t time, const std::string& script) {
        std::array<int, 2> input{};
        std::array<int, 2> output{};
        if (::pipe2(input.data(), O_CLOEXEC) != 0 || ::pipe2(output.data(), O_CLOEXEC) != 0) Fail("No pipe");
        std::vector<std::string> words{
            Assets::ProgramFolder() / "gorvane-drive", "--data-dir", dataFolder, "--time", std::to_string(time), "-"};
        std::vector<char*> argv;
        for (std::string& word : words) argv.push_back(word.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        ::posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        const int error = ::posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
        ::posix_spawn_file_actions_destroy(&actions);
        ::close(input[0]);
        ::close(output[1]);
        if (error != 0) Fail("Cannot run {}", words[0]);
        output_ = output[0];
        // The script is far smaller than a pipe holds.
        if (::write(input[1], script.data(), script.size()) != static_cast<ssize_t>(script.size())) Fail("No script");
        ::close(input[1]);
    }

    ~Game() {
        Kill();
        Wait();
        ::close(output_);
    }

    /// The next line of its output, waiting for it until `deadline`; none once it has ended or the time is up.
    std::optional<std::string> ReadLine(Clock::time_point deadline) {
        for (;;) {
            if (const auto end = unread_.find('\n'); end != std::string::npos) {
                std::string line = unread_.substr(0, end);
                unread_.erase(0, end + 1);
                return line;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            pollfd ready{.fd = output_, .events = POLLIN};
            if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
            std::array<char, 4096> buffer{};
            const ssize_t count = ::read(output_, buffer.data(), buffer.size());
            if (count <= 0) return std::nullopt;
            unread_.append(buffer.data(), count);
        }
    }

    /// Its server, while it has one.
    std::optional<pid_t> Server() const {
        const auto children = Files::Read(fmt::format("/proc/{}/task/{}/children", pid_, pid_)).value_or("");
        const std::optional<int> child = Strings::ToInt(Strings::Trim(children));
        return child ? std::optional<pid_t>(*child) : std::nullopt;
    }

    void Kill() const {
        if (!status_) ::kill(pid_, SIGKILL);
    }

    /// Its exit status; -1 after a kill.
    int Wait() {
        if (!status_) {
            int status = 0;
            ::waitpid(pid_, &status, 0);
            status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return *status_;
    }

private:
    pid_t pid_ = 0;
    int output_ = -1;
    std::string unread_;
    std::optional<int> status_;
};

/// A server whose game was killed exits as its pipe closes, and a new one cannot have the folder before that.
void AwaitEnd(pid_t process) {
    const auto deadline = After(kPatienceAfterServer);
    while (::kill(process, 0) == 0) {
        if (Clock::now() > deadline) Fail("The server {} outlives its game", process);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

/// The game sets aside a record that it cannot read, under this ending.
std::vector<std::string> DamagedRecords(const std::filesystem::path& folder) {
    std::vector<std::string> damaged;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.path().extension() == ".damaged") damaged.push_back(entry.path().filename());
    return damaged;
}

std::string IntegrityOf(const std::filesystem::path& file) {
    Backend::Database database(file);
    Backend::Statement check = database.Prepare("PRAGMA integrity_check");
    return check.Step() ? check.Bytes(0) : "no answer";
}

struct Round {
    bool killsServer = false;
    /// Real seconds after the start, or after the account has loaded; none for the last round, which plays to the end.
    std::optional<double> killAt;
    bool afterLoad = false;
};

class KillTest : public testing::Test {
protected:
    /// For the level cap.
    KillTest() { Zun::Tables::Create(); }
    ~KillTest() override { Zun::Tables::Release(); }

    /// Plays one round, and returns the highest level that it reported.
    int Play(const Round& round, int acknowledged) {
        Game game(folder_.Path(), time_,
                  round.killAt ? LevelingScript(levelUps_, pause_) : LevelingScript(kLastLevelUps));
        time_ += kHoursBetweenRuns;
        const bool waitsForLoad = round.killAt && round.afterLoad;
        auto deadline = After(waitsForLoad ? kPatienceForLastRun : round.killAt.value_or(kPatienceForLastRun));
        std::optional<pid_t> server;
        bool loaded = false;
        while (const std::optional<std::string> line = game.ReadLine(deadline)) {
            server = server ? server : game.Server();
            if (!line->starts_with('{')) continue;
            const int level = Value::FromJson(*line)["level"].AsInt();
            if (!std::exchange(loaded, true)) {
                EXPECT_GE(level, acknowledged) << "the account load lost an acknowledged level";
                loadedLevel_ = level;
                ++loads_;
                if (waitsForLoad) deadline = After(*round.killAt);
            }
            acknowledged = std::max(acknowledged, level);
        }
        server = server ? server : game.Server();
        if (!round.killAt) {
            EXPECT_EQ(game.Wait(), 0) << "the last run did not play to its end";
        } else if (round.killsServer && server) {
            ::kill(*server, SIGKILL);
            // The game fails without its server; whatever it still reports was acknowledged before.
            while (const auto line = game.ReadLine(After(kPatienceAfterServer)))
                if (line->starts_with('{'))
                    acknowledged = std::max(acknowledged, Value::FromJson(*line)["level"].AsInt());
        }
        game.Kill();
        game.Wait();
        if (server) AwaitEnd(*server);
        EXPECT_EQ(IntegrityOf(folder_.Path() / "server" / "world.db"), "ok");
        EXPECT_THAT(DamagedRecords(folder_.Path()), testing::IsEmpty());
        return acknowledged;
    }

    TemporaryFolder folder_;
    std::int64_t time_ = DateTime(2026, 3, 4, 12).ToUnixSeconds();
    int loads_ = 0;
    /// Level-ups in a round that ends in a kill.
    int levelUps_ = kLevelUps;
    double pause_ = kTapPause;
    /// The level of the latest account load.
    int loadedLevel_ = 0;
};

TEST_F(KillTest, AKilledGameOrServerLosesNoAcknowledgedLevelAndTheNextStartPlaysOn) {
    const int kills = Setting("GORVANE_KILLS", kUsualKills);
    Random dice(Setting("GORVANE_KILL_SEED", 1));
    // The hero starts at level 1, and the last start must still find levels to take.
    const int levelsToShare = BattleRelated::MainCharacterMaxLevel() - 1 - kLastLevelUps;
    levelUps_ = std::clamp(levelsToShare / std::max(kills, 1), 1, kLevelUps);
    pause_ = std::max(kTapPause, double{kLatestKill} / levelUps_);
    int acknowledged = 0;
    for (int kill = 0; kill < kills; ++kill) {
        const Round round{.killsServer = dice.Range(0, 3) == 0,
                          .killAt = dice.Range(0.f, kLatestKill),
                          .afterLoad = dice.Range(0, 3) > 0};
        SCOPED_TRACE(fmt::format("kill {} of the {} {:.1f} s after the {}", kill + 1,
                                 round.killsServer ? "server" : "game", *round.killAt,
                                 round.afterLoad ? "account load" : "start"));
        acknowledged = Play(round, acknowledged);
    }
    const int loadsBefore = loads_;
    const int reached = Play({}, acknowledged);
    EXPECT_GT(loads_, loadsBefore) << "the last start never reached the battle";
    // A kill after the server took a level and before the game reported it leaves the account ahead of what was
    // acknowledged, so the last start must level the hero past the level that it loaded.
    EXPECT_GT(reached, loadedLevel_) << "the last start levelled the hero no further";
}

/// The kills rely on it: a start that signs in to the account of an earlier start gets what its script grants or sets.
TEST_F(KillTest, ALaterStartEditsTheAccountThatItLoads) {
    const auto stateAfterReload = [&](const std::string& script) {
        Game game(folder_.Path(), time_, script);
        time_ += kHoursBetweenRuns;
        Value state;
        while (const auto line = game.ReadLine(After(kPatienceForLastRun)))
            if (line->starts_with('{')) state = Value::FromJson(*line);
        EXPECT_EQ(game.Wait(), 0);
        return state;
    };
    constexpr std::int64_t kGift = 1'000'000'000;
    constexpr int kLevel = 7;
    const Value before = stateAfterReload("sign-in\nstate\n");
    // The restart reloads the account from the server, so the state shown after it is what the server holds.
    const Value after =
        stateAfterReload(fmt::format("sign-in\nprogress level {}\ngrant {} {} {}\nrestart\nsign-in\nstate\n", kLevel,
                                     ToInt(TYPE_ITEM::GOODS), ToInt(TYPE_GOODS::GOLD), kGift));
    EXPECT_EQ(after["level"].AsInt(), kLevel);
    EXPECT_GE(after["gold"].AsInt64(), before["gold"].AsInt64() + kGift);
}

}  // namespace
