#pragma once

#include <map>
#include <vector>

#include "battle/controller/BattleData.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/scene/Component.h"
#include "framework/config/BattleEnums.h"

class ArenaCharacter;
class ArenaLinkCharacter;
class CameraController;
class CharacterBase;
class DropItemObject;
class EnemyCharacter;
class MainCharacter;
class Reply;
class Skeleton;
class WayPoint;

/// Runs the battle scene: chooses the battle, builds its field, and turns kills and deaths into progress.
///
/// Every battle goes the same way. A start pauses and switches the mode; a set-up rebuilds the field behind a
/// transition; the stage banner's end lets it run; its first ending pauses it again and leads to the next start.
/// Units in the lists are pooled, never destroyed. Each section below has its own source file.
class InGameController : public Component {
public:
    /// What the portal sounds as it opens.
    static constexpr const char* kPortalSound = "effect_portal";

    /// Builds the battle scene under `parent`, paused and empty.
    static InGameController& CreateIn(Node& parent);
    /// Null in a scene without a battle.
    static InGameController* GetInGameController() { return _instance; }
    /// Fails in a scene without a battle.
    static InGameController& Instance();
    /// The main hero, or null when there is no battle or no hero yet.
    static ::MainCharacter* Hero() { return _instance ? _instance->MainCharacter : nullptr; }

    ~InGameController() override;

    Ref<CameraController> PlayCamera{this, "PlayCamera"};
    /// The parent of every unit. The battle measures its positions and distances here.
    Ref<Node> PlayField{this, "PlayField"};
    Ref<WayPoint> ObjWayPoint{this, "ObjWayPoint"};

    Vec2 MapSize;
    Vec2 MapSizeHalf;
    /// Units neither move, strike, heal nor count their cooldowns while this is set.
    bool IsPause = true;
    /// A dungeon, trial or arena fight is being set up.
    bool IsSettingPause = false;
    /// Null until the first game has loaded.
    ::MainCharacter* MainCharacter = nullptr;
    ArenaCharacter* AllyArenaCharacter = nullptr;
    ArenaCharacter* EnemyArenaCharacter = nullptr;
    /// The main hero, the defended object and the player's arena fighter; never link heroes.
    std::vector<CharacterBase*> AllyList;
    /// One hit can change this list, so walk it by checked index.
    std::vector<CharacterBase*> EnemyList;
    std::vector<EnemyCharacter*> PoolEnemyList;
    std::vector<ArenaLinkCharacter*> PoolArenaLinkList;
    /// Drops that lie on the field until the next kill report is answered.
    std::vector<Handle<DropItemObject>> PoolDropItemList;
    /// The plain monsters killed since the last kill report.
    std::vector<int> DeathList;
    /// The kills of each bonus monster.
    std::map<int, int> DeathBonusList;

    // The field and its set-up

    /// The battle of the current mode and progress. A missing table row gives an empty one.
    BattleData GetBattleData() const;
    /// Creates the link hero of a slot from 0 to 5, in place of the one it had. An empty slot changes nothing.
    void AddLinkCharacter(int slot);
    /// Takes a slot's link hero, and the buffs it lends, out of the battle.
    void RemoveLinkCharacter(int slot);
    /// Starts the player's current stage.
    void CurrentStage();
    /// Ends in the first frame in which the battle runs.
    Routine IsPauseRoutine();
    /// Calls `action` as soon as the battle runs, which may be at once, unless the game is cleared first.
    void WhenRunning(Owner owner, Action action);
    /// A bottom page covers the lower part of the field: the view rises above it, and speech bubbles stay hidden.
    void SetPageOpen(bool isOpen);
    void DoCameraShake();
    void DoCameraShakeIfAlly(Config::TYPE_UNIT typeUnit);

    // Enemies

    /// Puts a unit to rest and keeps it for reuse if it is a monster. It leaves `EnemyList` alone.
    void AddEnemyPool(CharacterBase& unit);
    /// The skin "black" reaches only enemies whose shield still stands.
    void AllEnemyChangeSkin(const std::string& skin);

    // Kills and stage progress

    /// `obj` is the node of the enemy that has died.
    void DeathEnemy(Node& obj);
    /// The main hero, the player's arena fighter or the defended object has died.
    void StageFailure();
    /// Reports the plain kills: all of them if `send`, else only a full batch. `action` runs however the report
    /// ends, and at once when there is none.
    void SendHunter(bool send, Action action = {});
    /// Flies the drops on the field to the HUD.
    void CollectDrops();
    /// Opens the portal and sends the hero through it.
    void MoveNextStage();
    /// The hero has walked into the portal.
    void NextStage();
    /// Starts the stage that the stage list has just stored.
    void SelectStageStart();
    /// All zero after the last stage.
    Zun::BattleStageData GetNextStageData() const;
    bool TryGetNextStageData(Zun::BattleStageData& data) const;
    /// Credits one kill of the current stage on the device alone.
    void OnHunter();

    // Dungeons, trials and the arena. Only the first ending of a running battle counts.

    /// Starts the run that `UserDataSystem::DungeonBattleData` describes.
    void DungeonStart();
    void DungeonClear(bool isClear);
    void AdvancementStart();
    void AdvancementClear(bool isClear);
    /// Starts a fight against `UserDataSystem::EnemyArenaData`.
    void ArenaStart();
    void ArenaClear(bool isWin);
    /// Logs a unit's equipment and buffs.
    static void PrintCharacterInfo(CharacterBase& character);

    // The signed-in game

    ReactiveProperty<bool> IsAfk;
    /// Fires at six in the morning on the game clock.
    Subject<> OnResetDaily;
    /// The signed-in game is ending without a quit: what is sent now still goes to the server as the account's own.
    Subject<> OnGameEnding;

