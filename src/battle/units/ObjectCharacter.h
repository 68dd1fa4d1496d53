#pragma once

#include "battle/controller/BattleData.h"
#include "battle/units/CharacterBase.h"

/// What the player protects in the defense dungeon. It has hit points and nothing else; losing them fails the run.
class ObjectCharacter : public CharacterBase {
public:
    BattleData StageData;

    void CreateObject(int idx, const BattleData& data, Config::TYPE_UNIT typeUnit, Config::TYPE_CHARACTER_PART typePart,
                      Config::TYPE_CHARACTER typeCharacter);
    void Create(int idx, Config::TYPE_UNIT typeUnit, Config::TYPE_CHARACTER_PART typePart,
                Config::TYPE_CHARACTER typeCharacter) override;
    /// Makes it whole and shows it, for a new run.
    void ResetObject(const BattleData& data);

    void ReceiveAttack(CharacterBase& sendCharacter, uint64_t damage, AttackData attackData, int timing) override;
    /// Always restores full hit points and takes the main hero's invincibility time.
    void SyncMasterData(bool isAll, Config::TYPE_BUFF buff = Config::TYPE_BUFF::NONE) override;

private:
    void SettingCharacterStat() override;
    void SettingCharacterSpine() override;
    void AnimationStateOnComplete(const std::string& animation) override;
    void OnHitEvent(Config::TYPE_STATE state) override;
    bool OnCharacterBuffStatus(const BuffState& buffState) const override;

    /// Has its invincibility and its timers start when the battle does.
    void SyncData();
    void SettingCharacterBuff();
};
