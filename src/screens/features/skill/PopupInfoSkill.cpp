/*
 * Shows a single skill with its figures and, if it has one, its buff. Show lets the cell look up
 * the skill and its level, then reads both back from the cell for the other parts.
 */
#include "screens/features/skill/PopupInfoSkill.h"

#include "battle/formulas/BattleRelated.h"
#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "screens/features/skill/SkillFigures.h"
#include "screens/main/hud/cells/CellSkill.h"
#include "tables/rows/BuffTables.h"
#include "tables/rows/HeroTables.h"

REGISTER_SCREEN(PopupInfoSkill, "UI/Popup/PopupInfoSkill");

namespace {

std::string BuffText(const Zun::CharacterSkillData& skill, int level) {
    // Skills with buff_id 0 have no buff, so the buff table is not consulted. Any other id serves
    // both as the table key and as the TYPE_BUFF value.
    if (skill.buff_id == 0) return "";
    const std::string pattern = Zun::GetString(Zun::GetTable<Zun::BuffInfo>().GetData(skill.buff_id).desc);
    const auto buff = static_cast<Config::TYPE_BUFF>(skill.buff_id);
    return Format(pattern, UtilityUI::AddPercent(buff, BattleRelated::SkillBuff(skill, level)));
}

}  // namespace

void PopupInfoSkill::Show(int characterIdx, int skillSlot) {
    const auto character = Zun::GetTable<Zun::Character>().GetData(characterIdx);
    CellSkill& cell = *CellSkillInfo;
    // Must come first: DataSkill and SkillLevel below are read from this cell.
    cell.DrawInfo(character.idx, character.GetSkillIdx(skillSlot), skillSlot);
    Figures->DrawInfo(cell.DataSkill, cell.SkillLevel);
    TextBuff->SetText(BuffText(cell.DataSkill, cell.SkillLevel));
    TextBuff->SetActive(cell.DataSkill.buff_id != 0);
}
