/*
 * Draws one slot of a preset. SetData stores the slot's data, makes the badge on its first call,
 * switches the badge and redraws. DrawInfo derives the state from that data, shows or hides the
 * parts to match, and then fills in either the passive or the conditions for opening. A tap is not
 * judged here: it goes to the owner with the slot's index, and the owner reads OPEN_STATE and Data
 * to decide what follows.
 */
#include "screens/features/passive/CellPassiveSkill.h"

#include "engine/core/Format.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "player/UserDataPart.h"
#include "player/badges/RedDotObject.h"
#include "player/badges/RedDotSystem.h"
#include "player/records/PlayerBuild.h"
#include "screens/features/passive/PassiveTiers.h"
#include "screens/main/hud/cells/CellHUDLinkSlot.h"
#include "tables/rows/GrowthTables.h"
#include "tables/rows/SkillTables.h"

REGISTER_COMPONENT(CellPassiveSkill);

namespace {

constexpr auto kBadge = RedDotSystem::TYPE_NOTI::AROUSAL_PASSIVE_OPEN_POSSIBLE_TO_SLOT;

}  // namespace

void CellPassiveSkill::OnCreate() {
    _btn->OnClick(this, [this] { OnClickBG(); });
}

void CellPassiveSkill::SetData(int idx, const UserArousalPassiveData& data) {
    _idx = idx;
    _data = data;
    SettingReddot();
    RedDotOnOff();
    DrawInfo();
}

void CellPassiveSkill::SettingReddot() {
    // The exchange returns the old flag, so only the first SetData creates a badge. It needs _idx,
    // which is why it runs here and not in OnCreate. The badge keeps the id of that first call, so
    // a cell should stay with one slot.
    if (std::exchange(hasRedDot_, true)) return;
    const auto toLeft = [](RedDotObject& dot) { dot.ChangeType(RedDotObject::TYPE_REDDOT::TYPE_LEFT_UP); };
    RedDotSystem::Instance().Create({.Type = kBadge, .Id = _idx, .Parent = &GetNode(), .ActiveCallback = toLeft});
}

void CellPassiveSkill::RedDotOnOff() {
    RedDotSystem::Instance().SetActive(_data.IsBuyingPossible(), kBadge, _idx);
}

void CellPassiveSkill::DrawInfo() {
    const bool isOpen = _data.IsUnlock();
    const bool isFilled = isOpen && _data.HeroIdx != 0;
    // An unlocked slot is OPEN whatever else the data says; IsBuyingPossible only separates the
    // two closed states.
    OPEN_STATE = isOpen ? STATE::OPEN : _data.IsBuyingPossible() ? STATE::NOT_OPEN : STATE::LOCK;

    _bgUnlock->SetActive(isOpen);
    _bgLock->SetActive(!isOpen);
    _imgLock->SetActive(!isOpen);
    // Backgrounds count from 0 and tiers from 1: tier 2 lights index 1, and tier 0 lights none.
    for (int i = 0; i < _arrBGPassive.Count(); ++i)
        _arrBGPassive[i]->SetActive(isOpen && i + 1 == _data.ArousalPropIdx);
    _textSkill->SetActive(isFilled);
    _textSkillPassive->SetActive(isFilled);
    _cellHudLinkSlot->SetActive(isFilled);
    _textEmpty->SetActive(isOpen && !isFilled);
    _ObjUnlockPrice->SetActive(OPEN_STATE == STATE::NOT_OPEN);
    _textSkillLvLock->SetActive(OPEN_STATE == STATE::LOCK);

    if (isFilled) DrawPassive();
    if (!isOpen) DrawCondition();
}

void CellPassiveSkill::DrawPassive() {
    // The last digit of the skill index is its number from 1, while levels are looked up from 0:
    // an index ending in 3 shows number 3 and reads level slot 2.
    const int skillNumber = _data.HeroSkillIdx % 10;
    const int level = UserData<PlayerBuild>().GetUserCard(_data.HeroIdx)->GetSkillLevel(skillNumber - 1);
    const auto skill = Zun::GetTable<Zun::CharacterSkill>().GetData(_data.HeroSkillIdx);
    const std::string buff = Format(Zun::GetString(Format("str_buff_desc_{0}", skill.buff_id)),
                                    PassiveTiers::BuffText(skill, level, _data.ArousalPropIdx));
    _cellHudLinkSlot->DrawInfo(CellHUDLinkSlot::HUD_LINK_SLOT::ACTIVE, _data.HeroIdx);
    _textSkill->SetText(Format(Zun::GetString("passive_skill_number"), skillNumber));
    _textSkillPassive->SetText(PassiveTiers::Colored(buff, _data.ArousalPropIdx));
}

void CellPassiveSkill::DrawCondition() {
    // Condition rows are numbered from 1, so slot 0 reads row 1.
    const auto* condition = Zun::GetTable<Zun::Arousal_Passive_Slot_Condition>().Find(_idx + 1);
    if (!condition) return _textSkillLvLock->SetText("No Data");

    const int reached = UserData<PlayerBuild>().CountLinkSkillsAtLevel(condition->skill_level);
    _textUnlockPrice->SetText(FormatValue(condition->price_count));
    _textSkillLvLock->SetText(
        Format(Zun::GetString("str_skill_arousal_condition"), condition->skill_level, condition->count, reached));
}

void CellPassiveSkill::OnClickBG() {
    if (CallbackSelectOpenSlot) CallbackSelectOpenSlot(_idx);
}
