/*
 * Calls the milestone loggers with values that are due and values that are not, and reads what was
 * sent from the lines that begin with "Attribution: " in the Errors() log. The progress and level
 * are set first, because the ruby line reports them.
 */
#include "player/analytics/Milestones.h"

#include <gmock/gmock.h>

#include "player/records/UserQuestData.h"
#include "player/store/PlayerGrowth.h"
#include "player/store/PlayerProgress.h"
#include "support/ScreenTest.h"

using MilestonesTest = ScreenTest;

TEST_F(MilestonesTest, OnlyTheDueOnesAreSent) {
    PlayerGrowth& growth = UserData<PlayerGrowth>();
    PlayerProgress& progress = UserData<PlayerProgress>();
    // Chapter 2, stage 3 and level 4 all differ, so that swapped fields would show in the expected
    // line.
    progress.SetUserSelectChapter(2);
    progress.SetUserSelectStage(3);
    growth.Level.Set(4);
    const size_t before = Errors().Lines().size();
    for (const auto& [chapter, stage] : {std::pair{1, 10}, {1, 11}, {22, 2}}) MyLogStageClearData::Log(chapter, stage);
    // Both kinds of quest go through all three loggers, yet one playtime line and one ruby line
    // are expected in all.
    for (const auto kind : {Config::QUEST::DAILY, Config::QUEST::REPEAT}) {
        const UserQuestData quest{.QuestType = kind, .TaskType = Config::TYPE_QUEST::PLAY_TIME, .Level = 6};
        MyLogDailyQuestClearData::Log(quest);
        MyLogPlayTime3600Data::Log(quest);
        MyLogGetRubyData::Log(quest, 50);
    }
    // The comma groups thousands and must go: "1,200.5" is sent as af_revenue=1200.5.
    ZunAnalyticsProp::Attribution_InAppEvent("KRW", "pack", "1,200.5");

    const std::vector<std::string> logged = Errors().Lines();
    std::vector<std::string> lines(logged.begin() + static_cast<std::ptrdiff_t>(before), logged.end());
    std::erase_if(lines, [](const std::string& line) { return !line.starts_with("Attribution: "); });
    EXPECT_THAT(
        lines,
        testing::ElementsAre(
            "Attribution: m_clear_1_10", "Attribution: m_playtime_3600",
            "Attribution: m_get_ruby chapter=2 stage=3 a_level=4 idx=6 type=16 quantity_iap=50",
            "Attribution: the currency is KRW",
            "Attribution: af_purchase af_content_id=pack af_content_type=InApp af_currency=KRW af_revenue=1200.5"));
}
