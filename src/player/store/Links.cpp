/*
 * Stores link presets and puts the selected one to use. `SettingLinkPreset` fills the preset that
 * `SetLinkPreset` names, and `SetLink` copies that preset's cards into the live slots and logs the
 * filled ones. The skill comes from the card's record in both `SetLink` and `SetLinkSkill`, not
 * from the preset.
 */
#include "engine/core/Format.h"
#include "engine/core/Saturate.h"
#include "player/UserDataSystem.h"
#include "player/analytics/Milestones.h"
#include "tables/rows/Define.h"

using namespace Config;

namespace {

int OpeningLevel(LINK_SLOT slot) {
    // The keys count from 1, so a slot with the value 4 reads `link_level_5`.
    return Zun::Define::Int(Format("link_level_{0}", ToInt(slot) + 1));
}

}  // namespace

void UserDataSystem::SettingLinkPreset(LINK_SLOT linkSlot, int idx, int skill) {
    const int slot = ToInt(linkSlot);
    // Both positions are checked before anything is written, so a bad one changes nothing.
    if (!CheckPosition("Link slot", slot, kLinkSlotCount)) return;
    if (!CheckPosition("Link preset", ToInt(SetLinkPreset), ToInt(LINK_PRESET::END))) return;
    LinkSlotIsOpen[slot] = true;
    // The skill belongs to the card, so a card placed in two presets has the skill that was set
    // last.
    GetUserCard(idx)->SkillLinkSlot = skill;
    DicUserLink[SetLinkPreset][slot] = UserPresetData::Create(idx, skill);
}

const UserDataSystem::LinkPresetList& UserDataSystem::GetLinkPreset(LINK_PRESET linkPreset) const {
    // The list is static because a reference to it is returned. Using `find` keeps a mere lookup
    // from adding a preset.
    static constexpr LinkPresetList kEmpty{};
    const auto preset = DicUserLink.find(linkPreset);
    return preset == DicUserLink.end() ? kEmpty : preset->second;
}

void UserDataSystem::SetLink() {
    const LinkPresetList& preset = GetLinkPreset(SetLinkPreset);
    for (int slot = 0; slot < kLinkSlotCount; ++slot) {
        const auto card = GetUserCard(preset[slot].Index);
        // The former card and skill must be read before the slots are overwritten, as the log
        // reports both states. An empty position still overwrites its live slot but is not logged.
        const int formerCard = LinkSlot[slot].Get();
        const int formerSkill = LinkSlotSkill[slot].Get();
        LinkSlot[slot].Set(card->Idx);
        LinkSlotSkill[slot].Set(card->SkillLinkSlot);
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

void UserDataSystem::SetLinkSkill(int idx) {
    if (LinkPreset != SetLinkPreset) return;
    const auto card = GetUserCard(idx);
    for (int slot = 0; slot < kLinkSlotCount; ++slot) {
        if (LinkSlot[slot].Get() == idx) return LinkSlotSkill[slot].Set(card->SkillLinkSlot);
    }
}

int UserDataSystem::GetLinkSkillSlotIdx(LINK_SLOT linkSlot) const {
    // Stored skills count from 1, so 3 gives 2, and 0 gives -1.
    return SaturatingSubtract(LinkSlotSkill.at(ToInt(linkSlot)).Get(), 1);
}

// Suppose the fifth slot opens at level 50 and the sixth at 60. At level 45 the sixth is compared
// with 60 and is closed. At 55, and also at 65, the flag set by `SettingLinkPreset` decides.
bool UserDataSystem::IsLinkSlotOpen(LINK_SLOT linkSlot) const {
    // The sixth slot goes on offer together with the fifth, and the server then has to open it.
    const bool isOnOffer = linkSlot == LINK_SLOT::LINK_6 && Level.Get() >= OpeningLevel(LINK_SLOT::LINK_5);
    return isOnOffer ? LinkSlotIsOpen[ToInt(linkSlot)] : Level.Get() >= OpeningLevel(linkSlot);
}
