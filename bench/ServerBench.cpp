#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/core/Files.h"
#include "engine/core/Random.h"
#include "framework/config/ResultCodes.h"
#include "support/ApiPlayer.h"
#include "support/ServerProcess.h"

namespace {

using Config::TYPE_ITEM;

constexpr int kSummonsOfEachKind = 40;
constexpr int kRequestIdBytes = 16;

/// The whole account is read and written for each request, so this one is given a veteran's collection.
void MakeVeteran(ServerProcess& server, ApiPlayer& player) {
    player.SignUp();
    server.Grant(TYPE_ITEM::GOODS, Config::ToInt(Config::TYPE_GOODS::RUBY), 2'000'000'000);
    server.SetProgress({{"chapter", 15}, {"stage", 1}, {"level", 500}, {"tier", 7}});
    for (const int kind : {1, 2, 3, 4, 6})
        for (int summon = 0; summon < kSummonsOfEachKind; ++summon)
            player.Call("SummonShop", {{"Type", kind}, {"Count", 99}, {"IsAds", false}});
}

/// Round trips over loopback to a real server process, with the commit to its database included.
void ServerRequest(benchmark::State& state, const char* operation, const Value& keys) {
    const TemporaryFolder folder;
    ServerProcess server({.dataFolder = folder.Path()});
    ApiPlayer player(server.Port(), "Bench");
    MakeVeteran(server, player);

    std::vector<double> milliseconds;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const Value reply = player.Call(operation, keys, Random::SecureHex(kRequestIdBytes));
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        if (reply["ResultType"] != Value(RESULT_TYPE::SUCCESS)) return state.SkipWithError("The request was refused");
    }
    std::ranges::sort(milliseconds);
    state.counters["median_ms"] = milliseconds[milliseconds.size() / 2];
    state.counters["p99_ms"] = milliseconds[milliseconds.size() * 99 / 100];
}

void Configure(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(2000)->UseRealTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(ServerRequest, KillReport, "Hunter", Value({{"Chapter", 15}, {"Stage", 1}, {"Count", 10}}))
    ->Apply(Configure);
BENCHMARK_CAPTURE(ServerRequest, Summon, "SummonShop", Value({{"Type", 2}, {"Count", 11}, {"IsAds", false}}))
    ->Apply(Configure);
BENCHMARK_CAPTURE(ServerRequest, Ranking, "GetRankingDataList", Value({{"Type", 1}, {"Server", 2}}))->Apply(Configure);

}  // namespace
