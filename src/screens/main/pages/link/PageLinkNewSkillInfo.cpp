/*
 * Draws one hero's skills, passives and buttons in the link page's panel and turns button presses
 * into link, skill and exchange actions. DrawInfo redraws the whole panel for a hero, while a
 * press on a skill tab goes only through DrawSkill. The draws and click handlers share CardIdx and
 * _skillSlot, and the link slot comes from SetLinkSlot. Mounting, levelling and exchanging are
 * handed AfterChange, which redraws this panel and then runs CallBackSkillInfo for the page.
 */
#include "screens/main/pages/link/PageLinkNewSkillInfo.h"

#include "battle/formulas/BattleRelated.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/UtilityUI.h"
#include "framework/screens/UIHelper.h"
#include "player/UserDataPart.h"
#include "player/badges/RedDotSystem.h"
#include "player/records/PlayerBuild.h"
#include "player/store/PlayerArousal.h"
#include "player/store/PlayerLinks.h"
#include "screens/features/passive/PopupPassiveSkillUp.h"
#include "screens/features/skill/PopupInfoSkill.h"
#include "screens/main/hud/cells/CellSkill.h"
#include "screens/main/pages/PageText.h"
#include "screens/main/pages/link/CellLinkInfoSkill.h"
#include "screens/main/pages/link/LinkActions.h"
#include "screens/main/pages/link/LinkHeroPortrait.h"
#include "screens/main/pages/link/LinkRules.h"
#include "screens/main/pages/link/PageLinkNew.h"
#include "screens/main/pages/link/PopupCardExchange.h"
#include "screens/main/pages/link/SpareCardBar.h"
#include "tables/rows/BuffTables.h"
#include "tables/rows/HeroTables.h"
#include "tables/rows/ItemTables.h"
#include "tables/rows/SkillTables.h"

REGISTER_COMPONENT(PageLinkNewSkillInfo);

namespace {

using Config::SKILL_COUNT;
using Zun::GetString;
using enum RedDotSystem::TYPE_NOTI;

// The record counts skill slots from 1 and the tabs from 0: a stored 2 gives tab 1, and a stored 0
// gives -1, which matches no tab.
int LinkSkillSlotOf(int cardIdx) {
    return UserData<PlayerBuild>().GetUserCard(cardIdx)->SkillLinkSlot - 1;
}

// Puts the buff's value at `level` into the buff's own localized description. The skill must have
// a buff, so DrawSkillInfo skips a buff_id of 0 before calling this.
std::string PassiveText(const Zun::CharacterSkillData& skill, int level) {
    const auto buff = static_cast<Config::TYPE_BUFF>(skill.buff_id);
    return Format(GetString(Zun::GetTable<Zun::BuffInfo>().GetData(skill.buff_id).desc),
                  UtilityUI::AddPercent(buff, BattleRelated::SkillBuff(skill, level), true));
}

}  // namespace

void PageLinkNewSkillInfo::OnCreate() {
    for (int slot = 0; slot < SKILL_COUNT; ++slot) {
        // `slot` is captured by value so that each tab keeps its own number after the loop has
        // ended.
        CellLinkInfoSkills[slot]->CellCharacterSkill->SetCallback([this, slot](CellSkill&) { OnClickSkillTab(slot); });
    }
    BtnClose->OnClick(this, [this] { InitClose(); });
    BtnSkillInfo->OnClick(
        this, [] { UIHelper::Alert(GetString("common_passive_info1"), GetString("common_passive_info2")); });
    BtnSkillDetail->OnClick(this, [this] { OnClickSkillDetail(); });
    BtnSetLink->OnClick(this, [this] { OnClickMountingLink(); });
    // Only `this` is captured, so the hero and skill are read at the click. One registration here
    // serves whichever hero the panel shows later.
    BtnSetSkill->OnClick(this, [this] { LinkActions::ChooseLinkSkill(this, CardIdx, _skillSlot, AfterChange()); });
    BtnSkillLevelUp->OnClick(this, [this] { LinkActions::LevelUpSkill(this, CardIdx, _skillSlot, AfterChange()); });
    BtnCardExchaning->OnClick(this, [this] { OnClickCardExchanging(); });
    BtnArousalPassive->OnClick(this, [] { UIHelper::OpenUI<PopupPassiveSkillUp>(); });
    SettingRedDot();
}

void PageLinkNewSkillInfo::SettingRedDot() {
    // The type and id given here are the key by which the draw methods later switch the dot on and
    // off, so both places must use the same pair.
    const auto create = [](RedDotSystem::TYPE_NOTI type, const Component& under, int id) {
        RedDotSystem::Instance().Create(type, under.GetNode(), RedDotSystem::TYPE_SORT::NONE, id);
    };
    for (int slot = 0; slot < SKILL_COUNT; ++slot) {
        create(LINK_OK_SKILL_LEVELUP_PORTRAIT, *CellLinkInfoSkills[slot], slot);
    }
    create(LINK_OK_SKILL_LEVELUP_BUTTON, *BtnSkillLevelUp, 0);
    create(CARD_EXCHANGEABLE_SKILL_PAGE_BUTTON, *BtnCardExchaning, 0);
    create(AROUSAL_PASSIVE_OPEN_POSSIBLE_TO_GLOBAL, *BtnArousalPassive, 0);
}

