/*
 * Holds the rules shared by the screens that lead into a dungeon. Price and NextEntryOf work out
 * what an entry costs from the Define table and the player's stores. Check refuses or clears the
 * way, WatchAd earns an entry, and Start writes the run into RunningBattle before it tells the
 * battle controller to begin. Refusals show a toast at the point where they are found, so callers
 * just stop on false.
 */
#include "screens/features/dungeon/DungeonEntry.h"

#include "app/services/PluginSystem.h"
#include "battle/controller/InGameController.h"
#include "battle/units/MainCharacter.h"
#include "engine/core/Format.h"
#include "framework/LocalizeExtention.h"
#include "framework/analytics/ZunAnalyticsProp.h"
#include "framework/screens/UIHelper.h"
#include "player/rules/DungeonHelper.h"
#include "player/store/PlayerDungeons.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerShop.h"
#include "player/store/RunningBattle.h"
#include "screens/features/dungeon/PopupDungeonClear.h"
#include "screens/features/dungeon/PopupDungeonFloors.h"
#include "screens/main/pages/HUDBottom.h"
#include "tables/rows/Define.h"

using namespace Config;
using Zun::Define;

namespace DungeonEntry {
namespace {

std::string EntryCaption(int used, int allowed) {
    return Format(Zun::GetString("common_dungeon_goods_free_enter"), used, allowed);
}

void LogAd(TYPE_DUNGEON type) {
    using ZunAnalyticsProp::TYPE_AD;
    // Only the gold and experience dungeons have ad entries, so whatever is not gold is logged as
    // experience.
    const TYPE_AD placement = type == TYPE_DUNGEON::GOLD ? TYPE_AD::DUNGEON_GOLD : TYPE_AD::DUNGEON_EXP;
    ZunAnalyticsProp::LogEventWithParameter(
        ZunAnalyticsProp::LogType::AD, "reward",
        {{"idx", ZunAnalyticsProp::ADType(placement)}, {"skip", UserData<PlayerShop>().IsADSkip ? "Y" : "N"}});
}

}  // namespace

bool IsGoodsDungeon(TYPE_DUNGEON type) {
    return type == TYPE_DUNGEON::GOLD || type == TYPE_DUNGEON::EXP;
}

// One counter covers both kinds of daily entry, so the ad entries are counted from where the free
// ones end. With 2 free and 3 ad entries, used = 1 gives a free entry captioned 1 of 2, used = 3
// gives an ad entry captioned 1 of 3, and used = 5 falls through to the default, TICKET with no
// caption.
NextGoodsEntry NextEntryOf(TYPE_DUNGEON type) {
    const int used = UserData<PlayerDungeons>().GetUserDungeon(type)->EnterCount;
    const int free = Define::Int("g_e_dungeon_free_entrance_count");
    const int byAd = Define::Int("g_e_dungeon_ad_entrance_count");
    if (used < free) return {BTN_TYPE::FREE, EntryCaption(used, free)};
    if (used - free < byAd) return {BTN_TYPE::AD, EntryCaption(used - free, byAd)};
    return {};
}

// Starts out as one equipment ticket, which also holds for defense; the gold and experience
// dungeons replace type, index and count together.
Price::Price(TYPE_DUNGEON type) : item{TYPE_ITEM::ITEM, Define::Int("equip_dungeon_ticket"), 1} {
    if (IsGoodsDungeon(type)) {
        item = {static_cast<TYPE_ITEM>(Define::Int("g_e_dungeon_add_entrance_material_type")),
                Define::Int("g_e_dungeon_add_entrance_material_idx"),
                Define::Count("g_e_dungeon_add_entrance_material_count")};
    }
    // Read last, so that it counts the item finally chosen. It is a snapshot, so build a new Price
    // after the player's goods change.
    owned = UserData<PlayerGoods>().GetItemCount(item.Type, item.Index);
}

bool IsAllowed() {
    if (UserData<RunningBattle>().TypeBattle != TYPE_BATTLE::NORMAL) return true;
    // Must come before the health check: it also makes sure that there is a hero to ask.
    if (!IsStageRunning()) return false;
    if (InGameController::Hero()->HpPercent() >= Define::Float("dungeon_enter_condition")) return true;
    UIHelper::ToastKey("common_dungeon_enter_condition");
    return false;
}

bool IsStageRunning() {
    const MainCharacter* hero = InGameController::Hero();
    // The null test comes first because Hero() can return none. A paused battle counts as not
    // running.
    if (hero && !hero->IsDead() && !InGameController::Instance().IsPause) return true;
    UIHelper::ToastKey("common_stage_move");
    return false;
}

void CloseMenus() {
    auto* menu = UIHelper::GetUI<HUDBottom>();
    if (UserData<RunningBattle>().TypeBattle == TYPE_BATTLE::NORMAL) {
        // GetUI may find no such screen, so each result is tested before use.
        if (auto* floors = UIHelper::GetUI<PopupDungeonFloors>()) floors->Hide();
        if (menu) menu->ShowHUDBottomPage(HUDBottom::TYPE_BOTTOM::BATTLE, false);
    } else if (UserData<RunningBattle>().TypeBattle == TYPE_BATTLE::DUNGEON) {
        // Hiding the result also queues its pending confirm callback for the next frame, after a
        // battle started in this one.
        if (auto* result = UIHelper::GetUI<PopupDungeonClear>(); result && result->IsShown()) result->Hide();
        if (menu && menu->ActiveSelf()) menu->ClosePageAll();
    }
}

bool Check() {
    if (!IsAllowed()) return false;
    CloseMenus();
    return true;
}

bool CheckSeason(TYPE_DUNGEON type, int seasonIdx) {
    // A kind without seasons stops at the first test, so the season check and its toast are never
    // reached for it.
    return !UserData<PlayerDungeons>().GetUserDungeonInfo(type)->IsSeasonDungeon() ||
           GorvaneHelpers::DungeonHelper::IsDungeonSeasonValidate(type, seasonIdx);
}

void WatchAd(Owner owner, TYPE_DUNGEON type, Action onRewarded) {
    const auto onAnswer = [type, onRewarded = std::move(onRewarded)](bool rewarded) {
        if (!rewarded) return UIHelper::ToastKey("common_ad_none");
        LogAd(type);
        onRewarded();
    };
    // The answer can come long after the call, so it is bound to the owner's life; onRewarded may
    // then use the owner's members.
    GameRoot::Instance().PluginSystem().ADProp.ShowRewardAD(WhileAlive(std::move(owner), onAnswer));
}

void Start(const DungeonBattleData& run) {
    // The run has to be stored before DungeonStart. Skip is always false here, as this path is for
    // runs that are played.
    UserData<RunningBattle>().DungeonBattleData.SetDungeonBattleData(
        run.TypeDungeon, run.DungeonFloor, run.DungeonStage, run.DungeonPlayTicket, /*skip=*/false, run.DungeonAD,
        run.DungeonSeasonIdx);
    InGameController::Instance().DungeonStart();
}

}  // namespace DungeonEntry
