/*
 * Draws a hero's skill and works out what raising it costs. DrawInfo looks up the skill and the
 * card and subscribes to the level; ReDrawInfo reads the level and renews IsMax. The cost methods
 * use the SkillLevel and IsMax of the last redraw, so draw the cell first.
 */
#include "screens/main/hud/cells/CellSkill.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ConfigAsset.h"
#include "framework/GameRoot.h"
#include "player/UserDataPart.h"
#include "player/records/PlayerBuild.h"
#include "player/store/PlayerGoods.h"
#include "tables/Tables.h"

REGISTER_COMPONENT(CellSkill);

void CellSkill::OnCreate() {
    BtnCell->OnClick(this, [this] { OnClickBtn(); });
}

void CellSkill::OnClickBtn() {
    if (_callback) _callback(*this);
}

void CellSkill::DrawInfo(int cardIdx, int skillIdx, int skillSlot) {
    CardIdx = cardIdx;
    SkillIdx = skillIdx;
    SkillSlot = skillSlot;
    DataSkill = Zun::GetTable<Zun::CharacterSkill>().GetData(skillIdx);
    DataUserSkill = UserData<PlayerBuild>().GetUserCard(cardIdx);
    ImgSkill->SetSprite(Config::GetIconSkill(DataSkill.icon));
    // Ends the watch on the skill drawn before, which would otherwise go on redrawing this cell.
    _drawn.Renew();
    DataUserSkill->SkillLevelOf(skillSlot).Subscribe(_drawn, [this] { ReDrawInfo(); });
}

void CellSkill::ReDrawInfo() {
    if (!DataUserSkill) return;
    SkillLevel = DataUserSkill->GetSkillLevel(SkillSlot);
    TextLevel->SetText(Format("Lv.{0}", SkillLevel));
    MaxCheck();
}

void CellSkill::MaxCheck() {
    const auto& levels = Zun::GetTable<Zun::CharacterSkillLevel>().DataList();
    // The last row is taken as the highest level, so the table must be in rising order. An empty
    // table counts as the maximum, and no row is then looked up for a cost.
    IsMax = levels.empty() || SkillLevel >= levels.back().lv;
}

Zun::CharacterSkillLevelData CellSkill::NextLevelCost() const {
    // The row of the current level holds the price of leaving it: level 3 reads row 3 to reach
    // level 4.
    return IsMax ? Zun::CharacterSkillLevelData{} : Zun::GetTable<Zun::CharacterSkillLevel>().GetData(SkillLevel);
}

Config::TYPE_ITEM CellSkill::UpGradeMaterialType() const {
    return static_cast<Config::TYPE_ITEM>(NextLevelCost().main_m_type);
}

int CellSkill::UpGradeMaterialIdx() const {
    return NextLevelCost().main_m_id;
}

uint64_t CellSkill::UpGradePrice() const {
    const auto cost = NextLevelCost();
    return CardIdx == Config::MAIN_CHARACTER_IDX ? cost.main_m_value : cost.link_m_value;
}

bool CellSkill::IsUpgradeAble() const {
    return UpGradePrice() <= UserData<PlayerGoods>().GetItemCount(UpGradeMaterialType(), UpGradeMaterialIdx());
}

void CellSkill::EnableBtn(bool enable) {
    BtnCell->SetInteractable(enable);
}

void CellSkill::ShowCheck(bool show) {
    ImgCheck->SetActive(show);
}

void CellSkill::ShowSelect(bool show) {
    ImgSelect->SetActive(show);
}

void CellSkill::ShowLv(bool show) {
    TextLevel->SetActive(show);
}

void CellSkill::ShowMount(bool show) {
    TextMount->SetActive(show);
}

void CellSkill::CoolTime(float fullTime, float time) {
    // The part still to wait: 2 of 8 seconds gives 1 - 0.25 = 0.75. A full time of 0 is caught
    // first, as it would divide by zero.
    ImgCoolTime->SetFillAmount(fullTime == 0 || time == 0 ? 0 : 1 - time / fullTime);
}
