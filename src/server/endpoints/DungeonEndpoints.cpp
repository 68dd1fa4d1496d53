// The four resource dungeons.

#include "framework/screens/UIHelper.h"
#include "player/analytics/Milestones.h"
#include "player/store/PlayerDungeons.h"
#include "player/store/PlayerGoods.h"
#include "player/store/RunningBattle.h"
#include "screens/features/dungeon/PopupDungeonClear.h"
#include "screens/features/dungeon/PopupDungeonSkipProgress.h"
#include "server/WebNetworkManager.h"
#include "server/endpoints/DungeonRewards.h"
#include "server/endpoints/Handlers.h"
#include "server/requests/BattleRequests.h"
#include "tables/rows/Define.h"

using namespace Handlers;
using Config::TYPE_DUNGEON;

namespace {

// Names the ticket by type and index only. That is enough for DungeonRewards, which compares just
// these two, and for ApplyTicketCount, which needs the index.
ItemInfo EquipmentDungeonTicket() {
    return {Config::TYPE_ITEM::ITEM, Zun::Define::Int("equip_dungeon_ticket")};
}

// Here the type comes from the table as well, so the entrance material need not be of type ITEM.
ItemInfo GoodsDungeonTicket() {
    return {static_cast<Config::TYPE_ITEM>(Zun::Define::Int("g_e_dungeon_add_entrance_material_type")),
            Zun::Define::Int("g_e_dungeon_add_entrance_material_idx")};
}

void ApplyTicketCount(uint64_t count) {
    UserData<PlayerGoods>().SetUserItem(EquipmentDungeonTicket().Index, count);
}

// The callers decide in their own way whether the reply has a count. No value means that the
// stored count stays, whereas a count of 0 is a real value and is stored.
std::optional<uint64_t> ReadTicketCount(const Reply& reply, bool isListed) {
    return isListed ? std::optional(reply.Amount("Count")) : std::nullopt;
}

struct EntryCount {
    TYPE_DUNGEON type;
    int count;
};

EntryCount ReadEntryCount(const Reply& reply) {
    return {reply.Enum<TYPE_DUNGEON>("Type"), reply.Int("Count")};
}

// SetUserDungeon with two arguments takes a dungeon's entry count; the form with three, in
// ApplyFloors, takes a floor and its stage.
void ApplyEntryCount(const EntryCount& entries) {
    UserData<PlayerDungeons>().SetUserDungeon(entries.type, entries.count);
}

/// A dungeon's season and the stage reached on each of its floors.
struct Floors {
    TYPE_DUNGEON type;
    int season, remainingSeconds;
    // Pairs of floor and stage, in that order.
    std::vector<std::pair<int, int>> stages;
};

Floors ReadFloors(const Reply& reply) {
    return {reply.Enum<TYPE_DUNGEON>("Type"), reply.Int("DungeonSeason"), reply.Int("RemainingSeconds"),
            ReadAll(reply, "DungeonInfo",
                    [](const Reply& floor) { return std::pair(floor.Int("Floor"), floor.Int("Stage")); })};
}

void ApplyFloors(const Floors& floors) {
    PlayerDungeons& data = UserData<PlayerDungeons>();
    data.SetUserDungeonInfo(floors.type, floors.season, floors.remainingSeconds);
    // The dungeon's old floors are dropped first, so that one the reply no longer lists does not
    // linger: with floors 1 to 3 stored and only 1 and 2 listed, floor 3 goes. Floors of other
    // dungeons stay.
    std::erase_if(data.UserDungeon, [type = floors.type](const auto& floor) { return floor->Type == type; });
    for (const auto& [floor, stage] : floors.stages) data.SetUserDungeon(floors.type, floor, stage);
}

void OnGetUserDugeontList(const Reply& reply, const ReplyCallback& callback) {
    // The result is not tested here: what the reply holds decides what is stored. Both parts are
    // read before either is applied.
    const std::optional<uint64_t> tickets = ReadTicketCount(reply, reply.Holds("Count"));
    // Only a reply that names its dungeon has its floors.
    const std::optional<Floors> floors = reply.Holds("Type") ? std::optional(ReadFloors(reply)) : std::nullopt;
    if (tickets) ApplyTicketCount(*tickets);
    if (floors) ApplyFloors(*floors);
    callback(reply);
}

void OnGetUserDugeontCountList(const Reply& reply, const ReplyCallback& callback) {
    if (reply.Holds("Type")) ApplyEntryCount(ReadEntryCount(reply));
    callback(reply);
}

/// Shows a run's rewards, and passes the reply on when the player confirms. A refused run shows as failed.
void OpenClearPopup(const DungeonRewards& lists, const Reply& reply, const ReplyCallback& callback) {
    // The captures are copies, because the player may confirm long after this handler and its
    // arguments are gone.
    UIHelper::OpenUI<PopupDungeonClear>([=](PopupDungeonClear& popup) {
        if (!reply.Succeeded()) popup.SetIsClear(false);
        popup.Show(lists.rewards, lists.bonuses, [=] { callback(reply); });
    });
}

/// Runs `next` once a sweep's progress bar is full; at once when there is no sweep.
void AfterSweepProgress(const Action& next) {
    auto* sweep = UIHelper::GetUI<PopupDungeonSkipProgress>();
    // A sweep popup that exists but is not shown counts as no sweep.
    if (!sweep || !sweep->IsShown()) return next();
    const Action finish = [sweep, next] {
        sweep->Hide();
        next();
    };
    // The bar may fill before the reply arrives. Completion has then already passed, so the next
    // step runs now instead of waiting for a callback.
    if (sweep->IsCompleted) return finish();
    sweep->CallbackOnCompleted = finish;
}

void OnUpdateDungeonStage(const Reply& reply, const ReplyCallback& callback) {
    DungeonRewards lists;
    if (reply.Succeeded()) {
        // The ticket count is taken when the list of totals is present, not by looking for "Count"
        // itself.
        const std::optional<uint64_t> tickets = ReadTicketCount(reply, reply.IsList("ResultDatas"));
        const std::vector<ItemInfo> totals = ReadItems(reply, "ResultDatas");
        const std::vector<ItemInfo> bonuses = ReadItems(reply, "BonusResultDatas");
        if (tickets) ApplyTicketCount(*tickets);
        // The popup lists what the run gained, so it is built from what ApplyGains returns and not
        // from the reply's totals. MoveToBonus has to follow, since it takes the bonuses out of
        // these rewards.
        lists = DungeonRewards::FromGains(ApplyGains(totals), EquipmentDungeonTicket());
        lists.MoveToBonus(bonuses);
    }
    // A refused run gets here with empty lists and still opens the popup, which then shows the
    // failure.
    AfterSweepProgress([=] { OpenClearPopup(lists, reply, callback); });
    // Called straight away, even if the popup is still waiting for the sweep's progress bar.
    if (!reply.Succeeded()) WebNetworkManager::OnResultType(reply.Result());
}

void OnUpdateGoodsDungeon(const Reply& reply, const ReplyCallback& callback) {
    DungeonRewards lists;
    if (Accepted(reply)) {
        const EntryCount entries = ReadEntryCount(reply);
        const std::vector<ItemInfo> totals = ReadItems(reply, "ResultDatas");
        ApplyEntryCount(entries);
        lists = DungeonRewards::FromGains(ApplyGains(totals), GoodsDungeonTicket());
    }
    // The popup opens at once, with no wait for a sweep. After a refusal its lists are empty.
    OpenClearPopup(lists, reply, callback);
}

// Takes the run as an argument instead of reading the running battle, so that
// SendUpdateGoodsDungeon can log values of its own. Both callers log before they post, so the
// event does not show that the server accepted the run.
void LogDungeonClear(TYPE_DUNGEON type, const DungeonBattleData& run, bool clear) {
    ZunAnalyticsProp::LogEventWithParameter(ZunAnalyticsProp::LogType::DUNGEON, "clear",
                                            StageParameters({{"type", ZunAnalyticsProp::DungeonType(type)},
                                                             {"floor", run.DungeonFloor},
                                                             {"area", run.DungeonStage},
                                                             {"clear", clear},
                                                             {"ticket", run.DungeonPlayTicket},
                                                             {"sweep", run.DungeonSkip}}));
}

}  // namespace

