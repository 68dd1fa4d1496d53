// From one stage of the endless battle to another.

#include "battle/controller/ControllerShared.h"
#include "battle/controller/WayPoint.h"
#include "battle/units/MainCharacter.h"
#include "engine/reactive/Timer.h"
#include "framework/LocalizeExtention.h"
#include "framework/sound/SoundPlayer.h"
#include "player/store/DeviceRecords.h"
#include "player/store/PlayerProgress.h"
#include "player/store/RunningBattle.h"
#include "tables/rows/StageTables.h"

using namespace Config;
using namespace ControllerShared;

namespace {

constexpr double kSecondsAfterClear = 1.5;
constexpr double kSecondsAfterDefeat = 2.5;

/// The chapter and stage that follow the current ones, whether they exist or not.
Zun::PairKey FollowingStage() {
    // Looks for a row of the same chapter at or beyond the next stage, and otherwise moves to
    // stage 1 of the next chapter. If chapter 2 has 10 stages, stage 9 leads to 2-10 and stage 10
    // to 3-1.
    const int chapter = UserData<PlayerProgress>().BattleChapter.Get();
    const int next = UserData<PlayerProgress>().BattleStage.Get() + 1;
    for (const auto& [rowChapter, rowStage] : Zun::GetTable<Zun::BattleStage>().KeyList()) {
        if (rowChapter == chapter && rowStage >= next) return {chapter, next};
    }
    return {chapter + 1, 1};
}

void AdvanceStage() {
    PlayerProgress& user = UserData<PlayerProgress>();
    const auto [chapter, stage] = FollowingStage();
    const bool isNewChapter = chapter != user.BattleChapter.Get();
    // Worked out before SetUserChapter, so that the comparison uses the highest chapter as it was
    // before this step. Replaying an older chapter therefore does not force the stage.
    const bool isFurthest = isNewChapter && user.UserHighestChapter < chapter;
    if (isNewChapter) user.SetUserChapter(chapter);
    user.SetUserStage(stage, /*isForce=*/isFurthest);
}

// Nothing follows the last stage, so the player goes to the one before it with repeat switched on:
// a table ending at 30-10 leads to 30-9.
void RepeatStageBefore(Zun::PairKey last) {
    UIHelper::Alert(Zun::GetString("common_guide"), Zun::GetString("str_last_stage_clear"));
    UserData<PlayerProgress>().SetUserChapter(last.first);
    UserData<PlayerProgress>().SetUserStage(last.second - 1, /*isForce=*/false);
    UserData<DeviceRecords>().SettingBattleRepeat(true);
}

}  // namespace

void InGameController::MoveNextStage() {
    // The checks run in order, so Decide() is not reached in a side battle or while the portal is
    // still shown.
    if (UserData<RunningBattle>().TypeBattle != TYPE_BATTLE::NORMAL || ObjWayPoint->IsShow() || !Decide()) return;
    // NextStage takes this flag back, and does nothing when it is no longer set.
    leavingStage_ = true;
    ObjWayPoint->ShowWayPoint();
    Zun::PlaySound(kPortalSound);
    ReportKillsThen([this] { MainCharacter->MoveWayPoint(ObjWayPoint->GetNode()); });
}

void InGameController::NextStage() {
    // Another battle may have been started during the walk.
    if (!std::exchange(leavingStage_, false)) return;
    ObjWayPoint->HideWayPoint();

    const Zun::PairKey last = Zun::GetTable<Zun::BattleStage>().KeyList().back();
    // One smaller part is enough to go on. If the table ends at 30-10, then 29-10 advances by its
    // chapter and 30-9 by its stage, while 30-10 itself repeats. This needs the key list to end
    // with the final stage.
    if (UserData<PlayerProgress>().BattleChapter.Get() < last.first ||
        UserData<PlayerProgress>().BattleStage.Get() < last.second) {
        AdvanceStage();
    } else {
        RepeatStageBefore(last);
    }
    SettingBattleType(TYPE_BATTLE::NORMAL);
    // The battle type is already set during this pause; the battle itself is set up when it ends.
    Timer::After(pending_, kSecondsAfterClear, [this] { SettingBattle(); });
}

// Steps back after a defeat and turns repeat on, so the player does not run straight into the same
// stage again.
void InGameController::PrevStage() {
    DeviceRecords& device = UserData<DeviceRecords>();
    PlayerProgress& progress = UserData<PlayerProgress>();
    device.SettingBattleRepeat(true);
    Suspend();
    SendHunter(/*send=*/true);
    // Never crosses into the previous chapter: stage 5 goes back to 4, but stage 1 stays at 1.
    progress.SetUserStage(std::max(progress.BattleStage.Get() - 1, 1), /*isForce=*/false);
    SettingBattleType(TYPE_BATTLE::NORMAL);
    Timer::After(pending_, kSecondsAfterDefeat, [this] { SettingBattle(); });
}

void InGameController::SelectStageStart() {
    Suspend();
    MainCharacter->LinkStop();
    SettingBattleType(TYPE_BATTLE::NORMAL);
    // The chosen stage is set up in the callback, after the kills of the one being left have been
    // handed over.
    ReportKillsThen([this] { SettingBattle(); });
}

Zun::BattleStageData InGameController::GetNextStageData() const {
    return Zun::GetTable<Zun::BattleStage>().GetData(FollowingStage());
}

// A following stage that does not exist shows as a row with chapter and stage both 0, which makes
// the result false. The caller's data is overwritten either way.
bool InGameController::TryGetNextStageData(Zun::BattleStageData& data) const {
    data = GetNextStageData();
    return data.chapter != 0 || data.stage != 0;
}
