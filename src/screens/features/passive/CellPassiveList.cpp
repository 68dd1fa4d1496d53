/*
 * Fills one row for a hero's skill: the hero and skill cells first, then the name, number and
 * description, and last a single line that gives the buff at each tier.
 */
#include "screens/features/passive/CellPassiveList.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "framework/LocalizeExtention.h"
#include "screens/features/passive/PassiveTiers.h"
#include "screens/main/hud/cells/CellHUDLinkSlot.h"
#include "screens/main/hud/cells/CellSkill.h"
#include "tables/rows/HeroTables.h"

REGISTER_COMPONENT(CellPassiveList);

void CellPassiveList::SetData(const Zun::CharacterData& character, int skillIdx,
                              const Zun::CharacterSkillData& skillData) {
    CellHudLink->DrawInfo(CellHUDLinkSlot::HUD_LINK_SLOT::ACTIVE, character.idx);
    CellCharacterSkill->DrawInfo(character.idx, skillData.idx, skillIdx);
    TextCharacterName->SetText(Zun::GetString(character.name));
    TextSkillNumber->SetText(Format(Zun::GetString("passive_skill_number"), skillIdx + 1));
    TextBuffDesc->SetText(Zun::GetString(Format("str_buff_desc2_{0}", skillData.buff_id)));

    std::string values;
    // The level is read from CellCharacterSkill after its DrawInfo has run, so keep that order.
    for (int tier = 1; tier <= PassiveTiers::kCount; ++tier) {
        // The separator goes before each tier but the first: four tiers give three white slashes
        // and none at the end.
        if (tier > 1) values += " <#ffffff>/</color> ";
        values += PassiveTiers::Colored(PassiveTiers::BuffText(skillData, CellCharacterSkill->SkillLevel, tier), tier);
    }
    TextBuffProp->SetText(values);
}
