#pragma once

#include "battle/units/HeroCharacter.h"

class LinkCharacter;

/// The player's hero in every battle but the arena. Its own kills fill its link gauge.
class MainCharacter : public HeroCharacter {
public:
    /// By link slot; null where the slot is empty.
    std::array<Handle<LinkCharacter>, kLinkSlotCount> ListLinkCharacter;

    /// `callbackCreate` runs once the skeleton is ready.
    void Create(int idx, Config::TYPE_UNIT typeUnit, Config::TYPE_CHARACTER_PART typePart,
                Config::TYPE_CHARACTER typeCharacter, Action callbackCreate);
    void Create(int idx, Config::TYPE_UNIT typeUnit, Config::TYPE_CHARACTER_PART typePart,
                Config::TYPE_CHARACTER typeCharacter) override;

    /// A skill fired from the HUD. It cuts a basic attack short.
    void UseSkill(int slot);
    /// Walks into the portal, and on to the next stage.
    void MoveWayPoint(const Node& portal);
    /// Calls a walk off.
    void EndMoveWayPoint(bool hide);
    void SetCharacterSkin() { WearWeapon(); }

    // Growth. Call these once the player data holds the new state; they follow it however far it has moved.

    /// Opens the skills that the level has reached. The caller then syncs all stats and the combat power.
    void OpenSkill();
    void ApplyUpgradeStat(Config::TYPE_STAT_BASE type);
    void EquipmentLevelUp(Config::TYPE_EQUIPMENT type);
    void EquipmentMount(Config::TYPE_EQUIPMENT typeEquipment);
    /// After souls were gained.
    void ApplySoul();
    void SoulLevelUp();
    void SkillLevelUpgrade();
    void AdvancementTierOption();

private:
    void FixedUpdate() override;
    void OnReady() override;
    int MountedEquipment(Config::TYPE_EQUIPMENT type) const override;
    void OnCountered(CharacterBase& attacker) override;
    bool ShowsDamageNumbers() const override { return false; }
    void OnHurt() override;
    LinkHero* LinkHeroAt(int slot) const override;
    void ShowFoeShields(bool show) override;
    void SetCombatPowerSoon();

    /// The share of hit points at or below which the screen warns.
    float hpEffectPercent = 0;
    Action _callbackCreate;
};
