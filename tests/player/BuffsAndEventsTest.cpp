/*
 * Checks how buffs count down, how their sources add up, and when events open and close on a game
 * clock that the tests move by hand. Data() takes in buffs, events and items, the two systems work
 * from them, and the tests read the results or record the order of callbacks. Clock times are
 * seconds from the starting midnight, so a time on the following Sunday needs six days added.
 */
#include "framework/TimeSystem.h"
#include "player/PlayerTest.h"
#include "player/buffs/ZunBuffSystem.h"
#include "player/events/ZunEventSystem.h"
#include "tables/rows/GrowthTables.h"
#include "tables/rows/ItemTables.h"

using namespace Config;
using testing::ElementsAre;

namespace {

constexpr int kBuffIdx = 21;
constexpr auto kBuff = static_cast<TYPE_BUFF>(kBuffIdx);
constexpr double kHour = 3600;
// Days run from Monday to Sunday, and elements not listed are false.
constexpr std::array<bool, 7> kMonday{true};
constexpr std::array<bool, 7> kSunday{false, false, false, false, false, false, true};

/// Until it is set, the game clock starts at midnight of a Monday.
class BuffsAndEventsTest : public PlayerTest {
protected:
    static ZunBuffSystem& Buffs() { return GameRoot::Instance().BuffSystem(); }
    static ZunEventSystem& Events() { return GameRoot::Instance().EventSystem(); }

    // Takes a point on the clock, not a length: from 10:00 to 13:30 it steps 12600 seconds.
    void SkipTo(double seconds) { Step(seconds - Time::Now()); }

