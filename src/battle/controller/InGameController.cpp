// The scene, the choice of battle and the heroes.

#include "battle/controller/InGameController.h"

#include "battle/controller/CameraController.h"
#include "battle/controller/ControllerShared.h"
#include "battle/formulas/BattleRelated.h"
#include "battle/units/LinkCharacter.h"
#include "battle/units/MainCharacter.h"
#include "engine/host/Application.h"
#include "engine/ui/Layouts.h"
#include "framework/screens/ClearPlace.h"
#include "player/UserDataPart.h"
#include "player/records/PlayerBuild.h"
#include "player/store/PlayerLinks.h"
#include "player/store/PlayerProgress.h"
#include "player/store/RunningBattle.h"
#include "server/WebSyncManager.h"
#include "tables/rows/StageTables.h"

using namespace Config;
using namespace ControllerShared;

REGISTER_COMPONENT(InGameController);

namespace {

constexpr int kArenaMap = 20005;
constexpr char kArenaMusic[] = "bgm_boss";

// The application events can arrive before the game root has been initialised, and such an event
// flushes nothing.
void FlushOnceStarted() {
    if (GameRoot::Instance().IsInit) WebSyncManager::Instance().FlushALL();
}

// The parameters are taken by value so that the coroutine keeps its own copies while it is
// suspended. The owner is checked after the wait, since it may have died meanwhile; the action is
// then dropped.
Routine RunAfter(Routine wait, Owner owner, Action action) {
    co_await std::move(wait);
    if (owner.IsAlive()) action();
}

}  // namespace

InGameController& InGameController::CreateIn(Node& parent) {
    return Layouts::Load<InGameController>("BattleScene", parent);
}

InGameController& InGameController::Instance() {
    if (!_instance) Fail("The scene has no battle");
    return *_instance;
}

InGameController::~InGameController() {
    // A newer scene may already have registered itself by the time this one is destroyed, so the
    // pointer is cleared only if it still names this object.
    if (_instance == this) _instance = nullptr;
}

void InGameController::OnCreate() {
    _instance = this;
    Application& app = Application::Current();
    app.OnPause.Subscribe(this, FlushOnceStarted);
    app.OnFocus.Subscribe(this, FlushOnceStarted);
    app.OnQuit.Subscribe(this, FlushOnceStarted);
}

// Nothing is cached: each call reads the stored mode and progress afresh, so the result changes as
// soon as the stage, the tier or the trial phase does.
BattleData InGameController::GetBattleData() const {
    const PlayerBuild& build = UserData<PlayerBuild>();
    const PlayerProgress& progress = UserData<PlayerProgress>();
    const RunningBattle& running = UserData<RunningBattle>();
    const DungeonBattleData& run = running.DungeonBattleData;
    BattleData data;
    switch (running.TypeBattle) {
        case TYPE_BATTLE::NORMAL:
            data.SetInfo(
                Zun::GetTable<Zun::BattleStage>().GetData({progress.BattleChapter.Get(), progress.BattleStage.Get()}));
            break;
        case TYPE_BATTLE::DUNGEON:
            data.SetInfo(Zun::GetTable<Zun::Dungeon>().GetData({run.DungeonFloor, run.DungeonStage}));
            break;
        case TYPE_BATTLE::ADVANCEMENT:
            // A trial is filed under the tier it leads to, one above the tier held. At tier 2 in
            // phase 1 the row is {3, 1}. `NextPhase` looks up its rows with the same key.
            data.SetInfo(Zun::GetTable<Zun::Advancement>().GetData(
                {ToInt(build.AdvancementTier) + 1, running.AdvancementPhase}));
            break;
        case TYPE_BATTLE::ARENA:
            // The arena takes nothing from the tables here. These four fields are filled in by
            // hand and the others keep the defaults of `BattleData`.
            data.Rid = kArenaMap;
            data.BgmRes = kArenaMusic;
            data.ClearCnt = 1;
            data.PlayTime = BattleRelated::BattleArenaTime();
            break;
        case TYPE_BATTLE::NONE: break;
    }
    return data;
}

