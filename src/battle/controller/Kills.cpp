// What a death means in each mode, and the kill report.

#include "battle/controller/ControllerShared.h"
#include "battle/formulas/BattleRelated.h"
#include "battle/objects/DropItemObject.h"
#include "battle/units/MainCharacter.h"
#include "engine/core/Saturate.h"
#include "player/UserDataPart.h"
#include "player/buffs/ZunBuffSystem.h"
#include "player/records/PlayerBuild.h"
#include "player/store/DeviceRecords.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerProgress.h"
#include "player/store/PlayerQuests.h"
#include "player/store/RunningBattle.h"
#include "screens/features/dungeon/PopupDungeonClear.h"
#include "screens/main/effects/InGameUIController.h"
#include "server/WebSyncManager.h"
#include "server/requests/BattleRequests.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/StageTables.h"

using namespace Config;
using namespace ControllerShared;

namespace {

/// Kills are reported this many times in the course of a stage.
constexpr int kReportsPerStage = 4;

void OpenDeathGuide(bool isForceShow) {
    // The overlay can be absent, and then no guide is shown.
    if (auto* overlay = InGameUIController::GetInGameUIController()) {
        overlay->OpenDeathGuideUI(isForceShow);
    }
}

void OpenDeathGuideAfterDungeonResult() {
    GameRoot::Instance().UISystem().GetUI<PopupDungeonClear>([](PopupDungeonClear& popup) {
        // The guide waits until the result popup is hidden. `IsClear` is asked at that moment, not
        // when the handler is set, so a popup that then shows a cleared run brings up no guide.
        popup.OnUIHideAnother = WhileAlive(Session(), [&popup] {
            if (!popup.IsClear()) OpenDeathGuide(/*isForceShow=*/false);
        });
    });
}

// The buff is a fraction of the amount: 200 with a bonus of 0.5 gives 200 + 100 = 300. Both the
// product and the sum stop at the largest value instead of wrapping round.
uint64_t WithBuff(uint64_t amount, TYPE_BUFF buff) {
    const float bonus = GameRoot::Instance().BuffSystem().GetCollectBuffValue(buff);
    return SaturatingAdd(amount, Saturate<uint64_t>(static_cast<float>(amount) * bonus));
}

}  // namespace

void InGameController::DeathEnemy(Node& obj) {
    const TYPE_BATTLE mode = UserData<RunningBattle>().TypeBattle;
    if (mode == TYPE_BATTLE::NONE) return;
    // An arena death decides the fight at once and is neither counted nor reported as a kill.
    if (mode == TYPE_BATTLE::ARENA) return ArenaClear(/*isWin=*/true);

    // The kill is recorded before the checks below, so one that lands after the ending, or after
    // the hero's death, still counts for the quest and the report but moves the battle no further.
    RecordKill(obj);
    if (!undecided_ || MainCharacter->IsDead()) return;

    const BattleData data = GetBattleData();
    const int alive = static_cast<int>(EnemyList.size());
    const int missing =
        UserData<RunningBattle>().UIBattleBarMax.Get() - UserData<RunningBattle>().UIBattleBarCurrent.Get();
    // `missing` is the number of kills the bar still needs. With 17 of 20 it is 3: two living
    // enemies bring a new wave if `RegenCondition` is at least 2, while three are already enough
    // to fill the bar. The dead enemy has left `EnemyList` by now and is not counted as alive.
    if (alive < missing && alive <= data.RegenCondition) CreateEnemyCharacter();

    if (mode == TYPE_BATTLE::NORMAL) {
        AfterStageKill(data);
    } else if (mode == TYPE_BATTLE::ADVANCEMENT) {
        AfterTrialKill(data);
    } else if (IsBarFull()) {
        DungeonClear(/*isClear=*/true);
    }
}

void InGameController::RecordKill(const Node& obj) {
    PlayerQuests& quests = UserData<PlayerQuests>();
    RunningBattle& running = UserData<RunningBattle>();
    // The bar never falls here. When a full stage repeats, `_huntCount` starts again from 0, so
    // with the bar at 20 the next kill compares 20 with 1 and leaves it full.
    running.UIBattleBarCurrent.Set(std::max(running.UIBattleBarCurrent.Get(), ++_huntCount));
    quests.AddQuestCount(TYPE_QUEST::MONSTER_HUNT, 1, /*isSet=*/false);

    const auto dead = std::find_if(EnemyList.begin(), EnemyList.end(),
                                   [&](const CharacterBase* enemy) { return &enemy->GetNode() == &obj; });
    if (dead == EnemyList.end()) return;
    // The index is copied before the erase, which invalidates the iterator.
    const int idx = (*dead)->Idx;
    EnemyList.erase(dead);
    // A monster with a reward row is a bonus monster. It is counted by kind and stays out of
    // `DeathList`, so `SendHunter` does not include it.
    if (Zun::GetTable<Zun::CharacterReward>().Find(idx)) {
        ++DeathBonusList[idx];
    } else {
        DeathList.push_back(idx);
    }
}

bool InGameController::IsBarFull() const {
    return UserData<RunningBattle>().UIBattleBarCurrent.Get() >= UserData<RunningBattle>().UIBattleBarMax.Get();
}