void BattleRequests::SendGetUserDugeontList(TYPE_DUNGEON type, Callback callback) {
    Post(Api::Named("GetUserDugeontList"), {type}, OnGetUserDugeontList, callback);
}

void BattleRequests::SendGetUserDugeontCountList(TYPE_DUNGEON type, Callback callback) {
    Post(Api::Named("GetUserDugeontCountList"), {type}, OnGetUserDugeontCountList, callback);
}

void BattleRequests::SendUpdateDungeonStage(TYPE_DUNGEON type, bool clear, const std::map<int, int>& bonusKills,
                                            std::uint64_t remainingHp, Callback callback) {
    // Floor, stage, ticket and season come from the running battle, so it must still describe this
    // run when the request is sent.
    const DungeonBattleData& run = UserData<RunningBattle>().DungeonBattleData;
    Value bonusList = Value::List();
    // Each enemy becomes one entry: 3 kills of enemy 7 are sent as Index 7, Count 3.
    for (const auto& [enemy, kills] : bonusKills) bonusList.Add({{"Index", enemy}, {"Count", kills}});
    LogDungeonClear(type, run, clear);
    Post(Api::Named("UpdateDungeonStage"),
         {type, run.DungeonFloor, run.DungeonStage, run.DungeonPlayTicket, clear, bonusList, remainingHp,
          run.DungeonSeasonIdx},
         OnUpdateDungeonStage, callback);
}

void BattleRequests::SendUpdateGoodsDungeon(TYPE_DUNGEON type, int huntCount, bool isAds, Callback callback) {
    DungeonBattleData& run = UserData<RunningBattle>().DungeonBattleData;
    // The hunt count is also kept in the running battle, not only sent.
    run.DungeonHuntCount = huntCount;
    // Goods dungeons are logged as a clear of stage 0 with one ticket, whatever the running battle
    // holds. Members not named here take their defaults, among them the sweep flag.
    LogDungeonClear(type, {.DungeonFloor = run.DungeonFloor, .DungeonStage = 0, .DungeonPlayTicket = 1},
                    /*clear=*/true);
    Post(Api::Named("UpdateGoodsDungeon"), {type, run.DungeonFloor, huntCount, isAds}, OnUpdateGoodsDungeon, callback);
}