void InGameController::CreateCharacter() {
    // The template is loaded once. Later calls go straight on to the hero.
    if (CharacterObj) return CreateMainCharacter();
    // The load finishes later, so the hero is created from its callback. A failed load leaves
    // `CharacterObj` null, and the next call tries again.
    Layouts::LoadAsync(Session(), "Character", GetNode(), [this](Node* loaded) {
        if (!loaded) return;
        // The template is switched off before it is stored, so that it never stands on the field
        // as a unit itself.
        loaded->SetActive(false);
        CharacterObj = loaded;
        CreateMainCharacter();
    });
}

void InGameController::CreateMainCharacter() {
    // The unit is made and listed only once, which keeps `AllyList` free of duplicates; `Create`
    // below runs on every call and sets the same unit up again.
    if (!MainCharacter) {
        MainCharacter = &NewUnit<::MainCharacter>(fmt::format("MAIN_{}", MAIN_CHARACTER_IDX), {});
        // The guide's speech and the toasts keep clear of the hero, its bars and the blows it takes.
        MainCharacter->GetNode().AddComponent<WatchedOnTheField>();
        AllyList.push_back(MainCharacter);
    }
    // The stage starts from the callback given to `Create`. It is bound to `pending_`, so it is
    // dropped if the battle's pending steps are cancelled first.
    MainCharacter->Create(MAIN_CHARACTER_IDX, TYPE_UNIT::ALLY, TYPE_CHARACTER_PART::MAIN, TYPE_CHARACTER::NORMAL,
                          WhileAlive(pending_, [this] { CurrentStage(); }));
    MainCharacter->HideCharacter();
    PlayCamera->SetObjCameraTarget(MainCharacter->GetNode());
    // The link heroes come last because `AddLinkCharacter` needs the main hero and places each
    // link at its position.
    for (int slot = 0; slot < PlayerBuild::kLinkSlotCount; ++slot) AddLinkCharacter(slot);
}

void InGameController::AddLinkCharacter(int slot) {
    const int card = UserData<PlayerLinks>().LinkSlot.at(slot).Get();
    if (!MainCharacter || card == 0) return;
    // The former link must go first. Overwriting its entry in the list would leave its node on the
    // field and its buffs in force.
    RemoveLinkCharacter(slot);
    auto& link = NewUnit<LinkCharacter>(fmt::format("LINK_{}", card), MainCharacter->Position());
    // `SkillLinkSlot` counts from one and `CreateLink` is given an index from zero, so a stored 1
    // is passed as 0. The card must be one the player holds, since the lookup is dereferenced
    // directly.
    link.CreateLink(card, UserData<PlayerBuild>().GetUserCard(card)->SkillLinkSlot - 1, TYPE_UNIT::ALLY,
                    TYPE_CHARACTER_PART::LINK, TYPE_CHARACTER::NORMAL);
    MainCharacter->ListLinkCharacter.at(slot) = &link;
}

void InGameController::RemoveLinkCharacter(int slot) {
    if (!MainCharacter || !MainCharacter->ListLinkCharacter.at(slot)) return;
    // A link state under way is stopped while the slot still holds its hero.
    if (MainCharacter->IsLinkState) MainCharacter->LinkStop();
    // The slot is emptied before the link is taken apart, so code that walks the list during the
    // next two calls no longer meets it. The buffs are withdrawn while the unit still exists.
    const Handle<LinkCharacter> link = std::exchange(MainCharacter->ListLinkCharacter[slot], nullptr);
    link->SettingBuff(/*isMount=*/false);
    link->GetNode().Destroy();
}

Routine InGameController::IsPauseRoutine() {
    co_await Wait::Until([this] { return !IsPause; });
}

// The routine belongs to the session and not to `pending_`, so it outlives the battle that asked
// for it. `StageFailure` relies on this to show its guide in the battle that follows.
void InGameController::WhenRunning(Owner owner, Action action) {
    Routine::Start(Session(), RunAfter(IsPauseRoutine(), std::move(owner), std::move(action)));
}

void InGameController::SetPageOpen(bool isOpen) {
    PlayCamera->SetPageOpen(isOpen);
}

void InGameController::DoCameraShake() {
    PlayCamera->Shake();
}

void InGameController::DoCameraShakeIfAlly(TYPE_UNIT typeUnit) {
    if (typeUnit == TYPE_UNIT::ALLY) DoCameraShake();
}
