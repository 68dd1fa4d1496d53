#pragma once

#include <array>
#include <map>

#include "engine/reactive/ReactiveProperty.h"
#include "framework/config/BattleEnums.h"
#include "player/UserDataPart.h"
#include "player/records/PlayerBuild.h"

class UserDataSystem;

/// The link heroes who fight beside the main hero: the slots of the battle and the presets that fill them.
class PlayerLinks {
public:
    using LinkPresetList = std::array<UserPresetData, PlayerBuild::kLinkSlotCount>;

    /// The card (0 is empty) and its link skill (from 1) in each slot of the battle.
    std::array<ReactiveProperty<int>, PlayerBuild::kLinkSlotCount> LinkSlot;
    std::array<ReactiveProperty<int>, PlayerBuild::kLinkSlotCount> LinkSlotSkill;
    std::array<bool, PlayerBuild::kLinkSlotCount> LinkSlotIsOpen{};
    std::map<Config::LINK_PRESET, LinkPresetList> DicUserLink;
    /// The preset applied to the battle, and the one being edited.
    Config::LINK_PRESET LinkPreset = Config::LINK_PRESET::LINK_PRESET_1;
    Config::LINK_PRESET SetLinkPreset = Config::LINK_PRESET::LINK_PRESET_1;

    /// Stores one position of the preset being edited, and counts its slot as opened.
    void SettingLinkPreset(Config::LINK_SLOT linkSlot, int idx, int skill);
    /// Six empty positions for a number that is no preset.
    const LinkPresetList& GetLinkPreset(Config::LINK_PRESET linkPreset) const;
    /// Puts the preset being edited into the slots.
    void SetLink();
    /// Passes a card's new link skill to its slot, if the preset being edited is the applied one.
    void SetLinkSkill(int idx);
    /// From 0; -1 is none.
    int GetLinkSkillSlotIdx(Config::LINK_SLOT linkSlot) const;
    bool IsLinkSlotOpen(Config::LINK_SLOT linkSlot) const;

protected:
    /// Only `UserDataSystem` is made of parts, so that each part can reach the others through it.
    PlayerLinks() = default;

private:
    UserDataSystem& Whole();
    const UserDataSystem& Whole() const;
};
