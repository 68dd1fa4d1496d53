/*
 * Draws one skill row and turns its taps into requests. DrawInfo stores the hero and both slots,
 * then fills in the skill, the upgrade button and the mount button from LinkRules. The handlers
 * are attached once in OnCreate and read the stored values when tapped, so a row can be reused for
 * another skill. After a reply the row does not redraw itself: it runs the callback, and whoever
 * set that has to draw it again.
 */
#include "screens/main/pages/link/CellLinkSkill.h"

#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/ConfigAsset.h"
#include "framework/screens/UIHelper.h"
#include "player/badges/RedDotSystem.h"
#include "screens/features/skill/PopupInfoSkill.h"
#include "screens/main/hud/cells/CellSkill.h"
#include "screens/main/pages/PageText.h"
#include "screens/main/pages/link/LinkActions.h"
#include "screens/main/pages/link/LinkRules.h"
#include "screens/main/pages/link/SpareCardBar.h"
#include "tables/rows/SkillTables.h"

REGISTER_COMPONENT(CellLinkSkill);

namespace {

using Zun::GetString;
using enum CellLinkSkill::TYPE_BUTTON;
using enum RedDotSystem::TYPE_NOTI;

constexpr Color kMountedColor{0.94f, 0.6f, 0.16f, 1};

}  // namespace

void CellLinkSkill::OnCreate() {
    for (const TYPE_BUTTON type : {SKILL_INFO, LEVEL_UP, MOUNTING}) {
        GetButton(type)->OnClick(this, [this, type] { OnClickButton(type); });
    }
    ObjSkillInfo->OnClick(this, [this] { OnClickButton(OBJ_SKILL_INFO); });
    // Tapping the icon opens or closes the description bubble, and the cell's own selection mark
    // is taken off again.
    CellSkillInfo->SetCallback([this](CellSkill& cell) {
        cell.ShowSelect(false);
        SetActiveSkillInfo(!ObjSkillInfo->ActiveSelf());
    });
}

void CellLinkSkill::DrawInfo(int characterIdx, Config::LINK_SLOT linkSlot, int skillSlot, bool isMount, bool isShow) {
    characterIdx_ = characterIdx;
    _linkSlot = linkSlot;
    _skillSlot = skillSlot;
    Obj->SetActive(isShow);
    // A hidden row skips the lookups below and keeps its old contents until it is next shown.
    if (!isShow) return;
    DrawSkill();
    DrawUpgrade();
    DrawMount(isMount);
}

void CellLinkSkill::DrawSkill() {
    const Zun::CharacterSkillData skill = LinkRules::Skill(characterIdx_, _skillSlot);
    CellSkillInfo->DrawInfo(characterIdx_, skill.idx, _skillSlot);
    CellSkillInfo->ShowLv(false);
    TextSkillName->SetText(GetString(Format("str_skillname_{0}", skill.idx)));
    TextSkillLevel->SetText(PageText::Level(LinkRules::SkillLevel(characterIdx_, _skillSlot)));
    // The inner Format builds the key, so skill 7 reads "str_skilldesc_7"; the outer one puts the
    // hit count into the text found there.
    TextSkillInfo->SetText(Format(GetString(Format("str_skilldesc_{0}", skill.idx)), skill.hit_count));
}

void CellLinkSkill::DrawUpgrade() {
    const bool canUpgrade = LinkRules::IsUpgradeAble(characterIdx_, _skillSlot);
    AnimArrow->SetActive(canUpgrade);
    BarUpgrade->DrawSkillCost(characterIdx_, _skillSlot);
    BtnLevelUp->SetInteractable(canUpgrade);

    RedDotSystem& badges = RedDotSystem::Instance();
    if (!canUpgrade && badges.GetTurnOnCount(LINK_OK_LEVELUP_BUTTON) == 0) {
        badges.SetActiveOff(LINK_OK_LEVELUP_PORTRAIT, Config::ToInt(_linkSlot));
    }
    // This badge is keyed by skill slot, while the portrait's badge above is keyed by link slot.
    badges.SetActive(canUpgrade, LINK_OK_LEVELUP_BUTTON, _skillSlot);
}

void CellLinkSkill::DrawMount(bool isMount) {
    ImgSkillMountBg->SetSprite(Config::GetUIImage(isMount ? "common_small_bg_2" : "common_small_bg_1"));
    BtnMounting->SetInteractable(!isMount);
    TextMounting->SetText(GetString(isMount ? "common_mounting" : "common_mount"));
    TextMounting->SetColor(isMount ? kMountedColor : Color::White());
}

Button* CellLinkSkill::GetButton(TYPE_BUTTON type) const {
    switch (type) {
        case SKILL_INFO: return BtnSkillInfo.Get();
        case LEVEL_UP: return BtnLevelUp.Get();
        case MOUNTING: return BtnMounting.Get();
        default: return nullptr;
    }
}

void CellLinkSkill::SetActiveSkillInfo(bool isShow) {
    ObjSkillInfo->SetActive(isShow);
}

void CellLinkSkill::OnClickButton(TYPE_BUTTON type) {
    // Runs after a refusal too. It reads `_linkSlot` when the reply arrives, so a row redrawn in
    // the meantime reports its new slot.
    const auto tellOwner = [this] {
        if (_callBack) _callBack(_linkSlot);
    };
    switch (type) {
        case SKILL_INFO:
            UIHelper::OpenUI<PopupInfoSkill>([this](PopupInfoSkill& popup) { popup.Show(characterIdx_, _skillSlot); });
            return;
        case LEVEL_UP: return LinkActions::LevelUpSkill(this, characterIdx_, _skillSlot, tellOwner);
        case MOUNTING: return LinkActions::ChooseLinkSkill(this, characterIdx_, _skillSlot, tellOwner);
        case OBJ_SKILL_INFO: return SetActiveSkillInfo(false);
    }
}
