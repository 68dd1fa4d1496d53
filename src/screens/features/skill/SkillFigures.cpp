/*
 * Writes a skill's name, description and damage into labels, working out the damage for the given
 * level.
 */
#include "screens/features/skill/SkillFigures.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "framework/LocalizeExtention.h"
#include "tables/rows/SkillTables.h"

REGISTER_COMPONENT(SkillFigures);

void SkillFigures::DrawInfo(const Zun::CharacterSkillData& skill, int level) {
    // Each level adds value_add once: a value of 100 with 5 per level gives 115 at level 3, and
    // level 0 leaves the bare 100.
    const float damage = skill.value + skill.value_add * static_cast<float>(level);
    TextName->SetText(Zun::GetString(skill.name));
    TextDesc->SetText(Format(Zun::GetString(skill.desc), skill.hit_count));
    TextDmgName->SetText(Zun::GetString("common_damage_1time"));
    TextDmgValue->SetText(Format(Zun::GetString("common_damage_1time_value"), damage));
    TextNextDmgNameValue->SetText(Format(Zun::GetString("str_skilllevel_rise"), skill.value_add));
}

void SkillFigures::Clear() {
    for (const auto* label : {&TextName, &TextDesc, &TextDmgName, &TextDmgValue}) (*label)->SetText("");
}