    // What the screens over the battle follow. Each fires where the battle needs them to redraw, so that they keep
    // its order; none is replayed.

    /// The game has loaded, before its first battle is chosen.
    Subject<> OnGameLoaded;
    /// `UserDataSystem::TypeBattle` names the battle that has been chosen.
    Subject<> OnBattleTypeSet;
    /// The field is about to be covered and rebuilt.
    Subject<> OnTransitionBegun;
    /// The field has been emptied for a battle, before its timer is set.
    Subject<BattleData> OnFieldReset;
    /// The main hero's stage has been set up, before the hero takes it.
    Subject<> OnStageSetUp;
    /// The stage's bar is full and the stage, played on repeat, begins again.
    Subject<> OnStageRepeated;
    /// A kill in a trial has added so many seconds to its timer.
    Subject<float> OnTimeAdded;
    /// The buffs that the player holds may have changed.
    Subject<> OnBuffsChanged;
    /// The player is going back from the arena to the stages, whose set-up is about to begin.
    Subject<> OnArenaLeft;
    /// Until the opening popups of the session have been seen and closed, and while a daily reset shows them again.
    /// The guide begins no step meanwhile, since a step may close every popup.
    bool IsShowingOpeningPopups() const { return !hasGreeted_ || openingPopupRuns_ > 0; }
    /// A run of the opening popups begins; each ends with `EndOpeningPopups`, unless the session ends first.
    void BeginOpeningPopups() { ++openingPopupRuns_; }
    void EndOpeningPopups() {
        --openingPopupRuns_;
        hasGreeted_ = true;
    }

    /// Turns the loaded account into a running game. All that it starts ends with `ClearGame`.
    void LoadGame();
    void LogOut();
    /// Empties the battle, forgets the account and goes back to the intro page.
    void ClearGame();

protected:
    void OnCreate() override;

private:
    // The field and its set-up
    void CreateMap(const BattleData& data);
    /// A fresh copy of the unit template, as a `Unit` that has yet to be told who it is.
    template <class Unit>
    Unit& NewUnit(std::string name, Vec2 position);
    void CreateCharacter();
    void CreateMainCharacter();
    /// Pauses, and drops whatever the battle so far was waiting for.
    void Suspend();
    /// Suspends a battle that has not been decided yet. False when an earlier ending has won.
    bool Decide();
    void SettingBattleType(Config::TYPE_BATTLE typeBattle);
    void SettingBattle();
    void SettingSideBattle();
    /// Runs `setUp` behind the mode's transition, and `finish` after it.
    void RunTransition(void (InGameController::*setUp)(), void (InGameController::*finish)());
    void ResetField(const BattleData& data);
    void ResetHero(const BattleData& data);
    void SetUpStage();
    void SetUpSideBattle();
    void EnterHero();
    void EnterSideBattle();
    void StageAction();
    void CallBackStageAction();

    // Enemies
    void CreateEnemyCharacter();
    std::vector<Vec2> SpawnPoints(const BattleData& data) const;
    void PlaceWave(const BattleData& data, const std::vector<Vec2>& points);
    /// Dresses `pooled` as that monster, or a new unit when it is null.
    void PlaceEnemy(EnemyCharacter* pooled, int idx, const BattleData& data, Config::TYPE_CHARACTER kind, Vec2 point);
    void ForceTargets();
    void CreateDefenseObject();
    /// Null before the first defense run.
    CharacterBase* DefenseObject() const;
    void RemoveEnemyPool(const CharacterBase& unit);
    void PoolAllEnemies();

    // Kills and stage progress
    void RecordKill(const Node& obj);
    void AfterStageKill(const BattleData& data);
    void AfterTrialKill(const BattleData& data);
    void NextPhase();
    bool IsBarFull() const;
    void PrevStage();
    /// Reports every kill, then goes on unless the battle has been suspended meanwhile.
    void ReportKillsThen(Action next);

    // Dungeons, trials and the arena
    void StartSideBattle(Config::TYPE_BATTLE typeBattle);
    bool EndSideBattle(Config::TYPE_BATTLE typeBattle);
    void SendDungeonClear(bool isClear);
    void SendDungeonResult(bool isClear, int huntCount);
    void SendAdvancementClear();
    void CallBackDungeonClear();
    void SettingArenaBattle();
    void SetUpArena();
    void EnterArena();
    void CreateArenaCharacter();
    void PlaceFighter(ArenaCharacter*& fighter, Config::TYPE_UNIT side);
    void AddArenaLinkCharacter(ArenaCharacter& fighter, int slot);
    void ShowArenaResult(bool isWin, const Reply& reply);
    void ShowTierUp(const Reply& reply);
    void RestArenaUnits();
    void EndArena();
    void GoToCurrentStageFromArena();

    // The signed-in game
    void DailyResetTimer();
    void ClearField();

    static inline InGameController* _instance = nullptr;

    Ref<Skeleton> MapBg{this, "MapBg"};
    /// The inactive template of every unit.
    Handle<Node> CharacterObj;
    /// The kills of the current wave or run.
    int _huntCount = 0;
    Subscription _obsBoss;
    /// From the first banner of a battle to its ending.
    bool undecided_ = false;
    /// From the portal's opening until the hero has walked into it.
    bool leavingStage_ = false;
    /// Owns the timers, transitions and replies that lead from one step of the battle to the next.
    Lifetime pending_;
    /// The runs of the opening popups under way, and whether one has ended in this session.
    int openingPopupRuns_ = 0;
    bool hasGreeted_ = false;
};
