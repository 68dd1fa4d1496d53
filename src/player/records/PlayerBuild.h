#pragma once

#include <array>
#include <map>

#include "player/records/HeroRecords.h"

namespace Game::Model {

/// The collections and bonuses behind a hero's strength, as both the player's own state and an arena snapshot hold
/// them. The `Get` lookups of cards, equipment and souls add an empty record when there is none.
class PlayerBuild {
public:
    static constexpr int kEquipmentSlotCount = 3;
    static constexpr int kLinkSlotCount = Config::ToInt(Config::LINK_SLOT::END);
    static constexpr int kArousalPresetCount = 5;
    static constexpr int kArousalSlotCount = 5;
    using ArousalPreset = std::array<UserArousalPassiveData, kArousalSlotCount>;

    RecordList<UserCardData> UserCard;
    RecordList<UserEquipmentData> UserEquipment;
    RecordList<UserSoulData> UserSoul;

    Config::TIER_ADVANCEMENT AdvancementTier = Config::TIER_ADVANCEMENT::NONE;
    /// The preset of options in use.
    Config::ADVANCEMENT_SLOT AdvancementSlot = Config::ADVANCEMENT_SLOT::ADVANCEMENT_1;
    /// Each preset holds one option for each tier.
    std::map<Config::ADVANCEMENT_SLOT, RecordList<AdvancementOption>> DicUserAdvancementOption;

    /// The arousal preset in use; -1 until the server names one.
    ReactiveProperty<int> ArousalPassivePresetIdx{-1};
    /// [preset][slot]
    std::array<ArousalPreset, kArousalPresetCount> ArousalPassiveData;

    std::shared_ptr<UserCardData> GetUserCard(int idx);
    std::shared_ptr<UserCardData> AddUserCard(int idx);
    std::shared_ptr<UserEquipmentData> GetUserEquipment(int idx);
    std::shared_ptr<UserEquipmentData> AddUserEquipment(int idx);
    std::shared_ptr<UserSoulData> GetUserSoul(int idx);
    std::shared_ptr<UserSoulData> AddUserSoul(int idx);
    /// Level 0 keeps the level.
    void SetUserSoul(int idx, int count, int level);

    /// Also makes `tier` the tier reached.
    void SettingUserAdvancementOption(Config::ADVANCEMENT_SLOT slot, Config::TIER_ADVANCEMENT tier,
                                      Config::TYPE_BUFF buffIdx, Config::TIER_OPTION_ADVANCEMENT buffTier, float value,
                                      bool isLock);
    /// From the preset in use; a blank option when it has no such tier.
    std::shared_ptr<AdvancementOption> GetUserAdvancementOption(Config::TIER_ADVANCEMENT tier) const;

    /// Whether enough link-hero skills have reached the level that slot `slotIdx` (from 0) asks for.
    bool isPossibleArousalSlotOpen(int slotIdx) const;
    /// How many skills of the link heroes are at `level` or above.
    int CountLinkSkillsAtLevel(int level) const;
    /// Empties and closes every slot.
    void InitArousalPassiveDataList();
    /// Opens slot `index` (from 1) of `preset` and places a hero's skill in it.
    void SetUserArousalPassiveSlot(int preset, int index, int cardIdx, int skill, int tier);

    /// Whether a position named by the server is one of 0 to `count` - 1. Logs an error when it is not.
    static bool CheckPosition(const char* what, int position, int count);

protected:
    /// Empties the collections, and resets every option and arousal slot in place.
    void ResetBuild();
};

}  // namespace Game::Model
