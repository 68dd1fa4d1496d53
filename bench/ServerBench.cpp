// What a request costs the server, alone and in a region of many accounts.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <chrono>
#include <cmath>
#include <optional>

#include "Measuring.h"
#include "backend/rules/GameDay.h"
#include "backend/rules/Tuning.h"
#include "backend/store/Store.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "framework/config/ResultCodes.h"
#include "support/ApiPlayer.h"
#include "support/ServerProcess.h"

namespace {

using Config::TYPE_ITEM;

constexpr int kSummonsOfEachKind = 40;
constexpr int kRequestIdBytes = 16;
/// A Monday noon, so that no day or season turns while a benchmark runs.
const DateTime kStart = DateTime::FromUnixSeconds(1'767'960'000);
constexpr std::array kPopulations{1, 10'000, 100'000};
/// Each request costs at most this many times as much in the largest region as it does alone.
constexpr double kMostGrowth = 2;

/// The accounts that share the region, stored through the store in one transaction. Their arena and dungeon seasons
/// ended just before the start, so that each one's first sign-in settles them.
void StoreRegion(const std::filesystem::path& folder, int accounts) {
    const Backend::Moment start = kStart.ToUnixSeconds();
    Backend::Store store(folder, start);
    Backend::Transaction transaction = store.Begin();
    Random random(1);
    for (int number = 1; number <= accounts; ++number) {
        Backend::Account account;
        account.userId = account.name = fmt::format("Stored{}", number);
        account.region = Config::ToInt(Config::DEFAULT_SERVER);
        account.token = 1;
        account.stages.highest = {random.Range(1, 26), random.Range(1, 21)};
        account.stages.current = account.stages.highest;
        account.build.level = random.Range(1, 501);
        account.build.power = static_cast<std::uint64_t>(1000 * std::pow(10.0, random.Range(0.f, 6.f)));
        account.presence.playedSeconds = random.Range(0, 1'000'000);
        account.presence.lastSeen = start - Backend::Tuning::kDay;
        account.dungeons.defenseFloor = random.Range(0, 40);
        account.dungeons.defenseHp = static_cast<std::uint64_t>(random.Range(0, 1'000'000'000));
        account.dungeons.season.number = Backend::Season::At(start, Backend::Tuning::kDungeonSeasonDays).number - 1;
        account.arena.league = random.Range(0, 7);
        account.arena.seasonWins = random.Range(0, 30);
        account.arena.seasonLosses = random.Range(0, 10);
        account.arena.season.number = Backend::Season::At(start, Backend::Tuning::kArenaSeasonDays).number - 1;
        store.Insert(account);
    }
    transaction.Commit();
}

/// A data folder that holds the region, stored once for each size and copied for each use.
const std::filesystem::path& CopyOfRegion(const std::filesystem::path& folder, int accounts) {
    static std::map<int, TemporaryFolder> stored;
    const auto [original, fresh] = stored.try_emplace(accounts);
    if (fresh) StoreRegion(original->second.Path(), accounts);
    std::filesystem::copy_file(original->second.Path() / "world.db", folder / "world.db");
    return folder;
}

/// The whole account is read and written for each request, so this one is given a veteran's collection.
void MakeVeteran(ServerProcess& server, ApiPlayer& player) {
    player.SignUp();
    server.Grant(TYPE_ITEM::GOODS, Config::ToInt(Config::TYPE_GOODS::RUBY), 2'000'000'000);
    server.SetProgress({{"chapter", 15}, {"stage", 1}, {"level", 500}, {"tier", 7}});
    for (const int kind : {1, 2, 3, 4, 6})
        for (int summon = 0; summon < kSummonsOfEachKind; ++summon)
            player.Call("SummonShop", {{"Type", kind}, {"Count", 99}, {"IsAds", false}});
}

/// A real server process on a region of stored accounts.
struct Region {
    explicit Region(int accounts) : stored(accounts) {}

    const int stored;
    const TemporaryFolder folder;
    ServerProcess server{{.dataFolder = CopyOfRegion(folder.Path(), stored), .now = kStart}};
};

/// The median of each request's milliseconds alone, by request.
std::map<std::string, double> costAlone;

double Median(std::vector<double> milliseconds) {
    std::ranges::sort(milliseconds);
    return milliseconds[milliseconds.size() / 2];
}

/// Reports the median and how it compares with the same request in a region of one account.
void Report(benchmark::State& state, const std::string& request, int accounts,
            const std::vector<double>& milliseconds) {
    const double median = Median(milliseconds);
    state.counters["median_ms"] = median;
    if (accounts == kPopulations.front()) costAlone[request] = median;
    if (!costAlone.contains(request)) return;
    if (accounts == kPopulations.back())
        ReportAtMost(state, "vs_one", median / costAlone[request], kMostGrowth);
    else
        state.counters["vs_one"] = median / costAlone[request];
}

/// Round trips over loopback to a real server process, with the commit to its database included.
void ServerRequest(benchmark::State& state, const char* operation, const Value& keys) {
    const int accounts = static_cast<int>(state.range(0));
    Region region(accounts);
    ApiPlayer player(region.server.Port(), "Bench");
    MakeVeteran(region.server, player);

    std::vector<double> milliseconds;
    for (auto _ : state) {
        Value reply;
        milliseconds.push_back(
            WallMilliseconds([&] { reply = player.Call(operation, keys, Random::SecureHex(kRequestIdBytes)); }));
        if (reply["ResultType"] != Value(RESULT_TYPE::SUCCESS)) return state.SkipWithError("The request was refused");
    }
    Report(state, operation, accounts, milliseconds);
}

/// A stored account signs in for the first time since its seasons ended, and has them settled and mailed. That
/// happens once to an account, so each round has a fresh copy of the region, on a server that has made a newcomer's
/// account.
void SeasonSettlement(benchmark::State& state) {
    const int accounts = static_cast<int>(state.range(0));
    std::vector<double> milliseconds;
    for (auto _ : state) {
        state.PauseTiming();
        Region region(accounts);
        ApiPlayer(region.server.Port(), "Newcomer").SignUp();
        ApiPlayer settler(region.server.Port(), "Stored1");
        state.ResumeTiming();
        Value reply;
        milliseconds.push_back(
            WallMilliseconds([&] { reply = settler.Call("GetUserAccountData", settler.Identity()); }));
        if (reply["ResultType"] != Value(RESULT_TYPE::SUCCESS))
            return state.SkipWithError(("The sign-in was refused: " + reply.ToJson()).c_str());
    }
    Report(state, "SeasonSettlement", accounts, milliseconds);
}

/// A player who is new makes an account and signs in with it.
void FirstSignIn(benchmark::State& state) {
    const int accounts = static_cast<int>(state.range(0));
    Region region(accounts);
    std::vector<double> milliseconds;
    int newcomers = 0;
    for (auto _ : state) {
        ApiPlayer newcomer(region.server.Port(), fmt::format("Newcomer{}", ++newcomers));
        milliseconds.push_back(WallMilliseconds([&] { newcomer.SignUp(); }));
    }
    Report(state, "FirstSignIn", accounts, milliseconds);
}

/// A player's server, from its launch until it listens, on a store of the region: its checks at start read every
/// account.
void ServerStart(benchmark::State& state) {
    constexpr double kLongestStartMilliseconds = 1000;
    const int accounts = static_cast<int>(state.range(0));
    const TemporaryFolder folder;
    CopyOfRegion(folder.Path(), accounts);
    std::vector<double> milliseconds;
    std::optional<ServerProcess> server;
    for (auto _ : state) {
        milliseconds.push_back(WallMilliseconds(
            [&] { server.emplace(ServerProcess::Options{.dataFolder = folder.Path(), .test = false}); }));
        state.PauseTiming();
        server.reset();
        state.ResumeTiming();
    }
    if (accounts == kPopulations.back())
        ReportAtMost(state, "median_ms", Median(milliseconds), kLongestStartMilliseconds);
    else
        state.counters["median_ms"] = Median(milliseconds);
}

/// Fewer rounds in the larger regions, where a request that reads every account takes seconds.
void Configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond);
    for (const int accounts : kPopulations) benchmark->Args({accounts});
    benchmark->Iterations(20);
}

BENCHMARK_CAPTURE(ServerRequest, KillReport, "Hunter", Value({{"Chapter", 15}, {"Stage", 1}, {"Count", 10}}))
    ->Apply(Configure);
BENCHMARK_CAPTURE(ServerRequest, Summon, "SummonShop", Value({{"Type", 2}, {"Count", 11}, {"IsAds", false}}))
    ->Apply(Configure);
BENCHMARK_CAPTURE(ServerRequest, Ranking, "GetRankingDataList", Value({{"Type", 1}, {"Server", 2}}))->Apply(Configure);
BENCHMARK_CAPTURE(ServerRequest, ArenaRanking, "GetRankingDataList", Value({{"Type", 5}, {"Server", 2}}))
    ->Apply(Configure);
BENCHMARK_CAPTURE(ServerRequest, ArenaMatch, "MatchingArenaOrReTry", Value({{"ReTryType", 1}}))->Apply(Configure);
BENCHMARK(SeasonSettlement)->Apply(Configure);
BENCHMARK(FirstSignIn)->Apply(Configure);
BENCHMARK(ServerStart)->Apply(Configure);

}  // namespace
