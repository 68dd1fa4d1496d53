#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "battle/formulas/AttackData.h"
#include "battle/formulas/BuffData.h"
#include "battle/formulas/MasterData.h"
#include "engine/scene/Component.h"
#include "framework/config/Config.h"
#include "player/records/Records.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/SkillTables.h"

class CharacterObject;
class Skeleton;
struct SkeletonEvent;

/// A unit on the battle field. Add a subclass to a node made from the "Character" layout, then call its `Create`.
///
/// A unit's state is the animation it plays, and a blow lands on that animation's "hit" event. Units are pooled and
/// dressed anew, so whatever points at one for longer than a call holds its `CurrentLife`.
class CharacterBase : public Component {
public:
    /// Where a standing buff comes from.
    enum BUFFDATA_TYPE { DYNAMIC, PASSIVE, EQUIP, SKILL, LINK, ADVANCEMENT, SOUL, AROUSAL_PASSIVE, MAX };

    static constexpr std::array TypeStateSkill{Config::TYPE_STATE::SKILL_1, Config::TYPE_STATE::SKILL_2,
                                               Config::TYPE_STATE::SKILL_3};

    /// The visual part; found on the unit's own node.
    CharacterObject* ObjCharacter = nullptr;

    /// Its row of the Character table.
    int Idx = 0;
    Config::TYPE_UNIT TypeUnit = Config::TYPE_UNIT::NONE;
    Config::TYPE_CHARACTER TypeCharacter = Config::TYPE_CHARACTER::NONE;
    Config::TYPE_CHARACTER_PART TypeCharacterPart = Config::TYPE_CHARACTER_PART::NONE;
    Config::TYPE_ATTACK TypeAttack = Config::TYPE_ATTACK::NONE;
    Zun::CharacterData CharacterData;
    /// The empty row where a slot has no skill.
    std::array<Zun::CharacterSkillData, Config::SKILL_COUNT> SkillDatas;

    CharacterStatValue StatData;
    /// Standing buffs, summed by source, and timed ones, of which each kind has at most one.
    std::array<BuffData, MAX> BuffDataList;
    std::vector<BuffState> BuffList;
    MasterData CharacterMasterData;

    Config::TYPE_STATE TypeState = Config::TYPE_STATE::NONE;
    /// The skeleton has loaded and the unit may act.
    bool IsSkeletonAnimState = false;
    Config::DIRECTION Direction = Config::DIRECTION::NONE;
    Vec2 CharacterSize;

    /// Found again before every strike, and cleared after it.
    Handle<CharacterBase> TargetCharacter;
    /// When set, a monster goes for it instead of the nearest foe.
    Handle<CharacterBase> ForceTargetCharacter;
    float TargetDistant = 0;

    bool IsShield = false;
    uint64_t Shield = 0;
    uint64_t CurrentShield = 0;
    uint64_t Hp = 0;
    uint64_t CurrentHp = 0;
    uint64_t SecHp = 0;

    /// Seconds since each skill and the basic attack were used. They stop at their cooldowns.
    std::array<float, Config::SKILL_COUNT> SkillCoolTime{};
    float AtkTime = 0;
    /// Seconds between basic attacks.
    float AtkSpeed = 0;
    float MoveSpeed = 0;

    virtual void Create(int idx, Config::TYPE_UNIT typeUnit, Config::TYPE_CHARACTER_PART typePart,
                        Config::TYPE_CHARACTER typeCharacter);
    /// Full hit points and an idle pose, for a new battle.
    virtual void ResetCharacter();
    /// Reads as null once the unit has been dressed as another.
    Handle<CharacterBase> CurrentLife() { return {this, life_}; }

    bool IsDead() const { return TypeState == Config::TYPE_STATE::DEATH; }
    bool IsAlly() const { return TypeUnit == Config::TYPE_UNIT::ALLY; }
    bool IsSkillOpened(int slot) const { return SkillDatas.at(slot).idx != 0; }
    /// On the battle field.
    Vec2 Position() const { return GetNode().LocalPosition(); }
    void SetPosition(Vec2 position) const { GetNode().SetLocalPosition(position); }
    /// Half way up its body.
    Vec2 Middle() const { return Position() + Vec2{0, CharacterSize.y * 0.5f}; }
    float DistanceTo(const CharacterBase& other) const { return Distance(Position(), other.Position()); }
    /// The battle's own list of the other side, dead units included. A hit can change it.
    const std::vector<CharacterBase*>& Foes() const;

    // Looks

    /// Switches state and plays its animation. Asking for the current state restarts nothing.
    void AnimationState(Config::TYPE_STATE state);
    virtual void ChangeSkin(Skeleton& skeleton, std::string_view skin);
    /// Of the unit's main skeleton.
    void ChangeSkin(std::string_view skin);
    void ShowCharacter();
    void HideCharacter();
    /// Shows or hides the bars, above the unit or above a figure of the size `pos`.
    void ShowInfoState(bool isShow, Vec2 pos = {});

    // Fighting

    /// The strike of the attack or skill that `stateAttack` plays, against the current target.
    void SendAttack(Config::TYPE_STATE stateAttack);
    /// Lands one hit on `target`, with its side effects.
    void Hit(CharacterBase& target, uint64_t damage, const AttackData& attackData, int timing);
    /// The living foes that a splash on `centre` reaches are hit in turn, each for what `damageTo` then gives.
    void Splash(const CharacterBase& centre, const AttackData& attackData,
                const std::function<uint64_t(CharacterBase&)>& damageTo);
    /// Plays a skill's effect where `effectCharacter` stands.
    void ShowEffect(const CharacterBase& effectCharacter, const AttackData& attackData);
    /// Takes one hit. `timing` is its place in a volley, which staggers the damage numbers.
    virtual void ReceiveAttack(CharacterBase& sendCharacter, uint64_t damage, AttackData attackData, int timing) = 0;
    virtual void CharacterDeath();

