/*
 * Draws one stage's row from its BattleStage table entry and moves the battle to that stage when
 * the row's button is tapped. DrawInfo stores the chapter, the stage and the callback that
 * DrawProgress and OnClick read later, so it has to come first. A tap that passes two checks goes
 * through two requests in turn, the kill report and then the stage change; after the second reply
 * the battle restarts and the callback runs.
 */
#include "screens/features/stage/CellStageList.h"

#include "battle/controller/InGameController.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"
#include "framework/popups/LoadingHold.h"
#include "framework/screens/UIHelper.h"
#include "player/store/PlayerProgress.h"
#include "player/store/RunningBattle.h"
#include "screens/features/stage/MonsterElements.h"
#include "server/requests/BattleRequests.h"
#include "tables/rows/StageTables.h"

REGISTER_COMPONENT(CellStageList);

namespace {

std::string DropText(int type, int idx, float chance) {
    // The format keeps at most three decimals and drops trailing zeros, so a percentage of 12.5 is
    // not padded to 12.500.
    return Format(Zun::GetString("common_stage_move_desc5"),
                  UtilityUI::GetItemName(static_cast<Config::TYPE_ITEM>(type), idx),
                  Format("{0:0.###}", Zun::Utility::PercentValue(chance)));
}

}  // namespace

void CellStageList::OnCreate() {
    BtnSelectStage->OnClick(this, [this] { OnClick(); });
}

Button& CellStageList::GetButton() const {
    return *BtnSelectStage;
}

void CellStageList::DrawInfo(int chapter, int stage, Action callBack) {
    _chapter = chapter;
    _stage = stage;
    _callBack = std::move(callBack);

    const auto row = Zun::GetTable<Zun::BattleStage>().GetData({chapter, stage});
    TextStage->SetText(Format(Zun::GetString("common_stage_info"), chapter, stage));
    ImgBoss->SetActive(row.type == Config::ToInt(Config::TYPE_STAGE::BOSS));
    TextDropRate->SetText(DropText(row.d_type1, row.d_idx1, row.d_prob1));
    // A d_type2 of 0 means no second drop: the label is hidden, and no item name is looked up for
    // it.
    TextDropRateDice->SetActive(row.d_type2 != 0);
    if (row.d_type2 != 0) TextDropRateDice->SetText(DropText(row.d_type2, row.d_idx2, row.d_prob2));
    TextPower->SetText(Zun::Utility::NumberUnitAdd(row.power));
    ShowMonsterElements(ImgAttribute, row);
    DrawProgress();
}

void CellStageList::DrawProgress() {
    const PlayerProgress& player = UserData<PlayerProgress>();
    const std::pair place(_chapter, _stage);
    // Pairs compare by chapter first, and by stage only within the same chapter. With a highest
    // place of (3, 5), stage (2, 9) is open and (3, 6) is locked.
    const bool isLocked = place > std::pair(player.UserHighestChapter, player.UserHighestStage);
    BtnSelectStage->SetInteractable(!isLocked);
    ObjLock->SetActive(isLocked);
    ObjPlaying->SetActive(place == std::pair(player.BattleChapter.Get(), player.BattleStage.Get()));
}

void CellStageList::OnClick() {
    InGameController& battle = InGameController::Instance();
    if (battle.IsPause) return UIHelper::ToastKey("common_stage_move");
    if (UserData<RunningBattle>().TypeStage == Config::TYPE_STAGE::BOSS)
        return UIHelper::ToastKey("common_boss_stagestop");

    // A refusal restarts the battle too, at the stage that it was on.
    const auto restart = [this] {
        InGameController::Instance().SelectStageStart();
        if (_callBack) _callBack();
    };
    // The stage's kills are reported first, and the player waits for that too.
    battle.SendHunter(/*send=*/true, [this, restart, cover = LoadingHold::Cover()] {
        Server<BattleRequests>().SendUpdateHunterStage(_chapter, _stage, ReplyCallback::Waiting(this, restart));
        cover.Release();
    });
}
