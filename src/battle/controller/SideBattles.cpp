// Dungeon runs and advancement trials.

#include "battle/controller/ControllerShared.h"
#include "battle/units/MainCharacter.h"
#include "player/UserDataPart.h"
#include "player/analytics/Milestones.h"
#include "player/records/PlayerBuild.h"
#include "player/store/PlayerGrowth.h"
#include "player/store/RunningBattle.h"
#include "screens/features/dungeon/PopupDungeonClear.h"
#include "server/requests/BattleRequests.h"
#include "server/requests/SkillRequests.h"

using namespace Config;
using namespace ControllerShared;

namespace {

// Both outcomes are logged. AdvancementClear calls this before it sends the clear, so the stored
// tier is still the old one and a success adds 1: from tier 2, a clear logs 3 and a failure logs
// 2.
void LogTrial(bool isClear) {
    const PlayerBuild& build = UserData<PlayerBuild>();
    const PlayerGrowth& growth = UserData<PlayerGrowth>();
    ZunAnalyticsProp::LogEventWithParameter(
        ZunAnalyticsProp::LogType::ADVANCE, "success",
        StageAndLevelParameters({{"clear", isClear},
                                 {"a_advance", ToInt(build.AdvancementTier) + (isClear ? 1 : 0)},
                                 {"combat_rating", growth.CombatPower.Get()}}));
}

}  // namespace

// Shared opening of dungeons and trials. The caller then reports the kills made so far and sets up
// the battle itself in the callback.
void InGameController::StartSideBattle(TYPE_BATTLE typeBattle) {
    if (!MainCharacter) Fail("A battle was started before the game had loaded");
    Suspend();
    IsSettingPause = true;
    MainCharacter->LinkStop();
    // Bonuses gathered in an earlier battle must not be sent with this one's result.
    DeathBonusList.clear();
    SettingBattleType(typeBattle);
}

// Returns true when the caller may go on to report the result. The type is compared first, so a
// call meant for another kind of battle returns before Decide() is reached.
bool InGameController::EndSideBattle(TYPE_BATTLE typeBattle) {
    if (UserData<RunningBattle>().TypeBattle != typeBattle || !Decide()) return false;
    MainCharacter->LinkStop();
    MainCharacter->AnimationState(TYPE_STATE::RUN);
    return true;
}

// Common way back to the stage, for dungeons as well as trials, whether won or lost.
void InGameController::CallBackDungeonClear() {
    DeathBonusList.clear();
    CurrentStage();
}

void InGameController::DungeonStart() {
    StartSideBattle(TYPE_BATTLE::DUNGEON);
    ReportKillsThen([this] { SettingSideBattle(); });
}

void InGameController::DungeonClear(bool isClear) {
    if (EndSideBattle(TYPE_BATTLE::DUNGEON)) SendDungeonClear(isClear);
}

void InGameController::SendDungeonClear(bool isClear) {
    // The kills are counted while the callback is being built, before ReportKillsThen runs, so the
    // result keeps its number even if reporting changes DeathList.
    ReportKillsThen([this, isClear, huntCount = static_cast<int>(DeathList.size())] {
        GameRoot::Instance().UISystem().GetUI<PopupDungeonClear>(
            [isClear](PopupDungeonClear& popup) { popup.SetIsClear(isClear); });
        SendDungeonResult(isClear, huntCount);
    });
}

void InGameController::SendDungeonResult(bool isClear, int huntCount) {
    const TYPE_DUNGEON kind = UserData<RunningBattle>().TypeDungeon;
    // Both requests below take this same callback, so either kind of dungeon leads back to the
    // stage through it.
    const auto backToStage = ReplyCallback::Finally(pending_, [this] { CallBackDungeonClear(); });
    // Gold and experience dungeons are settled by the number of kills and ignore isClear; the
    // others send the outcome, the bonuses and the remaining health.
    if (kind == TYPE_DUNGEON::GOLD || kind == TYPE_DUNGEON::EXP) {
        return Server<BattleRequests>().SendUpdateGoodsDungeon(
            kind, huntCount, UserData<RunningBattle>().DungeonBattleData.DungeonAD, backToStage);
    }
    // Stays 0 in dungeons that have nothing to defend.
    uint64_t remainingHp = 0;
    if (IsDefenseDungeon()) {
        remainingHp = DefenseObject()->CurrentHp;
        Log::Info("CurrentHP : {} / MAX HP : {}", remainingHp, DefenseObject()->Hp);
    }
    Server<BattleRequests>().SendUpdateDungeonStage(kind, isClear, DeathBonusList, remainingHp, backToStage);
}

void InGameController::AdvancementStart() {
    // Each trial starts from phase 1, whatever phase the previous one reached.
    UserData<RunningBattle>().AdvancementPhase = 1;
    StartSideBattle(TYPE_BATTLE::ADVANCEMENT);
    ReportKillsThen([this] { SettingSideBattle(); });
}

void InGameController::AdvancementClear(bool isClear) {
    if (!EndSideBattle(TYPE_BATTLE::ADVANCEMENT)) return;
    LogTrial(isClear);
    // A lost trial sends no clear request and goes straight back to the stage; a won one goes back
    // through the request's callback.
    ReportKillsThen([this, isClear] { isClear ? SendAdvancementClear() : CallBackDungeonClear(); });
}

void InGameController::SendAdvancementClear() {
    Server<SkillRequests>().SendUpdateAdvancementDungeon(
        ReplyCallback::Finally(pending_, [this] { CallBackDungeonClear(); }));
}
