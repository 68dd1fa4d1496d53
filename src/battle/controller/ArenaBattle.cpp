// One arena fight, from its set-up to the way back to the stages.

#include "battle/controller/CameraController.h"
#include "battle/controller/ControllerShared.h"
#include "battle/controller/RankingReward.h"
#include "battle/formulas/BattleRelated.h"
#include "battle/units/ArenaCharacter.h"
#include "battle/units/ArenaLinkCharacter.h"
#include "battle/units/MainCharacter.h"
#include "engine/core/Saturate.h"
#include "framework/LocalizeExtention.h"
#include "framework/screens/UIHelper.h"
#include "player/store/PlayerArena.h"
#include "player/store/RunningBattle.h"
#include "screens/features/arena/PopupPVPResult.h"
#include "server/ReplyCallback.h"
#include "server/endpoints/Handlers.h"
#include "server/requests/ArenaRequests.h"

using namespace Config;
using namespace ControllerShared;

namespace {

constexpr float kFighterOffset = 100;

const char* SideName(TYPE_UNIT side) {
    return side == TYPE_UNIT::ALLY ? "ALLY" : "ENEMY";
}

UserArenaData& SnapshotOf(TYPE_UNIT side) {
    return side == TYPE_UNIT::ALLY ? UserData<PlayerArena>().AllyArenaData : UserData<PlayerArena>().EnemyArenaData;
}

/// The fighter that strikes more often also waits less between its link bursts. A tie goes to the player.
void ShareLinkIntervals(const ArenaCharacter& ally, const ArenaCharacter& enemy) {
    // AtkSpeed acts as the time between strikes, so the lower value is the faster one.
    const bool allyIsFaster = ally.CharacterMasterData.AtkSpeed <= enemy.CharacterMasterData.AtkSpeed;
    const float slow = BattleRelated::BattleArenaRoofLink();
    // With a BattleArenaRoofLink of 10 and a BattleArenaRoofFirstLink of 3, the faster fighter
    // waits 7 seconds and the other 10.
    const float fast = slow - BattleRelated::BattleArenaRoofFirstLink();
    UserData<PlayerArena>().AllyArenaData.NextLinkIntervalSec = allyIsFaster ? fast : slow;
    UserData<PlayerArena>().EnemyArenaData.NextLinkIntervalSec = allyIsFaster ? slow : fast;
}

/// Halves go to the even second.
int SecondsFought() {
    // The timer runs down, so the time fought is the limit less what is left: 60 with 37.5 left
    // gives 22.5, reported as 22.
    const float seconds =
        static_cast<float>(BattleRelated::BattleArenaTime()) - UserData<RunningBattle>().BattleTimer.Get();
    return std::max(ONE, Saturate<int>(std::nearbyint(seconds)));
}

}  // namespace

void InGameController::ArenaStart() {
    StartSideBattle(TYPE_BATTLE::ARENA);
    ReportKillsThen([this] { SettingArenaBattle(); });
}

void InGameController::SettingArenaBattle() {
    RunTransition(&InGameController::SetUpArena, &InGameController::EnterArena);
}

// ResetHero also aims the camera at the hero. That holds only while the screen is covered, since
// EnterArena turns it to the fighters.
void InGameController::SetUpArena() {
    const BattleData data = GetBattleData();
    ResetField(data);
    MainCharacter->SetPosition({});
    ResetHero(data);
    // Dead, the hero neither acts nor is a target while its copy fights.
    MainCharacter->AnimationState(TYPE_STATE::DEATH);
    CreateArenaCharacter();
}

void InGameController::CreateArenaCharacter() {
    // Comes first, because the steps below read the arena data and ShareLinkIntervals writes the
    // intervals into it.
    UserData<PlayerArena>().TakeAllyArenaSnapshot();
    PlaceFighter(AllyArenaCharacter, TYPE_UNIT::ALLY);
    PlaceFighter(EnemyArenaCharacter, TYPE_UNIT::ENEMY);
    // Compares the stats of both fighters, so both must have been placed.
    ShareLinkIntervals(*AllyArenaCharacter, *EnemyArenaCharacter);
    for (ArenaCharacter* fighter : {AllyArenaCharacter, EnemyArenaCharacter}) {
        for (int slot = 0; slot < PlayerBuild::kLinkSlotCount; ++slot) AddArenaLinkCharacter(*fighter, slot);
    }
}

// The pointer is taken by reference: the unit made for the first fight stays in the controller's
// member, and later fights reset it instead of making another.
void InGameController::PlaceFighter(ArenaCharacter*& fighter, TYPE_UNIT side) {
    if (fighter) {
        fighter->ResetArenaCharacter(SnapshotOf(side));
    } else {
        fighter = &NewUnit<ArenaCharacter>(fmt::format("ARENA_MAIN_{}_{}", SideName(side), MAIN_CHARACTER_IDX), {});
        fighter->Create(side, SnapshotOf(side));
    }
    const bool isAlly = side == TYPE_UNIT::ALLY;
    fighter->SetPosition({isAlly ? -kFighterOffset : kFighterOffset, 0});
    // RestArenaUnits takes the fighters off these lists after a fight, so each new fight has to
    // enter them again.
    AddOnce(isAlly ? AllyList : EnemyList, fighter);
}

