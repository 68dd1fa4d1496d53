/*
 * Plays short histories against the server and checks rules that show only across several
 * requests, days or seasons. The fixture builds requests, moves the clock and reads the state back
 * from replies, while progress and items that would take long to earn are set directly on the
 * server. The order of calls matters throughout: the server keeps state between them, the clock
 * moves on from wherever the last step left it, and some results are handed out once and are null
 * when asked for again.
 */
#include <set>

#include "battle/formulas/BattleRelated.h"
#include "tables/rows/EventTables.h"
#include "tables/rows/ItemTables.h"
#include "tables/rows/QuestTables.h"
#include "tables/rows/ShopTables.h"
#include "tables/rows/StageTables.h"
#include "tables/rows/SummonTables.h"
#include "tests/backend/ServerTest.h"

namespace {

using Config::TYPE_EVENT;
using testing::ElementsAre;

class RulesTest : public ServerTest {
protected:
    static int KillsToClear(int chapter, int stage) {
        return GetTable<Zun::BattleStage>().GetData({chapter, stage}).clear_cnt;
    }

    /// "current/highest", as the next session finds them.
    std::string Position() {
        const Value account = player.SignIn();
        return fmt::format("{}-{}/{}-{}", account["Chater"].AsInt(), account["Stage"].AsInt(),
                           account["HighestChater"].AsInt(), account["HighestStage"].AsInt());
    }

    /// Reports kills in batches, no faster than the game can make them.
    void ReportInTime(int chapter, int stage, int kills) {
        // One kill is allowed for each second. Of 120 kills, 50, 50 and 20 are reported, with the
        // clock moved on 50 seconds before each report. The loop's step subtracts the size that
        // its body has just chosen.
        constexpr int kBatch = 50;
        for (int batch = 0; kills > 0; kills -= batch) {
            batch = std::min(kills, kBatch);
            SetLocalTime(now.AddSeconds(kBatch));
            Do("Hunter", Kills(chapter, stage, batch));
        }
    }

    // The account must already stand at stage 3-1, because the kill is reported from there. The
    // difference includes whatever buffs add at the current time.
    std::uint64_t GoldOfOneKill() {
        const std::uint64_t before = Held("Gold");
        Do("Hunter", Kills(3, 1, 1));
        return Held("Gold") - before;
    }

    // The season is asked for when the request is built, so a request kept beyond the season's end
    // carries the old number.
    Value Run(int kind, int floor, int stage, int tickets, bool clear = true) {
        return {{"Type", kind},      {"Floor", floor},
                {"Stage", stage},    {"Count", tickets},
                {"Clear", clear},    {"BonusList", Value::List()},
                {"RemainingHP", 50}, {"Season", Do("GetUserDugeontList", {{"Type", kind}})["DungeonSeason"]}};
    }

    // A result is accepted only for an opponent that has been matched, so each fight asks for one
    // first. A loss is sent as 2, not 0.
    Value Fight(bool won) {
        Do("MatchingArenaOrReTry", {{"ReTryType", -1}});
        return Do("UpdateArena", {{"Win", won ? 1 : 2}, {"PlayTime", 20}});
    }