// The page's hero is cleared before the page redraws, so that the redraw already finds none
// chosen.
void PageLinkNewSkillInfo::InitClose() {
    PageLinkNew& page = *GetNode().GetComponentInParent<PageLinkNew>();
    page.CardIdx = 0;
    page.DrawInfo(PageLinkNew::kNoSlot);
    // CardIdx keeps its value here, so reopening the same hero would not reset the skill in
    // DrawInfo. It is reset by hand.
    _skillSlot = 0;
    SetActive(false);
}

bool PageLinkNewSkillInfo::IsExchange() const {
    // Tests the whole hierarchy, so the answer is also false while the panel itself is hidden,
    // whatever DrawLinkButton last set.
    return BtnSetLink->ActiveInHierarchy();
}

void PageLinkNewSkillInfo::DrawInfo(int cardIdx) {
    // Stores the new hero and compares it with the old one. Redrawing hero 5 after a change keeps
    // its skill 1 open, while moving on to hero 7 starts at skill 0. This comes first because the
    // draws below read both fields.
    if (std::exchange(CardIdx, cardIdx) != cardIdx) _skillSlot = 0;
    Portrait->DrawInfo(cardIdx);
    DrawLinkButton();
    DrawSkillTabs();
    DrawSkill();
}

void PageLinkNewSkillInfo::DrawLinkButton() {
    // A hero already in the edited preset can be taken out with no slot chosen. One that is not
    // must be owned and needs a chosen slot to go into.
    const bool isPlaced = LinkRules::SlotInEditedPreset(CardIdx) >= 0;
    const bool canBePlaced = LinkRules::IsOwned(CardIdx) && _selectLinkSlot != PageLinkNew::kNoSlot;
    BtnSetLink->SetActive(isPlaced || canBePlaced);
    if (isPlaced) {
        TextSetLink->SetText(GetString("common_unlink"));
    } else if (canBePlaced) {
        // Reached only with a slot chosen, so `at` is never given kNoSlot. An Index of 0 marks an
        // empty slot, which offers mounting instead of a change.
        const bool isSlotTaken =
            UserData<PlayerLinks>().GetLinkPreset(UserData<PlayerLinks>().SetLinkPreset).at(_selectLinkSlot).Index != 0;
        TextSetLink->SetText(GetString(isSlotTaken ? "common_change" : "common_mounting_link"));
    }
}

void PageLinkNewSkillInfo::DrawSkillTabs() {
    const Zun::CharacterData hero = LinkRules::Hero(CardIdx);
    for (int slot = 0; slot < SKILL_COUNT; ++slot) {
        CellLinkInfoSkill& tab = *CellLinkInfoSkills[slot];
        const int skill = hero.GetSkillIdx(slot);
        // A skill index of 0 means that the hero has no skill in this slot; its tab is hidden and
        // its details are not drawn.
        tab.SetActive(skill != 0);
        if (skill != 0) tab.DrawInfo(CardIdx, skill, slot);
        tab.CellCharacterSkill->ShowMount(slot == LinkSkillSlotOf(CardIdx));
    }
}

// Redraws what depends on the chosen skill. The portrait, the link button and the tabs' contents
// do not, so a tab press leaves them alone.
void PageLinkNewSkillInfo::DrawSkill() {
    for (int slot = 0; slot < SKILL_COUNT; ++slot) {
        CellLinkInfoSkills[slot]->CellSelect(slot == _skillSlot);
        // Every tab's dot is refreshed, not just the chosen one's, since a level-up spends cards
        // that the hero's other skills may need too.
        RedDotSystem::Instance().SetActive(LinkRules::IsUpgradeAble(CardIdx, slot), LINK_OK_SKILL_LEVELUP_PORTRAIT,
                                           slot);
    }
    DrawSkillTexts();
    DrawSkillButtons();
    DrawExchangeButton();
    UserData<PlayerArousal>().CheckArousalPassiveOpenPossibleState();
    DrawSkillInfo();
}

void PageLinkNewSkillInfo::DrawSkillTexts() {
    const Zun::CharacterSkillData skill = LinkRules::Skill(CardIdx, _skillSlot);
    const int level = LinkRules::SkillLevel(CardIdx, _skillSlot);
    // At level 3 the texts show the values of levels 3 and 4. At the last level the arrow and the
    // second value are hidden together.
    const bool canRise = !LinkRules::IsMaxLevel(CardIdx, _skillSlot);

    TextSkillLevel->SetText(PageText::Level(level));
    TextSkillName->SetText(GetString(skill.name));
    TextSkillDesc->SetText(Format(GetString(skill.desc), skill.hit_count));
    TextSkillAtkValue->SetText(Format("X {0}", BattleRelated::SkillDmgPer(skill, level)));
    TextSkillAtkNextValue->SetText(Format("{0}", BattleRelated::SkillDmgPer(skill, level + 1)));
    TextSkillAtkNextValue->SetActive(canRise);
    ImgSkillAtkArrow->SetActive(canRise);
}

