// From the start of a battle to the banner that lets it run.

#include "battle/controller/CameraController.h"
#include "battle/controller/ControllerShared.h"
#include "battle/controller/WayPoint.h"
#include "battle/units/MainCharacter.h"
#include "engine/animation/Skeleton.h"
#include "framework/sound/SoundPlayer.h"
#include "player/store/RunningBattle.h"
#include "screens/main/effects/InGameUIController.h"
#include "screens/main/hud/HUDMain.h"
#include "tables/rows/HeroTables.h"

using namespace Config;
using namespace ControllerShared;

namespace {

constexpr Vec2 kDefenderPosition{-150, 0};
/// The arena is seen from afar, so its few units are drawn larger. The rules measure on the field and are not affected.
constexpr float kArenaScale = 2;

int BossElement(const BattleData& data) {
    // The table is asked only for a boss; other battles report element 0.
    return data.IsBoss() ? Zun::GetTable<Zun::Character>().GetData(data.BossIdx()).attr_type : 0;
}

}  // namespace

// Halts the battle and drops what still waits on it: renewing pending_ cuts off callbacks bound to
// the old one, such as a stage banner or an arena reply. Whatever should survive must be bound
// after this call.
void InGameController::Suspend() {
    IsPause = true;
    IsSettingPause = false;
    undecided_ = false;
    pending_.Renew();
    // The flag is cleared as it is read, so the way point is put away once, and only if the hero
    // was leaving a stage.
    if (std::exchange(leavingStage_, false)) {
        ObjWayPoint->HideWayPoint();
        MainCharacter->EndMoveWayPoint(/*hide=*/false);
    }
}

// True for the first outcome of a battle alone. CallBackStageAction opens the decision and the
// Suspend here closes it, so when a win and a loss fall together, the one that comes first counts.
bool InGameController::Decide() {
    if (!undecided_) return false;
    Suspend();
    return true;
}

void InGameController::CurrentStage() {
    Suspend();
    SettingBattleType(TYPE_BATTLE::NORMAL);
    SettingBattle();
}

void InGameController::SettingBattleType(TYPE_BATTLE typeBattle) {
    RunningBattle& user = UserData<RunningBattle>();
    // Stored before the data is read, so that what follows describes the coming battle and not the
    // last one.
    user.TypeBattle = typeBattle;
    const BattleData data = GetBattleData();
    user.TypeStage = data.IsBoss() ? TYPE_STAGE::BOSS : TYPE_STAGE::NORMAL;
    // DungeonIdx is a tier in a trial: without the test, a trial of tier 2 would pass for the
    // dungeon kind numbered 2.
    user.TypeDungeon =
        typeBattle == TYPE_BATTLE::DUNGEON ? static_cast<TYPE_DUNGEON>(data.DungeonIdx) : TYPE_DUNGEON::NONE;
    OnBattleTypeSet.Emit();
    if (auto* overlay = InGameUIController::GetInGameUIController()) {
        overlay->FullScreenMode(typeBattle == TYPE_BATTLE::ARENA);
    }
}

void InGameController::SettingBattle() {
    RunTransition(&InGameController::SetUpStage, &InGameController::EnterHero);
}

void InGameController::SettingSideBattle() {
    RunTransition(&InGameController::SetUpSideBattle, &InGameController::EnterSideBattle);
}

// Runs setUp behind the loading cover and finish after it. Both are bound to pending_, so a
// Suspend in between cancels them, and one inside setUp would cancel finish. Without an overlay
// both run at once, in the same order.
void InGameController::RunTransition(void (InGameController::*setUp)(), void (InGameController::*finish)()) {
    // The music is decoded while the battle is covered, and not in the frame that sets the stage up; so is the sound
    // of the portal, rather than in the frame of a stage's last kill.
    Zun::SoundPlayer::Instance().PrefetchBGM(GetBattleData().BgmRes);
    Zun::PrefetchSound(kPortalSound);
    OnTransitionBegun.Emit();
    const Action action = WhileAlive(pending_, [this, setUp] { (this->*setUp)(); });
    const Action endAction = WhileAlive(pending_, [this, finish] { (this->*finish)(); });
    if (auto* overlay = InGameUIController::GetInGameUIController()) {
        return overlay->BattleLoading(UserData<RunningBattle>().TypeBattle, action, endAction);
    }
    action();
    endAction();
}