void InGameController::AfterStageKill(const BattleData& data) {
    if (IsBarFull()) {
        if (!UserData<DeviceRecords>().PlayOptionData.OptionBattleRepeat.Get()) return MoveNextStage();
        // On repeat the bar stays full, so `DeathEnemy` finds nothing missing and calls no wave.
        // The next one comes from here, once the field is empty.
        if (EnemyList.empty()) {
            _huntCount = 0;
            CreateEnemyCharacter();
        }
        OnStageRepeated.Emit();
    }
    // A boss stage reports at every kill that gets here; other stages wait for a full batch.
    SendHunter(/*send=*/data.IsBoss());
}

void InGameController::AfterTrialKill(const BattleData& data) {
    // `NextPhase` overwrites `BattleTimer`, so it runs before the extra seconds are announced.
    if (IsBarFull()) NextPhase();
    if (data.PlusTime == 0) return;
    OnTimeAdded.Emit(data.PlusTime);
}

void InGameController::NextPhase() {
    PlayerBuild& build = UserData<PlayerBuild>();
    RunningBattle& running = UserData<RunningBattle>();
    // The phase is raised first and then looked up. A missing row means that the last phase is
    // done: after phase 3 of 3, the search for phase 4 finds nothing and the trial is cleared.
    const Zun::AdvancementData* phase =
        Zun::GetTable<Zun::Advancement>().Find({ToInt(build.AdvancementTier) + 1, ++running.AdvancementPhase});
    if (!phase) return AdvancementClear(/*isClear=*/true);

    // The next wave is placed while the battle is paused. `AdvancementPhase` is already raised, so
    // `GetBattleData` describes the new phase from here on.
    IsPause = true;
    MainCharacter->LinkStop();
    SettingBattleType(TYPE_BATTLE::ADVANCEMENT);
    running.BattleTimer.Set(static_cast<float>(phase->play_time));
    StageAction();
    CreateEnemyCharacter();
}

void InGameController::StageFailure() {
    if (!undecided_) return;
    switch (UserData<RunningBattle>().TypeBattle) {
        case TYPE_BATTLE::NORMAL:
            PrevStage();
            // The guide is queued after the ending, not before it: `WhenRunning` may act at once
            // in a battle that still runs.
            WhenRunning(this, [] { OpenDeathGuide(/*isForceShow=*/false); });
            break;
        case TYPE_BATTLE::DUNGEON:
            DungeonClear(/*isClear=*/false);
            OpenDeathGuideAfterDungeonResult();
            break;
        case TYPE_BATTLE::ADVANCEMENT:
            AdvancementClear(/*isClear=*/false);
            WhenRunning(this, [] { OpenDeathGuide(/*isForceShow=*/true); });
            break;
        case TYPE_BATTLE::ARENA: ArenaClear(/*isWin=*/false); break;
        case TYPE_BATTLE::NONE: break;
    }
}

void InGameController::SendHunter(bool send, Action action) {
    const int count = static_cast<int>(DeathList.size());
    // The division drops the remainder. A bar of 22 gives a batch of 5, and a bar below 4 gives 0,
    // so that every kill is due. The zero count is tested separately because an empty list would
    // pass this test too.
    const bool isDue = send || count >= UserData<RunningBattle>().UIBattleBarMax.Get() / kReportsPerStage;
    if (count == 0 || !isDue) {
        if (action) action();
        return;
    }
    // The list is emptied before the request goes out, so kills made while the reply is awaited
    // start a new batch and are not sent twice.
    DeathList.clear();
    // The reply is bound to the session, so the flush still happens if the battle has been
    // suspended meanwhile. `ReportKillsThen` binds only its own follow-up to `pending_`.
    Server<BattleRequests>().SendHunter(count, ReplyCallback::Finally(Session(), [action = std::move(action)] {
                                            WebSyncManager::Instance().FlushALL();
                                            if (action) action();
                                        }));
}

void InGameController::ReportKillsThen(Action next) {
    SendHunter(/*send=*/true, WhileAlive(pending_, std::move(next)));
}

void InGameController::CollectDrops() {
    // The list is swapped out before the walk, so a drop added meanwhile goes into the new list
    // and does not disturb the loop. A handle whose drop is already gone is skipped.
    for (const Handle<DropItemObject>& drop : std::exchange(PoolDropItemList, {})) {
        if (drop) drop->DropAction();
    }
}

void InGameController::OnHunter() {
    PlayerGoods& goods = UserData<PlayerGoods>();
    PlayerProgress& progress = UserData<PlayerProgress>();
    const int chapter = progress.BattleChapter.Get();
    const int stage = progress.BattleStage.Get();
    goods.EarnGoods(TYPE_GOODS::GOLD,
                    WithBuff(BattleRelated::BattleStageGoldDrop(chapter, stage), TYPE_BUFF::GOLD_ADD_PER_INCREMENT));
    goods.EarnGoods(TYPE_GOODS::EXP,
                    WithBuff(BattleRelated::BattleStageExpDrop(chapter, stage), TYPE_BUFF::EXP_ADD_PER_INCREMENT));
}