void PageLinkNewSkillInfo::DrawSkillButtons() {
    // One result drives the arrow, the button and its dot, so the three cannot disagree.
    const bool canUpgrade = LinkRules::IsUpgradeAble(CardIdx, _skillSlot);
    BarLevelUp->DrawSkillCost(CardIdx, _skillSlot);
    ObjSkillLevelUpArrow->SetActive(canUpgrade);
    BtnSkillLevelUp->SetInteractable(canUpgrade);
    RedDotSystem::Instance().SetActive(canUpgrade, LINK_OK_SKILL_LEVELUP_BUTTON, 0);

    const bool isOwned = LinkRules::IsOwned(CardIdx);
    // Only an owned hero's skill can count as the link skill. The button is disabled both for that
    // skill, which is already set, and for a hero that the player lacks.
    const bool isLinkSkill = isOwned && _skillSlot == LinkSkillSlotOf(CardIdx);
    TextSetSkill->SetText(GetString(isLinkSkill ? "common_mounting" : "common_skill_mount"));
    BtnSetSkill->SetInteractable(isOwned && !isLinkSkill);
}

void PageLinkNewSkillInfo::DrawExchangeButton() {
    // A rule type of 0 marks a hero whose cards cannot be traded. With too few cards the button
    // still shows, and a press tells how many are needed; the dot follows IsExchangeable instead.
    BtnCardExchaning->SetActive(LinkRules::IsOwned(CardIdx) && LinkRules::ExchangeRule(CardIdx).type != 0);
    RedDotSystem::Instance().SetActive(LinkRules::IsExchangeable(CardIdx), CARD_EXCHANGEABLE_SKILL_PAGE_BUTTON, 0);
}

// Lists the passives of all the hero's skills at their current levels, with an arrow at the chosen
// one. The text for an empty list appears only when no skill has a buff.
void PageLinkNewSkillInfo::DrawSkillInfo() {
    bool hasPassive = false;
    for (int slot = 0; slot < SKILL_COUNT; ++slot) {
        const Zun::CharacterSkillData skill = LinkRules::Skill(CardIdx, slot);
        ObjPassiveSkill[slot]->SetActive(skill.buff_id != 0);
        if (skill.buff_id == 0) continue;
        TextPassiveSkillDesc[slot]->SetText(PassiveText(skill, LinkRules::SkillLevel(CardIdx, slot)));
        ImgPassiveSkillArrow[slot]->SetActive(slot == _skillSlot);
        hasPassive = true;
    }
    TextPassiveEmpty->SetActive(!hasPassive);
}

void PageLinkNewSkillInfo::OnClickSkillTab(int skillSlot) {
    // Pressing the tab that is already open changes nothing, so the redraw is skipped.
    if (std::exchange(_skillSlot, skillSlot) != skillSlot) DrawSkill();
}

void PageLinkNewSkillInfo::OnClickSkillDetail() const {
    // Hero and skill are copied at the click, so the popup does not depend on what the panel shows
    // by the time it opens.
    UIHelper::OpenUI<PopupInfoSkill>(
        [card = CardIdx, slot = _skillSlot](PopupInfoSkill& popup) { popup.Show(card, slot); });
}

void PageLinkNewSkillInfo::OnClickMountingLink() {
    // A running burst blocks changes only to the preset in use; the other presets stay editable.
    if (LinkRules::IsEditingAppliedPreset() && LinkActions::IsBurstRunning()) {
        return UIHelper::Alert(GetString("common_guide"), GetString("str_transform_alert"));
    }
    // Makes the same test as DrawLinkButton, so the press does what the label says. Removal uses
    // the slot where the hero was found, which may differ from the chosen one.
    if (const int placedIn = LinkRules::SlotInEditedPreset(CardIdx); placedIn >= 0) {
        LinkActions::Unmount(this, CardIdx, placedIn, AfterChange());
    } else {
        LinkActions::Mount(this, CardIdx, _selectLinkSlot, AfterChange());
    }
}

void PageLinkNewSkillInfo::OnClickCardExchanging() {
    const int needed = LinkRules::ExchangeRule(CardIdx).material_count;
    // With 10 cards needed, 7 spare ones bring up the toast and 10 open the popup.
    if (LinkRules::SpareCards(CardIdx) < needed) {
        return UIHelper::Toast(Format(GetString("str_charactercard_less"), needed));
    }
    UIHelper::OpenUI<PopupCardExchange>(
        [hero = LinkRules::Hero(CardIdx)](PopupCardExchange& popup) { popup.Show(hero); },
        WhileAlive(this, AfterChange()));
}

// The returned action reads CardIdx when it runs, not when it is made, so a late reply redraws the
// hero shown by then. It captures a bare `this`, so whoever keeps it must not run it after the
// panel is gone.
Action PageLinkNewSkillInfo::AfterChange() {
    return [this] {
        DrawInfo(CardIdx);
        if (CallBackSkillInfo) CallBackSkillInfo();
    };
}
