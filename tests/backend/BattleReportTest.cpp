#include <span>
#include "battle/formulas/BattleRelated.h"

#include "tables/rows/StageTables.h"
#include "tests/backend/ServerTest.h"

namespace {

struct Stage {
    int chapter;
    int stage;

    auto operator<=>(const Stage&) const = default;
};

void PrintTo(Stage stage, std::ostream* out) {
    *out << stage.chapter << "-" << stage.stage;
}

/// A strong hero's pace: the walk through the portal, the banner and the wave take this long at least.
constexpr int kFairStageSeconds = 15;
/// How long the strongest hero takes to fill the bar of an equipment dungeon run, and of a gold dungeon run.
constexpr int kFairEquipmentRunSeconds = 16;
constexpr int kFairGoldRunSeconds = 18;

/// A build whose hero can fight the first four chapters.
struct Build {
    int level;
    int stats;
};
constexpr Build kFirstChaptersHero{50, 150};

class BattleReportTest : public ServerTest {
protected:
    static int KillsToClear(Stage stage) {
        return GetTable<Zun::BattleStage>().GetData({stage.chapter, stage.stage}).clear_cnt;
    }
    static Stage After(Stage stage) {
        const bool isLast = GetTable<Zun::BattleStage>().GetData({stage.chapter, stage.stage + 1}).chapter == 0;
        return isLast ? Stage{stage.chapter + 1, 1} : Stage{stage.chapter, stage.stage + 1};
    }

