#pragma once

#include "battle/units/HeroCharacter.h"

class ArenaLinkCharacter;

/// One side's fighter in the arena, built from a snapshot. It always uses its skills, and time fills its link gauge.
class ArenaCharacter : public HeroCharacter {
public:
    /// The snapshot, which must outlive the fight.
    Game::Model::UserArenaData* UserArenaData = nullptr;
    /// By link slot; null where the slot is empty.
    std::array<Handle<ArenaLinkCharacter>, kLinkSlotCount> ListLinkCharacter;

    void Create(Config::TYPE_UNIT typeUnit, Game::Model::UserArenaData& arenaData);
    void Create(int idx, Config::TYPE_UNIT typeUnit, Config::TYPE_CHARACTER_PART typePart,
                Config::TYPE_CHARACTER typeCharacter) override;
    /// Makes a fighter kept from an earlier fight ready for another.
    void ResetArenaCharacter(Game::Model::UserArenaData& arenaData);

    void SyncData() override;
    void ShowAnimation() override;
    /// Always recomputes everything, with the modifiers of the snapshot's arena tier.
    void SyncMasterData(bool isAll, Config::TYPE_BUFF buff = Config::TYPE_BUFF::NONE) override;
    PlayerBuild& Build() const override;

private:
    static constexpr float kStandOff = 30;

    void FixedUpdate() override;
    int HeroLevel() const override;
    int StatLevel(Config::TYPE_STAT_BASE type) const override;
    int MountedEquipment(Config::TYPE_EQUIPMENT type) const override;
    uint64_t DamageTaken(uint64_t damage) const override;
    bool ShowsDamageNumbers() const override { return true; }
    /// The two fighters duel a step apart, each in sight of the other, rather than on one spot.
    float StandOff() const override { return kStandOff; }
    LinkHero* LinkHeroAt(int slot) const override;

    void SettingBattleArenaStat();
    void LinkCoolTime();
    void FillGaugeWhenDue();

    /// Seconds counted towards the next full gauge, and the seconds that fill it.
    float _linkTime = 0;
    float _originLinkTime = 0;
};