// Fills one link slot of a fighter from its side's snapshot, with a unit from the pool where there
// is one.
void InGameController::AddArenaLinkCharacter(ArenaCharacter& fighter, int slot) {
    UserArenaData& snapshot = SnapshotOf(fighter.TypeUnit);
    const int card = snapshot.LinkSlot.at(slot);
    // Card 0 marks an empty slot. The fighter's entry then stays as RestArenaUnits left it, null.
    if (card == 0) return;

    // A new unit passes through the pool as well, so that the lines below need not tell the two
    // cases apart.
    if (PoolArenaLinkList.empty()) PoolArenaLinkList.push_back(&NewUnit<ArenaLinkCharacter>("", {}));
    ArenaLinkCharacter& link = *PoolArenaLinkList.front();
    // Without this the next slot would be given the same unit.
    std::erase(PoolArenaLinkList, &link);
    link.SetActive(true);
    // SkillLinkSlot counts from one and CreateLink from zero, so 3 is passed as 2. The card in the
    // slot must be among the snapshot's cards, as the result is used directly.
    link.CreateLink(card, snapshot.GetUserCard(card)->SkillLinkSlot - ONE, fighter.TypeUnit, TYPE_CHARACTER_PART::LINK,
                    TYPE_CHARACTER::NORMAL);
    link.GetNode().SetName(fmt::format("ARENA_LINK_{}_{}", SideName(fighter.TypeUnit), card));
    link.SetPosition(MainCharacter->Position());
    // RestArenaUnits finds the links through this list when it returns them to the pool.
    fighter.ListLinkCharacter.at(slot) = &link;
}

void InGameController::EnterArena() {
    for (ArenaCharacter* fighter : {AllyArenaCharacter, EnemyArenaCharacter}) {
        fighter->ResetCharacter();
        fighter->ShowAnimation();
        fighter->ShowCharacter();
        fighter->SetActive(true);
    }
    // The fighters are visible by now but the battle is still paused; CallBackStageAction releases
    // it.
    StageAction();
    // Both fighters stay in view, whichever way the fight drifts, and the countdown stands between them.
    PlayCamera->SetObjCameraTarget(AllyArenaCharacter->GetNode());
    PlayCamera->AddObjCameraTarget(EnemyArenaCharacter->GetNode());
    PlayCamera->CameraZoom(CameraController::ZOOM::OUT);
    IsSettingPause = false;
}

void InGameController::ArenaClear(bool isWin) {
    // The type is tested first, so that a call during another battle does not use up that battle's
    // Decide. Decide itself lets one outcome through, so a second death or a timeout in the same
    // fight changes nothing.
    if (UserData<RunningBattle>().TypeBattle != TYPE_BATTLE::ARENA || !Decide()) return;
    for (ArenaCharacter* fighter : {AllyArenaCharacter, EnemyArenaCharacter}) {
        fighter->LinkStop();
        fighter->AnimationState(TYPE_STATE::IDLE);
    }
    const auto showResult = [this, isWin](const Reply& reply) { ShowArenaResult(isWin, reply); };
    // Decide has just renewed pending_, so this wait belongs to the new one and lasts until the
    // next Suspend. The last argument goes back to the stages without a result popup.
    Server<ArenaRequests>().SendUpdateArena(isWin, SecondsFought(),
                                            ReplyCallback::Waiting(pending_, showResult, [this] { EndArena(); }));
}

void InGameController::ShowArenaResult(bool isWin, const Reply& reply) {
    // The reply is captured by value, because the popup closes long after this call has returned
    // and the reference has gone.
    const Action onClose = WhileAlive(pending_, [this, reply] { ShowTierUp(reply); });
    const auto show = [isWin, reply](PopupPVPResult& popup) { popup.Show(isWin, reply); };
    UIHelper::OpenUI<PopupPVPResult>(show, onClose);
}

void InGameController::ShowTierUp(const Reply& reply) {
    constexpr char kRewards[] = "TierUpRewardList";
    const auto items = reply.Has(kRewards) ? Handlers::ReadItems(reply, kRewards) : std::vector<ItemInfo>{};
    // A missing list and an empty one are treated alike: no reward popup, and straight back to the
    // stages.
    if (items.empty()) return EndArena();
    RankingReward::ForTierUp(items).Open(WhileAlive(pending_, [this] { EndArena(); }));
}

// Takes both fighters and their links off the field and returns the links to the pool. ClearField
// calls this as well, possibly before any arena fight, so the fighters may still be null.
void InGameController::RestArenaUnits() {
    for (ArenaCharacter* fighter : {AllyArenaCharacter, EnemyArenaCharacter}) {
        if (!fighter) continue;
        fighter->LinkStop();
        PutToRest(*fighter);
        for (auto& slot : fighter->ListLinkCharacter) {
            // The slot is emptied as the link is taken. A later fight that leaves this slot
            // without a card then finds null, and not a link that the pool may have lent to the
            // other side.
            const auto link = std::exchange(slot, nullptr);
            if (!link) continue;
            PutToRest(*link);
            AddOnce(PoolArenaLinkList, &*link);
        }
    }
    std::erase(AllyList, AllyArenaCharacter);
    std::erase(EnemyList, EnemyArenaCharacter);
}

void InGameController::EndArena() {
    RestArenaUnits();
    DeathList.clear();
    DeathBonusList.clear();
    GoToCurrentStageFromArena();
}

// Does what CurrentStage does, with OnArenaLeft in between: its listeners find the battle type
// already back at NORMAL, before the transition to the stage begins.
void InGameController::GoToCurrentStageFromArena() {
    Suspend();
    SettingBattleType(TYPE_BATTLE::NORMAL);
    OnArenaLeft.Emit();
    SettingBattle();
}
