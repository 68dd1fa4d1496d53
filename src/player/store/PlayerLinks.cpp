/*
 * Edits link presets and copies one into the battle's slots. `SetLinkPreset` selects the preset
 * that `SettingLinkPreset` writes and `SetLink` applies, so it has to be chosen before either is
 * called. The combat power then reads the slots through `GetLinkSkillSlotIdx`.
 */
#include "player/store/PlayerLinks.h"

#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "player/UserDataSystem.h"
#include "player/analytics/Milestones.h"
#include "tables/rows/Define.h"

using namespace Config;

namespace {

// Slots count from 0 and the keys from 1: slot 4 reads `link_level_5`.
int OpeningLevel(LINK_SLOT slot) {
    return Zun::Define::Int(Format("link_level_{0}", ToInt(slot) + 1));
}

}  // namespace

UserDataSystem& PlayerLinks::Whole() {
    return static_cast<UserDataSystem&>(*this);
}

const UserDataSystem& PlayerLinks::Whole() const {
    return static_cast<const UserDataSystem&>(*this);
}

void PlayerLinks::SettingLinkPreset(LINK_SLOT linkSlot, int idx, int skill) {
    const int slot = ToInt(linkSlot);
    // Both positions are checked before anything is written, so a refused call leaves no
    // half-stored link.
    if (!PlayerBuild::CheckPosition("Link slot", slot, PlayerBuild::kLinkSlotCount)) return;
    if (!PlayerBuild::CheckPosition("Link preset", ToInt(SetLinkPreset), ToInt(LINK_PRESET::END))) return;
    LinkSlotIsOpen[slot] = true;
    // The card needs the skill too, because `SetLink` takes it from there and not from the preset.
    Whole().GetUserCard(idx)->SkillLinkSlot = skill;
    DicUserLink[SetLinkPreset][slot] = UserPresetData::Create(idx, skill);
}

const PlayerLinks::LinkPresetList& PlayerLinks::GetLinkPreset(LINK_PRESET linkPreset) const {
    // Static, so that the returned reference outlives the call. Looking up with `find` also avoids
    // adding an empty preset to the map.
    static constexpr LinkPresetList kEmpty{};
    const auto preset = DicUserLink.find(linkPreset);
    return preset == DicUserLink.end() ? kEmpty : preset->second;
}

void PlayerLinks::SetLink() {
    const LinkPresetList& preset = GetLinkPreset(SetLinkPreset);
    for (int slot = 0; slot < PlayerBuild::kLinkSlotCount; ++slot) {
        const auto card = Whole().GetUserCard(preset[slot].Index);
        // The former card and skill are read before the slot is overwritten, for the log below.
        // `LinkPreset` itself is not changed here.
        const int formerCard = LinkSlot[slot].Get();
        const int formerSkill = LinkSlotSkill[slot].Get();
        LinkSlot[slot].Set(card->Idx);
        LinkSlotSkill[slot].Set(card->SkillLinkSlot);
        // An emptied slot has been set to 0 by now, but is not logged as a setup.
        if (card->Idx == 0) continue;
        ZunAnalyticsProp::LogEventWithParameter(ZunAnalyticsProp::LogType::LINK, "setup",
                                                StageParameters({{"slot", slot},
                                                                 {"b_setup", formerCard},
                                                                 {"a_setup", card->Idx},
                                                                 {"b_skill", formerSkill},
                                                                 {"a_skill", card->SkillLinkSlot},
                                                                 {"preset", ToInt(SetLinkPreset) + 1}}));
    }
}

void PlayerLinks::SetLinkSkill(int idx) {
    if (LinkPreset != SetLinkPreset) return;
    const auto card = Whole().GetUserCard(idx);
    for (int slot = 0; slot < PlayerBuild::kLinkSlotCount; ++slot) {
        if (LinkSlot[slot].Get() == idx) return LinkSlotSkill[slot].Set(card->SkillLinkSlot);
    }
}

int PlayerLinks::GetLinkSkillSlotIdx(LINK_SLOT linkSlot) const {
    // A stored skill of 3 gives 2, and 0 gives -1. `at` throws for a number that is no slot.
    return SaturatingSubtract(LinkSlotSkill.at(ToInt(linkSlot)).Get(), 1);
}

bool PlayerLinks::IsLinkSlotOpen(LINK_SLOT linkSlot) const {
    // The sixth slot goes on offer together with the fifth, and the server then has to open it.
    const bool isOnOffer = linkSlot == LINK_SLOT::LINK_6 && Whole().Level.Get() >= OpeningLevel(LINK_SLOT::LINK_5);
    // If the fifth slot opens at level 50, from there on the sixth depends on its flag alone.
    // Below 50 it is compared with its own opening level.
    return isOnOffer ? LinkSlotIsOpen[ToInt(linkSlot)] : Whole().Level.Get() >= OpeningLevel(linkSlot);
}
