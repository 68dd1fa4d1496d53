/*
 * Copies the player's stats, advancement, gear, heroes and arousal passives into the ally side of
 * the arena. The ally record is emptied first and then filled part by part. The values are copied,
 * so later changes to the player show up there only after another snapshot.
 */
#include "player/store/PlayerArena.h"

#include "player/UserDataSystem.h"

using namespace Config;

namespace {

void CopyStats(UserDataSystem& player, UserArenaData& ally) {
    ally.Name = player.Name.Get();
    ally.CombatPower = player.CombatPower.Get();
    ally.Level = player.Level.Get();
    ally.ArenaTier = player.ArenaMyTier;
    // The loop goes by number from 0 up to END, so it expects the base stats to be numbered
    // without gaps.
    for (int number = 0; number < ToInt(TYPE_STAT_BASE::END); ++number) {
        const auto stat = static_cast<TYPE_STAT_BASE>(number);
        ally.SetUserStat(stat, player.GetUserStat(stat));
    }
}

void CopyAdvancement(const UserDataSystem& player, UserArenaData& ally) {
    ally.AdvancementSlot = player.AdvancementSlot;
    // Options of the other advancement slots are not copied. `at` throws if the slot in use has no
    // entry.
    for (const auto& option : player.DicUserAdvancementOption.at(player.AdvancementSlot)) {
        ally.SettingUserAdvancementOption(player.AdvancementSlot, option->Tier, option->BuffIdx, option->BuffTier,
                                          option->BuffValue, option->IsLock);
    }
    ally.AdvancementTier = player.AdvancementTier;
}

void CopyGear(UserDataSystem& player, UserArenaData& ally) {
    // Equipment is copied for the three mounted parts alone, not for the whole inventory.
    for (const auto part : {TYPE_EQUIPMENT::WEAPON, TYPE_EQUIPMENT::ARMOR, TYPE_EQUIPMENT::ACCESSORLES}) {
        const auto piece = player.GetUserEquipment(player.GetUserMountEquipmentIdx(part));
        ally.SetUserEquipment(piece->Index, piece->Level);
        ally.SetUserMountEquipmentIdx(part, piece->Index);
    }
    for (const auto& soul : player.UserSoul) {
        if (soul->IsGet) ally.SetUserSoul(soul->Index, soul->Count, soul->Level);
    }
}

void CopyHeroes(const UserDataSystem& player, UserArenaData& ally) {
    // Cards are copied without looking at their count, so a record with no copies goes along too.
    for (const auto& card : player.UserCard) {
        ally.SetUserHero(card->Idx, card->Level, card->SkillLevel1.Get(), card->SkillLevel2.Get(),
                         card->SkillLevel3.Get(), card->SkillLinkSlot);
    }
    for (int slot = 0; slot < PlayerBuild::kLinkSlotCount; ++slot) ally.LinkSlot[slot] = player.LinkSlot[slot].Get();
}

void CopyArousalPassives(const UserDataSystem& player, UserArenaData& ally) {
    ally.ArousalPassivePresetIdx.Set(player.ArousalPassivePresetIdx.Get());
    for (int preset = 0; preset < PlayerBuild::kArousalPresetCount; ++preset) {
        for (int slot = 0; slot < PlayerBuild::kArousalSlotCount; ++slot) {
            const UserArousalPassiveData& cell = player.ArousalPassiveData[preset][slot];
            // The setter takes slots counted from 1 while the array counts from 0, so cell 0 is
            // passed as slot 1. Passing `slot` unchanged would shift the whole preset.
            ally.SetUserArousalPassiveSlot(preset, slot + 1, cell.HeroIdx, cell.HeroSkillIdx, cell.ArousalPropIdx);
        }
    }
}

}  // namespace

// The cast needs no check at run time as long as this part exists inside a `UserDataSystem`.
UserDataSystem& PlayerArena::Whole() {
    return static_cast<UserDataSystem&>(*this);
}

void PlayerArena::TakeAllyArenaSnapshot() {
    // The steps below write what the player has now and remove nothing, so without this a soul or
    // piece from the last snapshot could linger.
    AllyArenaData.InitUserData();
    CopyStats(Whole(), AllyArenaData);
    CopyAdvancement(Whole(), AllyArenaData);
    CopyGear(Whole(), AllyArenaData);
    CopyHeroes(Whole(), AllyArenaData);
    CopyArousalPassives(Whole(), AllyArenaData);
}