    /// A window from 12:00 to 14:00.
    static HotTimeEventListData& AnnounceHotTime(const std::array<bool, 7>& days) {
        Data().SetEventList(1, ToInt(TYPE_EVENT::HOTTIME), {}, {}, 99999, 4.f, kBuffIdx, 12, 14, days);
        // The cast to a reference throws if the event is of another type, so a test never goes on
        // with the wrong one.
        return dynamic_cast<HotTimeEventListData&>(*Events().GetEventData(TYPE_EVENT::HOTTIME));
    }
};

TEST_F(BuffsAndEventsTest, ABuffTakesItsFirstSecondAtOnceAndFinishesOnce) {
    std::vector<std::string> heard;
    const auto buff = Data().AddAdBuff(kBuff);
    buff->OnStartEvent.Subscribe(Root(), [&] { heard.push_back("start"); });
    buff->OnUpdateEvent.Subscribe(Root(), [&] { heard.push_back(std::to_string(buff->EndTimeSeconds.Get())); });
    buff->OnFinishEvent.Subscribe(Root(), [&] { heard.push_back("finish"); });

    Data().SetAdBuff(kBuff, 1, 4);
    Wait(0.1);
    Buffs().Init();
    Wait(1.5);
    // Four seconds read 3 at once. Init starts the running buff again, which takes another second
    // at once and gives 2; one more tick fits into the 1.5 seconds and gives 1.
    EXPECT_THAT(heard, ElementsAre("start", "3", "start", "2", "1"));
    heard.clear();
    Wait(3);
    // The end is heard as a finish alone, with no update for 0, and the rest of the wait adds
    // nothing.
    EXPECT_THAT(heard, ElementsAre("finish"));
    EXPECT_EQ(buff->EndTimeSeconds.Get(), 0);
}

TEST_F(BuffsAndEventsTest, ASumTakesEachChosenSourceAndABlessingMultipliesOnlyTheAdBuff) {
    using enum ZunBuffSystem::TYPE_COLLECT;
    Tune("ad_popup_gold_buff", kBuffIdx);
    Tune("ad_popup_gold_value", 0.25f);
    AddRow<Zun::Equipment>([](auto& row) {
        row.idx = 311, row.get_idx2 = row.get_idx3 = kBuffIdx;
        row.get_value2 = 6, row.get_lv_value2 = 1, row.get_value3 = 100;
    });
    AddRow<Zun::Soul>([](auto& row) { row.idx = 4, row.buff_idx = kBuffIdx, row.default_value = 16; });
    // The hot time counts only inside its window, so the clock goes to 13:00 before it is
    // announced.
    SkipTo(13 * kHour);
    Data().SetAdBuff(kBuff, 1, 60);
    Data().SetPurchaseBuff(kBuff, 1, 60, 1);
    // With no seconds left, this purchase must add nothing; its 50 would stand out in the sum.
    Data().SetPurchaseBuff(kBuff, 1, 0, 50);
    Data().SetEventList(2, ToInt(TYPE_EVENT::BLESSING), {}, {}, 60, 2.f);
    AnnounceHotTime(kMonday);
    Data().SetUserEquipment(311, 1, 3, true);
    Data().SetUserMountEquipment(TYPE_EQUIPMENT::ACCESSORLES, 311);
    Data().SetUserSoul(4, 1, 1);
    Buffs().Init();

    // In order: the ad buff's 0.25 doubled by the blessing, the running purchase, the hot time,
    // the equipment's 6 with two levels of 1 on top, and the soul. The 100 of get_value3 stays
    // out. No two subsets of these numbers have the same sum, so a wrong total shows which source
    // is missing, and all are exact as floats.
    EXPECT_EQ(Buffs().GetCollectBuffValue(kBuff), 0.5f + 1 + 4 + 8 + 16);
    EXPECT_EQ(Buffs().GetCollectBuffValue(kBuff, AD_BUFF | PURCHASE_BUFF), 1.5f);
    // An index that no source gives sums to 0.
    EXPECT_EQ(Buffs().GetCollectBuffValue(kBuffIdx + 1), 0);
}

TEST_F(BuffsAndEventsTest, TheHudShowsWhicheverBuffOfATypeLastsLongest) {
    Data().SetAdBuff(static_cast<TYPE_BUFF>(TYPE_CLIENT_REWARD::GOLD), 3, 600);
    Data().SetAdBuff(kBuff, 1, 60);
    Data().SetPurchaseBuff(kBuff, 1, 59, 0.1f);
    EXPECT_EQ(Data().AdGoldWachingCount.Get(), 3);
    // The ad buff has 60 seconds against 59 for the purchase.
    EXPECT_EQ(Buffs().GetBuffInHUD(0), Data().GetAdBuff(kBuff));

    Data().SetPurchaseBuff(kBuff, 1, 60, 0.2f);
    Data().SetPurchaseBuff(kBuff, 1, 60, 0.3f);
    // With 60 seconds all round, a purchase goes before the ad buff, and the purchase set first
    // goes before the later one. The value, here 0.2, tells purchases of one type apart.
    EXPECT_EQ(Buffs().GetBuffInHUD(0), Data().GetPurchaseBuff(kBuff, 0.2f));
}

TEST_F(BuffsAndEventsTest, AHotTimeRunsForWhatIsLeftOfTodaysWindow) {
    const struct {
        double at;
        std::array<bool, 7> days;
        int seconds;
    } cases[] = {{10 * kHour, kMonday, 0},       {13.5 * kHour, kMonday, 1800}, {13.75 * kHour, kSunday, 0},
                 {14 * kHour - 0.5, kMonday, 0}, {15 * kHour, kMonday, 0},      {(6 * 24 + 13) * kHour, kSunday, 3600}};
    // The cases run forward in time, as SkipTo steps from the current clock. At 13:30, 1800
    // seconds are left until 14:00; half a second before the end counts as 0. The Sunday window
    // announced on Monday at 13:45 also closes the one that the case before it opened.
    for (const auto& [at, days, seconds] : cases) {
        SkipTo(at);
        const HotTimeEventListData& window = AnnounceHotTime(days);
        EXPECT_EQ(window.EndSeconds.Get(), seconds) << TimeSystem::GetCurTime().ToString();
        EXPECT_EQ(window.IsStartHotTime, seconds > 0) << TimeSystem::GetCurTime().ToString();
    }
    // Announcing the same event again updates it, so six announcements leave one entry.
    EXPECT_EQ(Data().EventList.size(), 1u);
}

TEST_F(BuffsAndEventsTest, ALaterWindowOpensOnTimeUnlessItIsWithdrawn) {
    // Announced at midnight, twelve hours early. The reference is read again after later
    // announcements, so they must update this same object.
    const HotTimeEventListData& window = AnnounceHotTime(kMonday);
    SkipTo(12 * kHour);
    EXPECT_EQ(window.EndSeconds.Get(), 7200);

    SkipTo(7 * 24 * kHour);
    AnnounceHotTime(kMonday);
    // Takes back the Monday window announced just before it; an opening already planned for that
    // noon must not happen.
    AnnounceHotTime(kSunday);
    SkipTo((7 * 24 + 13) * kHour);
    EXPECT_FALSE(window.IsStartHotTime);
}

TEST_F(BuffsAndEventsTest, ASubscriberHearsTheDefaultStateThenTheStartAndTheFinish) {
    std::string heard;
    const auto subscribe = [&] {
        Events().SetEventData(
            Root(), TYPE_EVENT::BLESSING, [&](EventListData* event) { heard += event ? "d" : "-"; },
            [&](EventListData*) { heard += "s"; }, [&](EventListData*) { heard += "f"; });
    };
    subscribe();
    Data().SetEventList(1, ToInt(TYPE_EVENT::BLESSING), {}, {}, 2, 1.5f);
    Events().Init();
    Events().StartAll();
    subscribe();
    Wait(4);
    // The dash is the first subscription, made while no event exists and so given null. The last d
    // comes from the second subscription, ahead of the start. Start and finish are heard once
    // each, although the same owner subscribed twice.
    EXPECT_EQ(heard, "-dddsf");
    EXPECT_FALSE(Events().IsActiveEvent(TYPE_EVENT::BLESSING));
}

}  // namespace
