/*
 * Turns a skill's buff into text for a tier: the buff at the given level is multiplied by the
 * tier's table value, and the tier picks the colour tag.
 */
#include "screens/features/passive/PassiveTiers.h"

#include <array>

#include "battle/formulas/BattleRelated.h"
#include "framework/UtilityUI.h"
#include "tables/rows/GrowthTables.h"
#include "tables/rows/SkillTables.h"

std::string PassiveTiers::BuffText(const Zun::CharacterSkillData& skill, int level, int tier) {
    const float value =
        BattleRelated::SkillBuff(skill, level) * Zun::GetTable<Zun::Arousal_Passive_Prop>().GetData(tier).value;
    return UtilityUI::AddPercent(static_cast<Config::TYPE_BUFF>(skill.buff_id), value, /*isAddNum=*/true);
}

std::string PassiveTiers::Colored(const std::string& text, int tier) {
    static constexpr std::array<const char*, kCount> kTags{"<#219fc8>", "<#a22b95>", "<#a39b24>", "<#ae2020>"};
    // Tier 4 reads index 3; a tier outside 1 to 4 takes the first colour.
    return kTags[tier >= 1 && tier <= kCount ? tier - 1 : 0] + text + "</color>";
}
