// The stage battle: kill reports and the choice of stage.

#include "app/DEBUG_UI.h"
#include "battle/controller/InGameController.h"
#include "player/store/PlayerProgress.h"
#include "player/store/RunningBattle.h"
#include "server/ReplyEvents.h"
#include "server/endpoints/Handlers.h"
#include "server/requests/BattleRequests.h"

using namespace Handlers;

namespace {

void ShowOnDebugOverlay(const ItemInfo& total) {
    // Null when there is no overlay, in which case nothing is shown. The amounts shown are the new
    // totals and not what the kills brought in.
    DEBUG_UI* overlay = DEBUG_UI::Instance();
    if (overlay && IsGoods(total, Config::TYPE_GOODS::EXP)) overlay->UpdateExpUI(total.Count);
    if (overlay && IsGoods(total, Config::TYPE_GOODS::GOLD)) overlay->UpdateGoldUI(total.Count);
}

void ApplyLoot(const Reply& reply) {
    // Equipment is gathered during the loop so that a single event can announce all of it, after
    // every total has been written. Listeners therefore find the stores up to date.
    std::deque<ItemInfo> equipment;
    for (const ItemInfo& total : ReadItems(reply, "ResultDatas")) {
        ApplyTotal(total);
        ShowOnDebugOverlay(total);
        if (total.Type == Config::TYPE_ITEM::EQUIPMENT) equipment.push_back(total);
    }
    // No event goes out for a reply without equipment, so listeners never get an empty list.
    if (!equipment.empty()) ReplyEvents::Instance().EquipmentLooted.Emit(equipment);
}

void OnHunter(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) {
        Log::Info("The server has counted the kills");
        ApplyLoot(reply);
        // There may be no battle by the time the reply comes. If there is one, it collects its
        // drops only after the loot has been applied.
        if (auto* battle = InGameController::GetInGameController()) battle->CollectDrops();
    }
    callback(reply);
}

void OnUpdateHunterStage(const Reply& reply, const ReplyCallback& callback) {
    if (Accepted(reply)) {
        // Chapter and stage are both read before either is written. A reply that lacks the stage
        // thus cannot leave a new chapter beside the old stage.
        const int chapter = reply.Int("Chapter");
        const int stage = reply.Int("Stage");
        UserData<PlayerProgress>().SetUserSelectChapter(chapter);
        UserData<PlayerProgress>().SetUserSelectStage(stage);
    }
    callback(reply);
}

}  // namespace

void BattleRequests::SendHunter(int killCount, Callback callback) {
    // With no kills nothing is sent and the callback is not called, so a caller must not wait for
    // it.
    if (killCount == 0) return;
    PlayerProgress& progress = UserData<PlayerProgress>();
    RunningBattle& running = UserData<RunningBattle>();
    running.DebugDeathCount.Set(killCount);
    // The kills are reported for the chapter and stage of the battle as stored when this is sent,
    // not for a choice passed in by the caller.
    Post(Api::Named("Hunter"), {progress.BattleChapter.Get(), progress.BattleStage.Get(), killCount}, OnHunter,
         callback);
}

void BattleRequests::SendUpdateHunterStage(int chapter, int stage, Callback callback) {
    Post(Api::Named("UpdateHunterStage"), {chapter, stage}, OnUpdateHunterStage, callback);
}