void InGameController::CreateMap(const BattleData& data) {
    // A battle without a table row stays on the map that is there.
    if (data.Rid == 0) return;
    MapBg->SetData(fmt::format("map_{}_SkeletonData", data.Rid));
    if (MapBg->HasData()) MapBg->Play("idle", /*loop=*/true);
    // The bounds are unscaled: 1000 wide at a scale of 0.5 gives a map of 500, and a half of 250.
    MapSize = MapBg->Bounds().Size() * MapBg->GetNode().Scale();
    MapSizeHalf = MapSize / 2;
    MapBg->SetActive(true);
    PlayCamera->SetMapSize(MapSize);
}

void InGameController::ResetField(const BattleData& data) {
    RunningBattle& user = UserData<RunningBattle>();
    OnFieldReset.Emit(data);
    // A stage row has no PlayTime, so in a stage the timer is left alone rather than set to 0.
    if (user.TypeBattle != TYPE_BATTLE::NORMAL) user.BattleTimer.Set(static_cast<float>(data.PlayTime));
    user.UIBattleBarMax.Set(data.ClearCnt);
    user.UIBattleBarCurrent.Set(0);
    _huntCount = 0;

    CreateMap(data);
    // The field is shared by all battles, so the scale has to be put back to 1 after an arena
    // fight.
    PlayField->SetScale(user.TypeBattle == TYPE_BATTLE::ARENA ? kArenaScale : 1);
    Zun::SoundPlayer::Instance().PlayBGM(data.BgmRes);
    // Retires the defended object of the last battle, whatever comes next. SetUpSideBattle creates
    // it again afterwards, so it must not do so before this call.
    if (CharacterBase* object = DefenseObject()) PutToRest(*object);
    PoolAllEnemies();
}

void InGameController::ResetHero(const BattleData& data) {
    MainCharacter->ResetCharacter();
    MainCharacter->HideCharacter();
    MainCharacter->SyncData();
    // In the arena the links burst by NextLinkIntervalSec, so no kill count is set.
    if (UserData<RunningBattle>().TypeBattle != TYPE_BATTLE::ARENA) MainCharacter->SettingLinkCount(data.CountForLink);
    PlayCamera->CameraZoom(CameraController::ZOOM::ORIGIN);
    PlayCamera->SetObjCameraTarget(MainCharacter->GetNode());
    // Comes after the target is set, so that the camera already stands on the hero when the cover
    // lifts.
    PlayCamera->Snap();
}

void InGameController::SetUpStage() {
    const BattleData data = GetBattleData();
    ResetField(data);
    OnStageSetUp.Emit();
    ResetHero(data);
    // Must follow ResetField, whose PoolAllEnemies would sweep the new monsters away.
    CreateEnemyCharacter();
}

void InGameController::SetUpSideBattle() {
    const BattleData data = GetBattleData();
    ResetField(data);
    if (IsDefenseDungeon()) CreateDefenseObject();
    // Set before ResetHero, which snaps the camera to where the hero stands.
    MainCharacter->SetPosition(IsDefenseDungeon() ? kDefenderPosition : Vec2{});
    ResetHero(data);
    CreateEnemyCharacter();
}

void InGameController::EnterHero() {
    MainCharacter->ShowAnimation();
    MainCharacter->ShowCharacter();
    StageAction();
}

void InGameController::EnterSideBattle() {
    EnterHero();
    if (IsDefenseDungeon()) {
        // EnterHero leaves the hero as the camera's target; the object is added to it, and the
        // wide zoom makes room for both.
        PlayCamera->AddObjCameraTarget(DefenseObject()->GetNode());
        PlayCamera->CameraZoom(CameraController::ZOOM::OUT);
    }
    IsSettingPause = false;
}

// Shows the stage banner and leaves the battle paused until it calls back. The callback is bound
// to pending_, so a Suspend during the banner keeps the old battle from starting. Without a HUD
// the battle starts at once.
void InGameController::StageAction() {
    if (auto* overlay = InGameUIController::GetInGameUIController()) {
        overlay->CharacterHpEffect(false);
    }
    if (auto* hud = UIHelper::GetUI<HUDMain>()) {
        const BattleData data = GetBattleData();
        hud->ActionStage(WhileAlive(pending_, [this] { CallBackStageAction(); }));
        return hud->ShowBossAttribute(data.IsBoss(), BossElement(data));
    }
    CallBackStageAction();
}

// From here until the next Suspend the battle runs and Decide accepts an outcome.
void InGameController::CallBackStageAction() {
    IsPause = false;
    undecided_ = true;
}