    Stage Highest() {
        const Value account = player.SignIn();
        return {account["HighestChater"].AsInt(), account["HighestStage"].AsInt()};
    }
    /// Where the game starts again.
    Stage Current() {
        const Value account = player.SignIn();
        return {account["Chater"].AsInt(), account["Stage"].AsInt()};
    }
    /// The gold held after a reply, which carries it only when it changed, and then after each gain in order.
    static std::uint64_t Gold(const Value& reply, std::uint64_t before) {
        if (reply["ResultDatas"].IsNull()) return before;
        std::uint64_t held = before;
        for (const Value& total : reply["ResultDatas"].Items()) {
            if (total["Type"].AsInt() == ToInt(TYPE_ITEM::GOODS) && total["Index"].AsInt() == ToInt(TYPE_GOODS::GOLD))
                held = total["Count"].AsUInt64();
        }
        return held;
    }
    /// The gold that a report brings, which the account's gear raises a little above the stage's own.
    std::uint64_t Report(Stage stage, int kills) {
        if (!gold_) gold_ = Held("Gold");
        const std::uint64_t before = *gold_;
        gold_ = Gold(Do("Hunter", Kills(stage.chapter, stage.stage, kills)), before);
        return *gold_ - before;
    }
    /// Learns what one kill is worth; the first kill of a batch.
    std::uint64_t WorthOfOneKill(Stage stage) {
        const std::uint64_t worth = Report(stage, 1);
        EXPECT_GE(worth, BattleRelated::BattleStageGoldDrop(stage.chapter, stage.stage));
        return worth;
    }
    void Wait(double seconds) { SetLocalTime(now.AddSeconds(seconds)); }
    std::uint64_t Power() { return player.SignIn()["CombatPower"].AsUInt64(); }
    /// Collects the time away, and returns its seconds.
    int CollectTimeAway() {
        const Value reply = Do("GetUserOffLineData");
        if (gold_) gold_ = Gold(reply, *gold_);
        return reply["OffLineSeconds"].AsInt();
    }
    /// After a gain that was not a report.
    void Forget() { gold_.reset(); }

private:
    std::optional<std::uint64_t> gold_;
};

TEST_F(BattleReportTest, ABurstOfReportsGainsNoMoreThanTheTimeAllows) {
    Stage next{1, 2};
    int refused = 0;
    for (int report = 0; report < 300; ++report, next = After(next))
        refused += Try("Hunter", Kills(next.chapter, next.stage, 1)) != SUCCESS;
    EXPECT_EQ(refused, 0) << "a report that is not believed is taken for the furthest stage it can have reached";
    const Stage reached = Highest();
    EXPECT_EQ(reached.chapter, 1);
    EXPECT_LE(reached.stage, 12) << "the allowance cannot reach further";

    std::uint64_t gained = 0;
    for (int report = 0; report < 200; ++report) gained += Report(reached, 1000);
    Wait(60);
    const std::uint64_t worth = WorthOfOneKill(reached);
    EXPECT_LE(gained, 100 * worth);
    EXPECT_EQ(Report(reached, 29), 29 * worth) << "time brings the allowance back";
}

TEST_F(BattleReportTest, AFairPlayerIsPaidForEveryKill) {
    // At the fastest pace the game allows: five kills a second, in batches of a quarter of the stage, a pause in the
    // portal, then the next stage, with a hero that can fight the first chapters.
    server->SetProgress({{"level", kFirstChaptersHero.level}, {"stats", kFirstChaptersHero.stats}});
    Stage stage{1, 1};
    const auto play = [&](int kills) {
        Wait(kills / 5.0);
        const std::uint64_t worth = WorthOfOneKill(stage);
        if (kills == 1) return;
        EXPECT_EQ(Report(stage, kills - 1), (kills - 1) * worth) << stage.chapter << "-" << stage.stage;
    };
    const auto clear = [&] {
        const int batch = std::max(1, KillsToClear(stage) / 4);
        for (int left = KillsToClear(stage); left > 0; left -= batch) play(std::min(left, batch));
        Wait(3);
        stage = After(stage);
    };

    for (int cleared = 0; cleared < 45; ++cleared) clear();
    EXPECT_EQ(Highest().chapter, 3);

    Wait(5 * 3600);
    Do("GetUserOffLineData");
    Forget();
    clear();
    EXPECT_EQ(Highest().stage, 7) << "back after hours away";

    // Left running for days on one stage, as the game does with repeat on.
    for (int hour = 0; hour < 3 * 24; ++hour) {
        for (int batch = 0; batch < 10; ++batch) play(30);
        Wait(3600 - 60);
    }
}

TEST_F(BattleReportTest, AStrongHeroWhoseReportsWereLostIsBelievedAndPaidHoweverLongTheOutage) {
    Stage playing{1, 3};
    server->SetProgress(
        {{"chapter", playing.chapter}, {"stage", playing.stage}, {"level", 500}, {"stats", 60000}, {"skills", 20}});
    WorthOfOneKill(playing);
    // The server was away, or the network, and the game dropped each report after its retries while it played on.
    for (const int outage : {60, 200, 20 * 60, 60 * 60}) {
        Wait(outage);
        for (int stage = 0; stage < outage / kFairStageSeconds || KillsToClear(playing) == 1; ++stage)
            playing = After(playing);
        const std::uint64_t worth = WorthOfOneKill(playing);
        EXPECT_EQ(Highest(), playing) << "after " << outage << " s";
        // From there on, what the game kills is paid as it comes.
        Wait(1);
        EXPECT_EQ(Report(playing, 3), 3 * worth) << "after " << outage << " s";
    }
}

TEST_F(BattleReportTest, AGameFurtherOnThanTimeAllowsIsTakenToTheFurthestStageItCanHaveReached) {
    server->SetProgress({{"level", kFirstChaptersHero.level}, {"stats", kFirstChaptersHero.stats}});
    Do("Hunter", Kills(1, 1, 1));
    Wait(60);
    const Stage claimed{3, 1};
    EXPECT_EQ(Try("Hunter", Kills(claimed.chapter, claimed.stage, 1)), SUCCESS);
    const Stage furthest = Current();
    EXPECT_EQ(Highest(), furthest);
    // A minute holds at most seven stages, and all the kills of fewer.
    EXPECT_GT(furthest, (Stage{1, 2}));
    EXPECT_LE(furthest, (Stage{1, 8}));

    // A game that goes on claiming it is taken on as fast as any could have played, and so never left behind.
    int reports = 0;
    for (; Highest() < claimed && reports < 100; ++reports) {
        Wait(kFairStageSeconds);
        EXPECT_EQ(Try("Hunter", Kills(claimed.chapter, claimed.stage, 5)), SUCCESS);
    }
    EXPECT_EQ(Current(), claimed);
    EXPECT_LT(reports * kFairStageSeconds, 40 * 20) << "faster than a strong hero plays";
}

TEST_F(BattleReportTest, AFairPlayerWhoseReportsWereLostGoesOnFromWhereTheGameIs) {
    // Deep enough that a few stages hold more kills than a burst may claim.
    const Stage start{10, 1};
    server->SetProgress(
        {{"chapter", start.chapter}, {"stage", start.stage}, {"level", 200}, {"stats", 3000}, {"skills", 5}});
    player.SignIn();
    Do("Hunter", Kills(start.chapter, start.stage, 1));
    // The reports of a minute were lost on the way, and the game dropped them after its retries; it went on playing.
    Wait(60);
    Stage playing = start;
    for (int stage = 0; stage < 4; ++stage) playing = After(playing);
    ASSERT_GT(KillsToClear(start) * 4, 100);
    EXPECT_EQ(Try("Hunter", Kills(playing.chapter, playing.stage, 1)), SUCCESS);
    // From there on, what the game kills is paid as it comes.
    Wait(KillsToClear(playing) / 5 + 1);
    EXPECT_EQ(Try("Hunter", Kills(playing.chapter, playing.stage, KillsToClear(playing))), SUCCESS);
    EXPECT_EQ(Highest().stage, After(playing).stage);
}

TEST_F(BattleReportTest, ASilenceIsPaidOnceAndOnlyWhereTheHeroCouldHaveFought) {
    // A player who closed the game on the first stage for that long.
    constexpr int kSilence = 5100;
    const auto awayGold = [&](ApiPlayer& someone) { return Gold(someone.Call("GetUserOffLineData"), 0); };
    ApiPlayer closer{server->Port(), "Bea"};
    closer.SignUp();
    const std::uint64_t closerBefore = closer.SignIn()["Gold"].AsUInt64();
    Wait(kSilence);
    closer.SignIn();
    const std::uint64_t closerPay = awayGold(closer) - closerBefore;

    // A client that keeps its token, says nothing for as long, and then claims the last stage of the game with the
    // hero it started with, in either order of the two requests.
    const Stage last{25, 20};
    struct Order {
        const char* name;
        bool collectsFirst;
    };
    for (const Order order : {Order{"report, then time away", false}, Order{"time away, then report", true}}) {
        SCOPED_TRACE(order.name);
        server->SetProgress({{"chapter", 1}, {"stage", 1}, {"account", player.id}});
        Do("GetUserOffLineData");
        const std::uint64_t before = Held("Gold");
        Do("Hunter", Kills(1, 1, 1));
        Wait(kSilence);
        const std::uint64_t awayFirst = order.collectsFirst ? awayGold(player) : before;
        const std::uint64_t afterReport = Gold(Do("Hunter", Kills(last.chapter, last.stage, 1000)), awayFirst);
        const std::uint64_t reported = afterReport - awayFirst;
        const std::uint64_t away = order.collectsFirst ? awayFirst - before : awayGold(player) - afterReport;

        const Stage reached = Highest();
        EXPECT_LE(reached, (Stage{2, 20})) << "a beginner's hero cannot have fought past the second chapter";
        if (order.collectsFirst) {
            EXPECT_LE(reached, (Stage{1, 2})) << "its silence was paid as time away";
        }
        if (order.collectsFirst) {
            EXPECT_LE(away, closerPay) << "time away is paid where the hero stood when it began";
        } else {
            EXPECT_LT(away, closerPay) << "the report took back none of the silence that it claimed";
        }
        const std::uint64_t mostForTheReport = 100 * BattleRelated::BattleStageGoldDrop(reached.chapter, reached.stage);
        EXPECT_LE(reported, 2 * mostForTheReport) << "the report is paid no more than the kills it may hold back";
        std::printf("%s: reached %d-%d, paid %llu for the report and %llu for time away; the closer %llu\n", order.name,
                    reached.chapter, reached.stage, static_cast<unsigned long long>(reported),
                    static_cast<unsigned long long>(away), static_cast<unsigned long long>(closerPay));
    }
}

TEST_F(BattleReportTest, EachPartOfTimeAwayIsPaidOnTheStageWhereItBegan) {
    const Stage outage{10, 1};
    const Stage night{15, 1};
    constexpr int kNight = 12 * 60 * 60;
    const auto awayGold = [](ApiPlayer& someone, std::uint64_t before) {
        return Gold(someone.Call("GetUserOffLineData"), before) - before;
    };
    // A player who closed the game on the later stage for the night.
    ApiPlayer closer{server->Port(), "Bea"};
    closer.SignUp();
    server->SetProgress({{"chapter", night.chapter}, {"stage", night.stage}, {"account", closer.id}});
    const std::uint64_t closerBefore = closer.SignIn()["Gold"].AsUInt64();
    Wait(kNight);
    closer.SignIn();
    const std::uint64_t closerPay = awayGold(closer, closerBefore);

    // The game keeps running through a 20-minute outage; its first request after it counts the outage as time away,
    // and its next report takes back only the little that its kills claim.
    server->SetProgress({{"chapter", outage.chapter}, {"stage", outage.stage}, {"account", player.id}});
    Do("GetUserOffLineData");
    Report(outage, 1);
    Wait(20 * 60);
    Do("UpdateLogOutData");
    Report(outage, 100);
    // The player plays on to a later stage and closes the game for the night.
    server->SetProgress({{"chapter", night.chapter}, {"stage", night.stage}, {"account", player.id}});
    Report(night, 1);
    Wait(kNight);
    const std::uint64_t before = Held("Gold");
    const std::uint64_t away = awayGold(player, before);
    std::printf("paid %llu for the outage and the night; the closer %llu for the night\n",
                static_cast<unsigned long long>(away), static_cast<unsigned long long>(closerPay));
    EXPECT_GT(away, closerPay * 9 / 10) << "the night was paid on the stage of the outage";
    EXPECT_LE(away, closerPay) << "more than twelve hours were paid";
}

TEST_F(BattleReportTest, TheFirstReportAfterASignInIsAllowedOnlyTheKillsSinceTheGameStarted) {
    const Stage stage{1, 1};
    const std::uint64_t worth = WorthOfOneKill(stage);
    Report(stage, 1000);
    // The player closes the game for an hour, and it starts again.
    Wait(60 * 60);
    player.SignIn();
    Do("GetUserOffLineData");
    Forget();
    const std::uint64_t burst = Report(stage, 100);
    EXPECT_EQ(burst, 0U) << "kills allowed for the time away that was also paid";
    // The game's first report covers what it killed since it started.
    Wait(10);
    EXPECT_EQ(Report(stage, 30), 30 * worth);
}

TEST_F(BattleReportTest, ASilenceCountedAsTimeAwayIsNotPaidAgainAsKillsClaimedAfterIt) {
    const Stage stage{1, 1};
    const std::uint64_t worth = WorthOfOneKill(stage);
    constexpr int kSilence = 60 * 60;
    // A client that kept its token says nothing for an hour, then sends a cheap request, which counts the hour as
    // time away, and claims the kills that the hour would have allowed once no report can take the hour back for
    // them: after a sign-in, after a report of a single kill, which takes back a second, or after both such a report
    // and a sign-in or a collection of the time away.
    enum Step { kSignIn, kOneKill, kCollect };
    const struct {
        const char* name;
        std::vector<Step> steps;
    } ways[] = {{"a sign-in", {kSignIn}},
                {"a report of one kill", {kOneKill}},
                {"a report of one kill and a sign-in", {kOneKill, kSignIn}},
                {"a report of one kill and the time away collected", {kOneKill, kCollect}}};
    for (const auto& [name, steps] : ways) {
        SCOPED_TRACE(name);
        Report(stage, 1000);
        Wait(kSilence);
        Do("UpdateLogOutData");
        std::uint64_t paid = 0;
        int away = 0;
        for (const Step step : steps) {
            if (step == kSignIn) player.SignIn();
            if (step == kOneKill) paid += Report(stage, 1);
            if (step == kCollect) away += CollectTimeAway();
        }
        paid += Report(stage, 100);
        away += CollectTimeAway();
        const std::uint64_t kills = paid / worth;
        EXPECT_LE(kills, 5u * (kSilence - away))
            << kills << " kills paid besides " << away << " s of time away for a silence of " << kSilence << " s";
        // What the game kills from then on is paid as it comes.
        Wait(10);
        EXPECT_EQ(Report(stage, 30), 30 * worth);
    }
}

TEST_F(BattleReportTest, SigningInAgainAfterTheClockWentBackAllowsNoKillsForTheTimeItSkipped) {
    const Stage stage{1, 1};
    Report(stage, 1000);
    // The machine's clock runs two hours ahead while the game starts, and is set right.
    Wait(2 * 60 * 60);
    player.SignIn();
    Wait(-2 * 60 * 60 + 60);
    for (int signIn = 0; signIn < 3; ++signIn) {
        player.SignIn();
        Forget();
        EXPECT_EQ(Report(stage, 100), 0U) << "after sign-in " << signIn + 1 << " with no time gone by";
    }
}

TEST_F(BattleReportTest, DungeonRunsAreWonAndPaidNoFasterThanTheGameCanFightThem) {
    server->Grant(TYPE_ITEM::ITEM, Define::Int("equip_dungeon_ticket"), 20);
    const int season = Do("GetUserDugeontList", {{"Type", 1}})["DungeonSeason"].AsInt();
    const auto firstClear = [&](Stage stage) {
        return Try("UpdateDungeonStage", {{"Type", 1},
                                          {"Floor", stage.chapter},
                                          {"Stage", stage.stage},
                                          {"Count", 1},
                                          {"Clear", true},
                                          {"BonusList", Value::List()},
                                          {"RemainingHP", 0},
                                          {"Season", season}});
    };
    const std::vector<Stage> stages{{1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 1}, {2, 2}, {2, 3}};
    for (const Stage stage : std::span(stages).first(3)) {
        Wait(kFairEquipmentRunSeconds);
        EXPECT_EQ(firstClear(stage), SUCCESS) << "a fair run of " << testing::PrintToString(stage);
    }
    int won = 0;
    for (const Stage stage : std::span(stages).subspan(3)) won += firstClear(stage) == SUCCESS;
    ASSERT_EQ(won, 1) << "runs won one after the other with no time to fight them";
    Wait(kFairEquipmentRunSeconds);
    EXPECT_EQ(firstClear(stages[3 + won]), SUCCESS) << "once there has been time for it";

    // The first band of the gold dungeon pays its gold for each kill.
    const Zun::DungeonData& band = GetTable<Zun::Dungeon>().GetData({10, 11});
    const int kills = band.clear_cnt;
    const auto goldRun = [&](bool isAds) {
        const std::uint64_t before = Held("Gold");
        Do("UpdateGoodsDungeon", {{"Type", 3}, {"Floor", band.floor}, {"Count", kills}, {"Is_ADS", isAds}});
        return (Held("Gold") - before) / band.d_gold;
    };
    Wait(kFairGoldRunSeconds);
    EXPECT_EQ(goldRun(false), kills + 0u);
    Wait(kFairGoldRunSeconds);
    EXPECT_EQ(goldRun(false), kills + 0u);
    EXPECT_LT(goldRun(true), kills / 2 + 0u) << "a run reported with no time to fight it";
    Wait(kFairGoldRunSeconds);
    EXPECT_EQ(goldRun(true), kills + 0u);
}

TEST_F(BattleReportTest, TheCombatPowerIsNoMoreThanTheBuildCanReach) {
    EXPECT_EQ(Try("UpdateCombatPower", {{"CombatPower", 100}}), SUCCESS);
    EXPECT_EQ(Power(), 100u) << "a fair figure is kept as it is";

    Do("UpdateCombatPower", {{"CombatPower", 1ull << 63}});
    const std::uint64_t beginner = Power();
    EXPECT_LT(beginner, 1'000'000u);
    EXPECT_GT(beginner, 100u);

    server->SetProgress({{"level", 300}, {"stats", 500}, {"skills", 50}});
    Do("UpdateCombatPower", {{"CombatPower", 1ull << 63}});
    EXPECT_GT(Power(), 10 * beginner) << "the ceiling grows with the build";
    EXPECT_LT(Power(), 1ull << 50);
}

}  // namespace
