#pragma once

#include "battle/controller/BattleData.h"
#include "battle/units/CharacterBase.h"

/// A monster or a boss, as strong as its battle's levels less the main hero's bonuses against its kind.
///
/// A monster may carry a shield that stops the main hero's own blows. A boss has several bars of `Hp` each, which the
/// HUD shows and whose breaking fills the link gauge.
class EnemyCharacter : public CharacterBase {
public:
    BattleData StageData;

    void CreateEnemy(int idx, const BattleData& data, Config::TYPE_UNIT typeUnit, Config::TYPE_CHARACTER_PART typePart,
                     Config::TYPE_CHARACTER typeCharacter, bool isSkillAble);
    void Create(int idx, Config::TYPE_UNIT typeUnit, Config::TYPE_CHARACTER_PART typePart,
                Config::TYPE_CHARACTER typeCharacter) override;
    /// Dresses a pooled unit as another monster. It wakes and appears when the skeleton has loaded.
    void ChangeEnemy(int idx, const BattleData& stageData, Config::TYPE_CHARACTER typeCharacter, bool isSkillAble);

    using CharacterBase::ChangeSkin;
    void ChangeSkin(Skeleton& skeleton, std::string_view skin) override;
    void ReceiveAttack(CharacterBase& sendCharacter, uint64_t damage, AttackData attackData, int timing) override;
    void CharacterDeath() override;
    /// Works out all stats of a fresh monster; only right after its base stats were set.
    void SyncMasterData(bool isAll, Config::TYPE_BUFF buff = Config::TYPE_BUFF::NONE) override;

private:
    void FixedUpdate() override;
    void SettingCharacterStat() override;
    void SettingCharacterSpine() override;
    void AnimationStateOnComplete(const std::string& animation) override;
    void OnHitEvent(Config::TYPE_STATE state) override;

    bool IsNormal() const { return TypeCharacter == Config::TYPE_CHARACTER::NORMAL; }
    void SyncOffence(const MasterData& hero);
    void SyncMonsterHealth(const MasterData& hero);
    void SyncBossHealth(const MasterData& hero);
    void SyncSpeeds(float slow);

    void DamageShield(uint64_t damage);
    void DamageMonster(uint64_t damage, bool byMainHero);
    void DamageBoss(uint64_t damage);
    void ShowBossBars(int barsBefore, int barsLeft);
    void DropGoods();

    bool _isSkillAble = false;
};