    Value Quests(int kind) { return Do("GetUserQuestList", {{"Type", kind}})["Quest"].At(0)["QuestList"]; }
};

TEST_F(RulesTest, StageProgressFollowsFromTheKills) {
    EXPECT_EQ(Try("UpdateHunterStage", Kills(1, 2, 0)), NOT_CONDITION);
    // One kill short of the clear count leaves the position where it was.
    Do("Hunter", Kills(1, 1, KillsToClear(1, 1) - 1));
    EXPECT_EQ(Position(), "1-1/1-1");

    Do("Hunter", Kills(1, 1, KillsToClear(1, 1)));
    EXPECT_EQ(Position(), "1-2/1-2") << "a player who quits in the portal keeps the clear";
    Do("Hunter", Kills(1, 1, KillsToClear(1, 1)));
    // After the stage has been cleared again, two further kills from it set the current stage back
    // to 1-1, while the highest stays at 1-2.
    Do("Hunter", Kills(1, 1, 2));
    EXPECT_EQ(Position(), "1-1/1-2") << "a player who repeats a stage stays on it";
    Do("Hunter", Kills(2, 1, 1));
    EXPECT_EQ(Position(), "1-3/1-3") << "a report from too far is taken for the furthest stage it can come from";

    server->SetProgress({{"chapter", 1}, {"stage", 20}});
    Do("Hunter", Kills(1, 20, 30));
    EXPECT_EQ(Position(), "1-20/1-20") << "a dungeon's kills do not beat the boss";

    // With two minutes gone, a report from three stages further on is accepted as it stands.
    // Above, a jump made without any time passing was cut down to the next stage.
    SetLocalTime(now.AddMinutes(2));
    Do("Hunter", Kills(2, 3, 1));
    EXPECT_EQ(Position(), "2-3/2-3") << "reports were lost while the game went on";
}

TEST_F(RulesTest, AQuestCanBeClaimedBeforeItsLastKillsAreReportedButOnlyOnce) {
    const auto& repeats = GetTable<Zun::QuestInfo>().DataList();
    // The row is copied straight from the search result, so the table must contain a quest of this
    // category and type.
    const auto hunt =
        *std::ranges::find_if(repeats, [](auto& row) { return row.quest_category == 3 && row.quest_type == 17; });
    const Value claim{{"Type", 3}, {"Index", hunt.idx}};
    EXPECT_EQ(Try("CompleteUserQuest", claim), NOT_CONDITION);
    // The claim below is granted with two kills still unreported, and a second claim at the same
    // count is refused.
    ReportInTime(1, 1, hunt.clear_count - 2);
    const Value once = Do("CompleteUserQuest", claim)["ResultDatas"].At(0);
    EXPECT_EQ(Try("CompleteUserQuest", claim), NOT_CONDITION);

    // The first two kills make good what was claimed early, and the rest is worth two full rounds.
    // With a clear count of 100, 98 and then 202 kills are reported: 300 in all, for one claim and
    // then two.
    ReportInTime(1, 1, 2 + 2 * hunt.clear_count);
    const Value twice = Do("CompleteUserQuest", claim)["ResultDatas"].At(0);
    // The reply gives the total held, so the difference between the two replies is what the second
    // claim paid.
    EXPECT_EQ(twice["Count"].AsInt() - once["Count"].AsInt(), 2 * hunt.reward_count);
}

TEST_F(RulesTest, PlayTimeCountsNoMoreThanTheTimeThatHasPassed) {
    // An empty value is returned if the quest is missing, and that equals none of the expected
    // counts.
    const auto played = [&] {
        const Value quests = Quests(2);
        for (const Value& quest : quests.Items())
            if (quest["TaskType"].AsInt() == ToInt(Config::TYPE_QUEST::PLAY_TIME)) return quest["CurrentTaskCount"];
        return Value();
    };
    // The clock moves first, so the seconds given are the time that has passed when the count is
    // reported.
    const auto report = [&](int seconds, int count) {
        SetLocalTime(now.AddSeconds(seconds));
        Do("UpdateUserQuestCount", {{"QuestType", ToInt(Config::TYPE_QUEST::PLAY_TIME)}, {"Count", count}});
        return played();
    };
    // Signing in before the clock moves gives the first report a starting moment to be measured
    // from.
    player.SignIn();
    EXPECT_EQ(report(300, 100'000), Value(300)) << "more than has passed";
    // The game counts from its own moments, and a report of whole seconds may straddle one more or one fewer of ours.
    EXPECT_EQ(report(304, 300), Value(600)) << "less than has passed, as when the game loaded after signing in";
    // The report before left 4 of its 304 seconds unclaimed. With the 9 that have passed since, 13
    // are available, so all 10 are counted.
    EXPECT_EQ(report(9, 10), Value(610)) << "more than since the last report, but no more than was left unclaimed";
    EXPECT_EQ(report(300, 200), Value(810)) << "less than has passed, as after a pause";
    EXPECT_EQ(report(-600, 300), Value(810)) << "with the clock turned back";
}

TEST_F(RulesTest, TheDayTurnsAtSixInTheMorningLocalTime) {
    const Value adProduct{{"Index", 101}, {"Platform", 0}};
    const Value goldRun{{"Type", 3}, {"Floor", 10}, {"Count", 1}, {"Is_ADS", false}};
    // The day's purchases and free runs are used up first, so that later success or refusal shows
    // whether a new day has begun.
    for (int i = 0; i < GetTable<Zun::Shop>().GetData(101).sell_count; ++i) Do("BuyUserShop", adProduct);
    for (int i = 0; i < Define::Int("g_e_dungeon_free_entrance_count"); ++i) Do("UpdateGoodsDungeon", goldRun);
    EXPECT_EQ(Do("GetUserAttendanceData")["AttendanceCount"], Value(1));
    const int season = Quests(2).At(0)["Season"].AsInt();

    // One second before six it is still the previous day, although the date has changed:
    // allowances stay used up and no second attendance is given.
    SetLocalTime({2026, 3, 5, 5, 59, 59});
    EXPECT_EQ(Try("BuyUserShop", adProduct), MAX_BUY_SHOP);
    EXPECT_EQ(Try("UpdateGoodsDungeon", goldRun), LACK_ITEM);
    EXPECT_TRUE(Do("GetUserAttendanceData")["ResultDatas"].IsNull());
    EXPECT_EQ(Try("RewardAttendanceFirst", {{"Index", 2}}), NOT_EVENT_ATTENDANCE);

    SetLocalTime({2026, 3, 5, 6});
    Do("BuyUserShop", adProduct);
    Do("UpdateGoodsDungeon", goldRun);
    EXPECT_EQ(Do("GetUserAttendanceData")["AttendanceCount"], Value(2));
    Do("RewardAttendanceFirst", {{"Index", 2}});
    // The season number noted yesterday no longer fits, so yesterday's daily quest cannot be
    // claimed today.
    EXPECT_EQ(Try("CompleteUserQuest", {{"Type", 2}, {"Index", 1}, {"Season", season}}), NOT_SEASON);

    // The season stays one ahead even though the clock is back on the first day, so allowances
    // cannot be renewed by going back and forth.
    SetLocalTime({2026, 3, 4, 12});
    EXPECT_EQ(Quests(2).At(0)["Season"].AsInt(), season + 1) << "turning the clock back brings no day back";
}

TEST_F(RulesTest, ALevelGiftArrivesWithItsLevel) {
    const int first = Define::Int("giftbox_min_item_idx");
    const auto held = [&](int box) {
        const Value reply = Do("GetUserItemList");
        for (const Value& item : reply["ItemList"].Items())
            if (item["Index"].AsInt() == box) return item["Count"].AsUInt64();
        return std::uint64_t{0};
    };
    Do("UseItems", {{"Index", first}, {"Count", 1}});
    // Boxes have consecutive indices, and using the first does not release the second.
    EXPECT_EQ(held(first + 1), 0u) << "the next box waits for its level";
    server->Grant(TYPE_ITEM::ITEM, first + 2, 1);
    EXPECT_EQ(held(first + 2), 0u) << "however it came";

    Grant(TYPE_GOODS::GOLD, 1'000'000);
    Grant(TYPE_GOODS::EXP, 1'000'000);
    const int opensAt = GetTable<Zun::Item>().GetData(first + 1).limit_level;
    // The hero starts at level 1, so this stops one level short of the box. If it opens at 10,
    // eight levels lead to 9 and the single one after that reaches it.
    Do("LevelHero", {{"Count", opensAt - 2}});
    EXPECT_EQ(held(first + 1), 0u);
    const Value levelled = Do("LevelHero", {{"Count", 1}})["ResultDatas"];
    // The box has to be named in the reply to the level-up itself, not just appear in the item
    // list later.
    EXPECT_THAT(levelled.Items(), testing::Contains(Value{{"Type", 1}, {"Index", first + 1}, {"Count", 1}}));
    EXPECT_EQ(held(first + 1), 1u);
    EXPECT_EQ(held(first + 2), 0u);

    server->SetProgress({{"level", GetTable<Zun::Item>().GetData(first + 2).limit_level}});
    // The box granted earlier, which the list did not show, becomes visible once its level is
    // reached. There is one, not a second one for the level.
    EXPECT_EQ(held(first + 2), 1u);
}

TEST_F(RulesTest, TimeAwayIsPaidOnceEvenWhenTheBattleReportsFirst) {
    const std::uint64_t perKill = BattleRelated::BattleStageGoldDrop(1, 1);
    const int killsPerMinute = GetTable<Zun::BattleStage>().GetData({1, 1}).offline_value;
    SetLocalTime(now.AddMinutes(90));
    const std::uint64_t before = Held("Gold");
    // This kill reaches the server before the time away is asked for, and must not make the
    // absence look shorter.
    Do("Hunter", Kills(1, 1, 1));
    EXPECT_EQ(Do("GetUserOffLineData")["OffLineSeconds"], Value(5400));
    EXPECT_EQ(Do("GetUserOffLineData")["OffLineSeconds"], Value(0));
    // The one reported kill is added to 90 minutes of offline kills. At 10 kills a minute that
    // would be 901 times the gold of one. The second request above must have added nothing.
    EXPECT_EQ(Held("Gold") - before, (1 + 90 * killsPerMinute) * perKill);

    SetLocalTime(now.AddMinutes(5));
    EXPECT_EQ(Do("GetUserOffLineData")["OffLineSeconds"], Value(0)) << "the game was running";
    SetLocalTime(now.AddDays(30));
    // A month away is paid as 12 hours, which is the most that one absence brings.
    EXPECT_EQ(Do("GetUserOffLineData")["OffLineSeconds"], Value(12 * 3600));
}

TEST_F(RulesTest, AClockThatJumpsThereAndBackPaysTheAbsenceOnce) {
    // A copy is needed, since setting the time moves the fixture's own clock and the later steps
    // are all measured from this moment.
    const DateTime start = now;
    // The machine's clock runs two hours ahead, is set right, and then the player stays away until it is that late.
    SetLocalTime(start.AddHours(2));
    Do("GetUserItemList");
    SetLocalTime(start.AddSeconds(60));
    Do("GetUserItemList");
    SetLocalTime(start.AddHours(2));
    Do("GetUserItemList");
    // The two hours were passed twice, once by the jump and once by waiting, but are paid only
    // once.
    EXPECT_EQ(Do("GetUserOffLineData")["OffLineSeconds"], Value(2 * 3600));

    // Absence after the latest moment seen is paid as before.
    SetLocalTime(start.AddHours(5));
    // Only the three hours from the second to the fifth are new.
    EXPECT_EQ(Do("GetUserOffLineData")["OffLineSeconds"], Value(3 * 3600));
}

TEST_F(RulesTest, BuffsAndEventsChangeRewardsAndPrices) {
    // The events of kinds 1, 2 and 4 are set to run every day, so the clock can be moved without
    // losing them. The hot time is limited to the hour from 13:00 on weekday 3, which is
    // Wednesday.
    WriteSettings(R"({"events": [{"kind": 1, "everyDays": 1, "days": 1, "value": 3},
        {"kind": 2, "everyDays": 1, "days": 1, "value": 0.5}, {"kind": 4, "everyDays": 1, "days": 1, "value": 0.25},
        {"kind": 3, "everyDays": 1, "days": 1, "windows": [{"buff": 21, "value": 2, "fromHour": 13, "toHour": 14, "weekdays": [3]}]}]})");
    server->SetProgress({{"chapter", 3}, {"stage", 1}});
    const std::uint64_t plain = BattleRelated::BattleStageGoldDrop(3, 1);
    const std::uint64_t usual = GoldOfOneKill();
    EXPECT_GT(usual, plain) << "the first accessory adds a little";
    Do("UpdateBuff", {{"Type", 21}});
    EXPECT_EQ(GoldOfOneKill(), usual + 3 * plain) << "an ad buff, tripled by the blessing";
    // The fourth of March 2026 is a Wednesday, so the window is open. The ad buff no longer counts
    // by then, and the hot time adds its own 2 without being tripled.
    SetLocalTime({2026, 3, 4, 13});
    EXPECT_EQ(GoldOfOneKill(), usual + 2 * plain) << "the hot time alone";
    SetLocalTime({2026, 3, 5, 13});
    // The next day is a Thursday, so there is no hot time at the same hour. The bought buff adds
    // the plain amount once: the blessing does not multiply it.
    server->Grant(TYPE_ITEM::BUFF, 21, 60 * 10'000 + 100);
    EXPECT_EQ(GoldOfOneKill(), usual + plain) << "a bought buff, on a day without a hot time";

    const std::uint64_t gold = Held("Gold");
    const std::uint64_t rubies = Held("Ruby");
    Do("LevelUpAbility", {{"Type", 1}, {"Count", 3}});
    Do("SummonShop", {{"Type", 1}, {"Count", 1}, {"IsAds", false}});
    EXPECT_EQ(gold - Held("Gold"), BattleRelated::StatGold(Config::TYPE_STAT_BASE::ATK, 1, 3, 0.5f));
    // The event's 0.25 is the part taken off, so three quarters are paid. Multiplying before
    // dividing keeps the integer result exact where it can be: 300 gives 900 / 4 = 225.
    EXPECT_EQ(rubies - Held("Ruby"), GetTable<Zun::SummonCost>().GetData(1).cost1 * 3u / 4);
}

TEST_F(RulesTest, EveryKindOfEventComesRoundWithinFourWeeks) {
    std::set<int> kinds;
    for (int day = 0; day < 28; ++day) {
        SetLocalTime(now.AddDays(1));
        for (const Value reply = Do("GetUserEventList"); const Value& event : reply["EventList"].Items()) {
            kinds.insert(event["EventIndex"].AsInt());
            // The countdown and the date are sent separately, and must name the same second.
            EXPECT_EQ(now.AddSeconds(event["EndSeconds"].AsInt()), DateTime::Parse(event["EndDate"].AsString()));
        }
    }
    // The set is sorted and free of duplicates, so this demands exactly the kinds 1 to 8, each
    // seen at least once.
    EXPECT_THAT(kinds, ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));
}

TEST_F(RulesTest, DungeonFloorsOpenInOrderAndOnlyClearedOnesAreSwept) {
    server->Grant(TYPE_ITEM::ITEM, Define::Int("equip_dungeon_ticket"), 5);
    EXPECT_EQ(Try("UpdateDungeonStage", Run(1, 2, 1, 1)), NOT_CONDITION);
    EXPECT_EQ(Try("UpdateDungeonStage", Run(2, 2, 0, 1)), NOT_CONDITION);
    // Two tickets at once are refused as long as the stage has not been cleared.
    EXPECT_NE(Try("UpdateDungeonStage", Run(1, 1, 1, 2)), SUCCESS);
    EXPECT_EQ(Do("UpdateDungeonStage", Run(1, 1, 5, 1, false))["Count"], Value(10)) << "a lost run is free";
    Do("UpdateDungeonStage", Run(1, 1, 5, 1));
    Do("UpdateDungeonStage", Run(1, 2, 1, 1));
    // After the lost run 10 tickets were left. Two clears took one each, and a sweep of 4 leaves
    // 4, so the sweep of 5 that follows cannot be paid.
    EXPECT_EQ(Do("UpdateDungeonStage", Run(1, 2, 1, 4))["Count"], Value(4));
    EXPECT_EQ(Try("UpdateDungeonStage", Run(1, 2, 1, 5)), LACK_ITEM);

    const std::uint64_t rubies = Held("Ruby");
    SetLocalTime(now.AddMinutes(1));  // The time to fight it.
    Do("UpdateDungeonStage", Run(2, 1, 0, 1));
    Do("UpdateDungeonStage", Run(2, 1, 0, 2));
    // The second run on the same floor uses two tickets but adds no rubies: the reward for the
    // first clear is paid once.
    EXPECT_EQ(Held("Ruby") - rubies, GetTable<Zun::Dungeon>().GetData({1, 0}).first_d_value + 0u);
}

TEST_F(RulesTest, AnOpponentWaitsUntilFoughtOrPaidAway) {
    EXPECT_EQ(Try("UpdateArena", {{"Win", 1}, {"PlayTime", 20}}), CANNOT_ARENA_BATTLE);
    const auto match = [&](int how) { return Do("MatchingArenaOrReTry", {{"ReTryType", how}})["TargetInfo"]; };
    const Value first = match(-1);
    const std::uint64_t rubies = Held("Ruby");
    // Asking again without paying returns the same opponent, so a player cannot look for an easier
    // one for free.
    EXPECT_EQ(match(-1), first);
    EXPECT_NE(match(1)["TargetNickname"], first["TargetNickname"]);
    EXPECT_EQ(rubies - Held("Ruby"), Define::Count("arena_rematch_value"));

    // Lost fights use up the free matches as well.
    for (int fight = 0; fight < Define::Int("arena_match_free_count"); ++fight) Fight(false);
    EXPECT_EQ(Try("MatchingArenaOrReTry", {{"ReTryType", -1}}), CANNOT_ARENA_MATCH);
    Grant(TYPE_GOODS::SAPPHIRE, 1000);
    for (int bought = 0; bought < Define::Int("arena_retry_count"); ++bought) Do("ReTryArena", {{"ReTryType", 0}});
    // After the permitted number of purchases the refusal is about the limit and has its own
    // result code.
    EXPECT_EQ(Try("ReTryArena", {{"ReTryType", 0}}), NOT_ENOUGH_ARENA_RETRY);
}

TEST_F(RulesTest, ASeasonsEndMailsItsRewardsAndAnnouncesThemOnce) {
    // Starts at 1 and so makes one win fewer than a promotion needs. If it took 3, two wins would
    // keep tier 0 and the next would bring tier 1.
    for (int win = 1; win < Define::Int("arena_promotion_count"); ++win) EXPECT_EQ(Fight(true)["MyTier"], Value(0));
    const Value promotion = Fight(true);
    EXPECT_EQ(promotion["MyTier"], Value(1));
    EXPECT_GT(promotion["TierUpRewardList"].Size(), 0u);
    // Built while the season is running, so that the same request can be sent again with an
    // outdated season number.
    const Value defense = Run(2, 1, 0, 1);
    Do("UpdateDungeonStage", defense);
    const std::size_t posts = PostTitles().size();

    // Moves to the very second at which the season ends, which must already belong to the next
    // one.
    SetLocalTime(now.AddSeconds(Do("GetUserDugeontList", {{"Type", 2}})["RemainingSeconds"].AsInt()));
    EXPECT_EQ(Try("UpdateDungeonStage", defense), NOT_SEASON);
    const std::vector<std::string> titles = PostTitles();
    // Only posts that came after the earlier count are compared, and their order matters too.
    EXPECT_THAT(std::vector(titles.begin() + posts, titles.end()),
                ElementsAre("post_title_dungeon_ranking", "post_title_arena_ranking", "post_title_arena_season"));
    // In the new season the player has no place yet, but the place in the last one is shown with
    // its rewards. The second request must find the rewards gone.
    for (const int board : {4, 5}) {
        const Value ranking = Do("GetRankingDataList", {{"Type", board}});
        EXPECT_TRUE(ranking["MyRankingInfo"].IsNull());
        EXPECT_GT(ranking["PrevMyRankingInfo"]["Rank"].AsInt(), 1);
        EXPECT_GT(ranking["ResultDatas"].Size(), 0u);
        EXPECT_TRUE(Do("GetRankingDataList", {{"Type", board}})["ResultDatas"].IsNull());
    }
    // Kept in a variable because asking hands over the season's rewards; the next request gets
    // none.
    const Value arena = Do("GetArenaInfo");
    EXPECT_EQ(arena["PrevTier"], Value(1));
    EXPECT_GT(arena["SeasonRewardList"].Size(), 0u);
    EXPECT_TRUE(Do("GetArenaInfo")["SeasonRewardList"].IsNull());
}

TEST_F(RulesTest, AnArenaSeasonSettledLateRanksItsPlayerAmongAllWhoFoughtInIt) {
    constexpr int kArena = 5;
    ApiPlayer brin(server->Port(), "Brin");
    ApiPlayer cleo(server->Port(), "Cleo");
    brin.SignUp();
    cleo.SignUp();
    // Uses each player's own connection, because the fixture's helper speaks only for its own
    // player.
    const auto win = [](ApiPlayer& who, int times) {
        for (int fight = 0; fight < times; ++fight) {
            EXPECT_EQ(ResultOf(who.Call("MatchingArenaOrReTry", {{"ReTryType", -1}})), SUCCESS);
            EXPECT_EQ(ResultOf(who.Call("UpdateArena", {{"Win", 1}, {"PlayTime", 20}})), SUCCESS);
        }
    };
    // Returns 0 when there is no place in the previous season. The caller asserts a place above 1
    // for Cleo, so the later comparison cannot pass by matching two zeros.
    const auto placeInTheSeasonBefore = [](ApiPlayer& who) {
        who.SignIn();
        const Value place = who.Call("GetRankingDataList", {{"Type", kArena}})["PrevMyRankingInfo"];
        return place.IsNull() ? 0 : place["Rank"].AsInt();
    };
    // Brin wins most; Ada and Cleo win as often as each other, so they end the season on the same place.
    win(brin, 3);
    win(player, 1);
    win(cleo, 1);
    const int secondsLeft = Do("GetArenaInfo")["RemainSeconds"].AsInt();

    // Cleo comes back as soon as the season has ended; Brin plays on in each of the next two seasons, as a player
    // who plays every week does; Ada comes back once both have passed, the latest moment at which to be ranked.
    SetLocalTime(now.AddSeconds(secondsLeft + 60));
    const int owed = placeInTheSeasonBefore(cleo);
    ASSERT_GT(owed, 1) << "Brin stands above them";
    // The result is not needed: the call lets Brin's account move on to the new season, as does
    // the one a week later.
    placeInTheSeasonBefore(brin);
    SetLocalTime(now.AddDays(7));
    placeInTheSeasonBefore(brin);
    EXPECT_EQ(placeInTheSeasonBefore(player), owed) << "ranked without the players who had moved on since";
}

TEST_F(RulesTest, AnArenaLeagueIsHalvedForEachSeasonThatEndedWhileItsPlayerWasAway) {
    ApiPlayer cleo(server->Port(), "Cleo");
    cleo.SignUp();
    const auto league = [](ApiPlayer& who) {
        who.SignIn();
        return who.Call("GetArenaInfo")["MyTier"].AsInt();
    };
    // Both climb two leagues in a day, with the day's free fights and the ones they may buy.
    for (ApiPlayer* who : {&player, &cleo}) {
        // The sapphires go to the account given by its id and pay for the fights beyond the free
        // ones.
        server->Grant(TYPE_ITEM::GOODS, ToInt(TYPE_GOODS::SAPPHIRE), 1000, who->id);
        for (int fight = 0; fight < 2 * Define::Int("arena_promotion_count"); ++fight) {
            // Fights are counted from 0, so with five free ones the sixth is the first that has to
            // be bought.
            if (fight >= Define::Int("arena_match_free_count")) {
                EXPECT_EQ(ResultOf(who->Call("ReTryArena", {{"ReTryType", 0}})), SUCCESS);
            }
            EXPECT_EQ(ResultOf(who->Call("MatchingArenaOrReTry", {{"ReTryType", -1}})), SUCCESS);
            EXPECT_EQ(ResultOf(who->Call("UpdateArena", {{"Win", 1}, {"PlayTime", 20}})), SUCCESS);
        }
        // Starting from 2 makes the seasons distinguishable: one halving gives 1 and two give 0.
        ASSERT_EQ(league(*who), 2);
    }

    // Cleo comes back after each of the next two seasons' ends; Ada only after both.
    SetLocalTime(now.AddSeconds(Do("GetArenaInfo")["RemainSeconds"].AsInt() + 60));
    EXPECT_EQ(league(cleo), 1);
    SetLocalTime(now.AddDays(7));
    const int owed = league(cleo);
    EXPECT_EQ(owed, 0);
    // The fixture's player has both halvings applied on a single return. If only one were applied,
    // the league would be 1 and not 0.
    EXPECT_EQ(league(player), owed) << "the league was halved once for two seasons";
}

TEST_F(RulesTest, OtherAccountsStandAmongTheRivals) {
    ApiPlayer other(server->Port(), "Brin");
    other.SignUp();
    // The account key directs the progress to the other player. It is far enough to lead the list,
    // while the fixture's own player stays beyond place 30.
    server->SetProgress({{"chapter", 25}, {"stage", 20}, {"account", other.id}});
    const Value ranking = Do("GetRankingDataList", {{"Type", 1}});
    EXPECT_EQ(ranking["RankingList"].Size(), 50u);
    EXPECT_EQ(ranking["RankingList"].At(0)["Name"], Value("Brin"));
    EXPECT_EQ(ranking["RankingList"].At(0)["Score"], Value("25-20"));
    EXPECT_GT(ranking["MyRankingInfo"]["Rank"].AsInt(), 30);

    server->Grant(TYPE_ITEM::GOODS, ToInt(TYPE_GOODS::RUBY), 10'000, player.id);
    std::set<std::string> opponents;
    // Each of these matches is paid for and replaces the opponent, hence the rubies above. Names
    // are collected in a set, so the checks ask that Brin turns up and that somebody else does
    // too.
    for (int match = 0; match < 20; ++match)
        opponents.insert(Do("MatchingArenaOrReTry", {{"ReTryType", 1}})["TargetInfo"]["TargetNickname"].AsString());
    EXPECT_TRUE(opponents.contains("Brin"));
    EXPECT_GT(opponents.size(), 1u);
}

TEST_F(RulesTest, TheFirstSummonedHeroBringsAnOfferThatExpires) {
    const Value totals = Do("SummonShop", {{"Type", 1}, {"Count", 1}, {"IsAds", false}})["ResultDatas"];
    // Entry 0 is the price, so entry 1 is the hero drawn. The first summon is expected to bring
    // this particular one.
    EXPECT_EQ(totals.At(1), (Value{{"Type", 2}, {"Index", 41201}, {"Count", 1}}));
    const Value offer = Do("GetTimingPackageData")["PackageList"].At(0);
    const int product = offer["PackageIndex"].AsInt();

    SetLocalTime(now.AddSeconds(offer["EndTimeSeconds"].AsInt()));
    // Another copy of the same hero must not bring the offer back once it has expired, and a
    // purchase with its matching bill code is then refused as well.
    server->Grant(TYPE_ITEM::CARD, 41201, 1);
    EXPECT_EQ(Do("GetTimingPackageData")["PackageList"].Size(), 0u);
    EXPECT_EQ(Try("BuyUserShop", Receipt(product, GetTable<Zun::Shop>().GetData(product).billcode_aos, "late")),
              EMPTY_RESOURCE);
}

TEST_F(RulesTest, ATradeBoardRunsOutAndIsFreshInTheNextEvent) {
    WriteSettings(R"({"events": [{"kind": 8, "everyDays": 7, "days": 3}]})");
    // Plenty of the item is granted so that the board runs out of cells before the player runs out
    // of means.
    server->Grant(TYPE_ITEM::ITEM, 9, 100'000);
    std::map<int, int> wins;
    std::map<int, int> stock;
    for (const auto& cell : GetTable<Zun::Event_Burgerqueen>().DataList())
        if (cell.type == 1) stock[cell.idx] = cell.available;
    const Value bonus{{"Type", 1}, {"Index", GetTable<Zun::Event_Burgerqueen_Reward>().DataList().at(0).condition}};
    EXPECT_EQ(Try("BonusRewardBurgerQueenEvent", bonus), NOT_CONDITION);
    // Draws until the server refuses. The reply is kept in the loop because both its result code
    // and the cell won are needed.
    for (Value reply; ResultOf(reply = player.Call("RewardBurgerQueenEvent", {{"Type", 1}})) == SUCCESS;)
        ++wins[reply["RewardIndex"].AsInt()];
    // Each cell must have been won exactly as often as the table makes it available, no more and
    // no less.
    EXPECT_EQ(wins, stock);
    Do("BonusRewardBurgerQueenEvent", bonus);
    EXPECT_EQ(Try("BonusRewardBurgerQueenEvent", bonus), ALREADY_REWARD);

    SetLocalTime(now.AddDays(1));
    EXPECT_EQ(Try("GetBurgerQueenEventInfo"), NOT_SEASON_TIME);
    // Five days after the start the next event is open, and the list of wins is empty again.
    SetLocalTime(now.AddDays(4));
    EXPECT_EQ(Do("GetBurgerQueenEventInfo")["RewardList1"].Size(), 0u);
}

}  // namespace
