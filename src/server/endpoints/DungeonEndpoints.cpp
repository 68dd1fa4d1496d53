// The four resource dungeons.

#include "framework/screens/UIHelper.h"
#include "player/analytics/Milestones.h"
#include "screens/features/dungeon/PopupDungeonClear.h"
#include "screens/features/dungeon/PopupDungeonSkipProgress.h"
#include "server/endpoints/DungeonRewards.h"
#include "server/endpoints/Handlers.h"
#include "tables/rows/Define.h"

using namespace Handlers;
using Config::TYPE_DUNGEON;

namespace {

ItemInfo EquipmentDungeonTicket() {
    return {Config::TYPE_ITEM::ITEM, Zun::Define::Int("equip_dungeon_ticket")};
}

ItemInfo GoodsDungeonTicket() {
    return {static_cast<Config::TYPE_ITEM>(Zun::Define::Int("g_e_dungeon_add_entrance_material_type")),
            Zun::Define::Int("g_e_dungeon_add_entrance_material_idx")};
}

void ApplyTicketCount(const Reply& reply) {
    UserData().SetUserItem(EquipmentDungeonTicket().Index, reply.Amount("Count"));
}

void ApplyEntryCount(const Reply& reply) {
    UserData().SetUserDungeon(reply.Enum<TYPE_DUNGEON>("Type"), reply.Int("Count"));
}

void OnGetUserDugeontList(const Reply& reply, const ReplyCallback& callback) {
    UserDataSystem& data = UserData();
    if (reply.Holds("Count")) ApplyTicketCount(reply);
    // Only a reply that names its dungeon has its floors.
    if (!reply.Holds("Type")) return callback(reply);
    const auto type = reply.Enum<TYPE_DUNGEON>("Type");
    data.SetUserDungeonInfo(type, reply.Int("DungeonSeason"), reply.Int("RemainingSeconds"));
    std::erase_if(data.UserDungeon, [type](const auto& floor) { return floor->Type == type; });
    for (const Reply& floor : reply.Maps("DungeonInfo"))
        data.SetUserDungeon(type, floor.Int("Floor"), floor.Int("Stage"));
    callback(reply);
}

void OnGetUserDugeontCountList(const Reply& reply, const ReplyCallback& callback) {
    if (reply.Holds("Type")) ApplyEntryCount(reply);
    callback(reply);
}

/// Shows a run's rewards, and passes the reply on when the player confirms. A refused run shows as failed.
void OpenClearPopup(const DungeonRewards& lists, const Reply& reply, const ReplyCallback& callback) {
    UIHelper::OpenUI<PopupDungeonClear>([=](PopupDungeonClear& popup) {
        if (!reply.Succeeded()) popup.SetIsClear(false);
        popup.Show(lists.rewards, lists.bonuses, [=] { callback(reply); });
    });
}

/// Runs `next` once a sweep's progress bar is full; at once when there is no sweep.
void AfterSweepProgress(const Action& next) {
    auto* sweep = UIHelper::GetUI<PopupDungeonSkipProgress>();
    if (!sweep || !sweep->IsShown()) return next();
    const Action finish = [sweep, next] {
        sweep->Hide();
        next();
    };
    if (sweep->IsCompleted) return finish();
    sweep->CallbackOnCompleted = finish;
}

void OnUpdateDungeonStage(const Reply& reply, const ReplyCallback& callback) {
    DungeonRewards lists;
    if (reply.Succeeded()) {
        if (reply.IsList("ResultDatas")) ApplyTicketCount(reply);
        lists = DungeonRewards::FromGains(ApplyGains(reply), EquipmentDungeonTicket());
        lists.MoveToBonus(ReadItems(reply, "BonusResultDatas"));
    }
    AfterSweepProgress([=] { OpenClearPopup(lists, reply, callback); });
    if (!reply.Succeeded()) WebNetworkManager::OnResultType(reply.Result());
}

void OnUpdateGoodsDungeon(const Reply& reply, const ReplyCallback& callback) {
    DungeonRewards lists;
    if (Accepted(reply)) {
        ApplyEntryCount(reply);
        lists = DungeonRewards::FromGains(ApplyGains(reply), GoodsDungeonTicket());
    }
    OpenClearPopup(lists, reply, callback);
}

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

void WebNetworkManager::SendGetUserDugeontList(TYPE_DUNGEON type, Callback callback) {
    Post("GetUserDugeontList", {{"Type", type}}, OnGetUserDugeontList, callback);
}

void WebNetworkManager::SendGetUserDugeontCountList(TYPE_DUNGEON type, Callback callback) {
    Post("GetUserDugeontCountList", {{"Type", type}}, OnGetUserDugeontCountList, callback);
}

void WebNetworkManager::SendUpdateDungeonStage(TYPE_DUNGEON type, bool clear, const std::map<int, int>& bonusKills,
                                               std::uint64_t remainingHp, Callback callback) {
    const DungeonBattleData& run = UserData().DungeonBattleData;
    Value bonusList = Value::List();
    for (const auto& [enemy, kills] : bonusKills) bonusList.Add({{"Index", enemy}, {"Count", kills}});
    LogDungeonClear(type, run, clear);
    Post("UpdateDungeonStage",
         {{"Type", type},
          {"Floor", run.DungeonFloor},
          {"Stage", run.DungeonStage},
          {"Count", run.DungeonPlayTicket},
          {"Clear", clear},
          {"BonusList", bonusList},
          {"RemainingHP", remainingHp},
          {"Season", run.DungeonSeasonIdx}},
         OnUpdateDungeonStage, callback);
}

void WebNetworkManager::SendUpdateGoodsDungeon(TYPE_DUNGEON type, int huntCount, bool isAds, Callback callback) {
    DungeonBattleData& run = UserData().DungeonBattleData;
    run.DungeonHuntCount = huntCount;
    LogDungeonClear(type, {.DungeonFloor = run.DungeonFloor, .DungeonStage = 0, .DungeonPlayTicket = 1},
                    /*clear=*/true);
    Post("UpdateGoodsDungeon", {{"Type", type}, {"Floor", run.DungeonFloor}, {"Count", huntCount}, {"Is_ADS", isAds}},
         OnUpdateGoodsDungeon, callback);
}