    void Healing(uint64_t value);
    /// `value` is a share of the full hit points.
    void HealingPercent(float value);
    /// The share of hit points left. Heroes also publish it for the HUD.
    float HpPercent();
    /// Stops, and with true restarts, the buff countdown and the regeneration.
    void CharacterTimer(bool isStart);

    // Buffs and stats

    /// The sum over all sources, held to that kind's cap.
    float GetTotalBuff(Config::TYPE_BUFF buff) const;
    uint64_t SkillDamage(double atk, int skillSlotIdx, int skillLevel) const;
    /// Recomputes the final stats: all of them, or those that `buff` bears on.
    virtual void SyncMasterData(bool isAll, Config::TYPE_BUFF buff = Config::TYPE_BUFF::NONE);
    /// A second buff of one kind raises the value and the time of the first.
    void AddBuff(const BuffState& buffState);
    void RemoveAllBuff();
    /// Whether a timed buff holds the unit: a stun, or the defended object's invincibility.
    bool StatusBuff() const;

    /// Whose cards, equipment and bonuses the unit draws on: the player's, or an arena snapshot's.
    virtual PlayerBuild& Build() const;

protected:
    void OnCreate() override;

    /// Ends the timers, loads and handles of what the unit was before.
    void BeginNewLife();
    Owner ThisLife() const { return life_; }
    static bool IsBattlePaused();

    virtual void SettingCharacterStat();
    /// The levels of the player, or of an arena snapshot.
    virtual int HeroLevel() const;
    virtual int StatLevel(Config::TYPE_STAT_BASE type) const;
    void SettingCharacterRow(bool withSkills);
    void SettingBaseStat(Config::TYPE_STAT_BASE type);

    virtual void SettingCharacterSpine() = 0;
    /// Loads the skeleton of `Idx` and calls `onLoaded` in a later frame, unless a newer load replaces it.
    void LoadSkeleton(Action onLoaded);
    /// Measures the skeleton and lays the visual part out around it.
    void SettingCharacterObject();
    /// Stocks the pools with what a unit of this kind shows.
    void SettingPoolingObject();
    void PrefetchStrikeSounds() const;

    virtual void AnimationStateOnComplete(const std::string& animation) = 0;
    /// The "hit" event of the animation that plays `state`.
    virtual void OnHitEvent(Config::TYPE_STATE state) = 0;
    static bool IsSkillState(Config::TYPE_STATE state);
    /// Whether the animation is one that gives way to idling when it ends.
    static bool IsActionAnimation(const std::string& animation);
    /// Only the player's side shakes it.
    void ShakeCamera() const;

    /// In an attack or a skill, or dead.
    bool IsBusy() const;
    void CoolTime();
    /// Takes the nearest living foe.
    void TargetCheck();
    void ForceTargetCheck();
    /// Makes `target` the target and turns to it.
    void Aim(CharacterBase& target);
    void Face(Vec2 point);
    /// Casts the skill when it is open, ready and in range of the target.
    bool TrySkill(int slot);
    bool TryAnySkill();
    /// Strikes a target in reach, waits for the next blow, or walks closer.
    void AttackOrApproach();
    /// How much further than its reach it stays from its target: none, but for the duellists of the arena.
    virtual float StandOff() const { return 0; }

    /// Rolls for a counter-strike and deals it, marking `attackData`.
    bool TryCounter(CharacterBase& attacker, uint64_t damage, AttackData& attackData);
    void ShowDamage(uint64_t damage, const AttackData& attackData, int timing);
    /// Slides the bar above the unit to its hit points: slowly after a hit, quickly after a gain.
    void AnimateHpBar(bool afterHit);

    /// Adds a standing buff to a source's sums.
    void BuffStateValue(BUFFDATA_TYPE source, const BuffState& buffState);
    virtual bool OnCharacterBuffStatus(const BuffState& buffState) const;

    // Tuning values.
    float AtkSpeedBasic = 0;
    float AtkSpeedStandard = 0;
    float MoveSpeedBasic = 0;
    float MoveSpeedStandard = 0;
    int SplashRange = 0;

private:
    bool IsHero() const;
    void AnimationStateOnEvent(const std::string& animation, const SkeletonEvent& event);
    void PlayState();
    void ShowDialogue();
    void SecCheck();
    void CharacterDeathEvent();
    void OnCharacterHide();

    void StrikeInMelee(CharacterBase& target, uint64_t damage, AttackData& attack);
    void SweepInMelee(const std::vector<CharacterBase*>& area, AttackData& attack);
    void Shoot(CharacterBase& target, uint64_t damage, AttackData& attack);
    void ShootVolley(const std::vector<CharacterBase*>& area, AttackData& attack);
    void SpecialBuff(CharacterBase& targetCharacter);
    CharacterBase* HealedByHits();

    void SyncAttack();
    void SyncCritChance();
    void SyncCritDamage();
    void SyncSkillDamage();
    void SyncSkillCooldowns();
    void SyncHitPoints();
    void SyncRegeneration();
    void SyncMoveSpeed(float bonus);
    void SyncAttackSpeed();
    void SyncStunTime();
    void SyncAll();
    void SyncOne(Config::TYPE_BUFF buff);

    void BuffCheck();
    void OnCharacterBuffAdded(const BuffState& buffState);
    void OnCharacterBuffRemoved(const BuffState& buffState);

    Lifetime life_;
    Subscription _obsMilliSec;
    Subscription _obsSec;
    /// Counter-strikes of this unit that have not returned yet.
    int counterDepth_ = 0;
};
