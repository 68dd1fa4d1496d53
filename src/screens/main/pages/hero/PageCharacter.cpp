/*
 * Draws the hero page and connects it to the player's goods, the badges, the tutorial and the
 * popups opened from it. DrawInfo settles which tab is current, redraws that tab's parts and then
 * switches the two halves of the page. Between full draws, changes in gold, experience or combat
 * power refresh just the parts that depend on them. The level panel handles its own purchases and
 * calls back here for the stat list.
 */
#include "screens/main/pages/hero/PageCharacter.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/ConfigAsset.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "framework/cells/CellItem.h"
#include "framework/cells/CellStat.h"
#include "framework/cells/DrawHelper.h"
#include "framework/screens/UIHelper.h"
#include "player/UserDataPart.h"
#include "player/badges/RedDotSystem.h"
#include "player/records/PlayerBuild.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerGrowth.h"
#include "screens/features/hero/PopupCharacterStatInfo.h"
#include "screens/features/skill/PopupCharacterSkill.h"
#include "screens/features/tier/CellAdvancementTier.h"
#include "screens/features/tier/PopupTierBuff.h"
#include "screens/main/hud/cells/CellLock.h"
#include "screens/main/hud/cells/CellSkill.h"
#include "screens/main/pages/hero/HeroLevelPanel.h"
#include "tables/rows/Define.h"
#include "tables/rows/HeroTables.h"
#include "tutorial/ZunTutorialSystem.h"

REGISTER_COMPONENT(PageCharacter);

namespace {

using Config::MAIN_CHARACTER_IDX;
using Config::ToInt;
using Config::TYPE_EQUIPMENT;
using Config::TYPE_STAT;

constexpr auto kSkillBadge = RedDotSystem::TYPE_NOTI::CHARACTER_OK_SKILL_LEVELUP_PORTRAIT;
// Any real slot is zero or above, so a negative value can stand for no choice.
constexpr int kKeepSlot = -1;
constexpr std::array kDrawStats{TYPE_STAT::ATK,       TYPE_STAT::CRT_PROB, TYPE_STAT::CRT_DMG,
                                TYPE_STAT::ATK_SPEED, TYPE_STAT::HP,       TYPE_STAT::HP_HEALING};

void DrawWorn(CellItem& cell, TYPE_EQUIPMENT type) {
    cell.InitDraw();
    cell.DrawInfo(Config::TYPE_ITEM::EQUIPMENT, UserData<PlayerGoods>().GetUserMountEquipmentIdx(type), uint64_t{1});
    cell.ShowCellText(false);
    cell.ShowBgItem(false);
}

}  // namespace

void PageCharacter::Init() {
    // The panel redraws itself after a reply; the callback adds the stat list, which lies outside
    // the panel.
    LevelPanel->Init([this] { DrawCharacterStat(); });
    SettingRedDot();
    SettingTutorial();
}

void PageCharacter::OnStart() {
    UserData<PlayerGrowth>().CombatPower.Subscribe(this, [this](uint64_t power) {
        TextCombatPower->SetText(Zun::Utility::NumberUnitAdd(power, 2));
        ParticleCombatPower->Play();
    });
    // NONE is left out, as its value of -1 matches no toggle.
    for (const TYPE_TAB tab : {TYPE_TAB::CHARACTER, TYPE_TAB::ADVANCEMENT}) {
        Tabs[ToInt(tab)]->PointerClick().Subscribe(this, [this, tab] {
            // A tap on the tab already shown draws nothing.
            if (_isTab != tab) DrawInfo(tab);
        });
    }
    BtnAdvancementOption->OnClick(this, [this] {
        UIHelper::OpenUI<PopupTierBuff>([](PopupTierBuff& popup) { popup.DrawInfo(); },
                                        WhileAlive(this, [this] { DrawAdvancementTier(); }));
    });
    BtnStatDetail->OnClick(this, [] { UIHelper::OpenUI<PopupCharacterStatInfo>(); });
    SettingSkillTaps();
    // Draws made before the skeleton has its data leave the hero alone, so the load callback draws
    // it once the data is there.
    SpineCharacter->Load(Format("{0}_SkeletonData", MAIN_CHARACTER_IDX), [this] { DrawCharacterSpine(); });
}

void PageCharacter::SettingSkillTaps() {
    BtnSkillPopup->OnClick(this, [this] { OpenSkillPopup(ToInt(Config::SKILL_SLOT::SKILL_1)); });
    for (int slot = 0; slot < Config::SKILL_COUNT; ++slot) {
        CellSkills[slot]->SetCallback([this, slot](CellSkill& cell) {
            // The cell's selection mark is cleared, since a tap here opens the popup and selects
            // nothing on the page.
            cell.ShowSelect(false);
            OpenSkillPopup(slot);
        });
        // A locked slot still opens the popup, but without choosing that slot in it.
        CellLocks[slot]->SetCallback([this](CellLock&) { OpenSkillPopup(kKeepSlot); });
    }
}

void PageCharacter::OpenSkillPopup(int slot) {
    const auto show = [slot](PopupCharacterSkill& popup) {
        // The slot is set before Show, so the popup opens on the tapped skill.
        if (slot != kKeepSlot) popup.SetSkillSlot(slot);
        popup.Show(MAIN_CHARACTER_IDX);
    };
    const auto redraw = WhileAlive(this, [this] { DrawCharacterSkill(); });
    UIHelper::OpenUI<PopupCharacterSkill>(show, redraw);
}

void PageCharacter::SettingRedDot() {
    RedDotSystem& badges = RedDotSystem::Instance();
    for (int slot = 0; slot < Config::SKILL_COUNT; ++slot) {
        // The slot number is the badge's id, and DrawCharacterSkill must use the same number to
        // switch it.
        badges.Create(kSkillBadge, CellSkills[slot]->GetNode(), RedDotSystem::TYPE_SORT::NONE, slot);
    }
    GameRoot::Instance().UISystem().GetUI<PopupCharacterSkill>(
        [](PopupCharacterSkill& popup) { popup.Init(MAIN_CHARACTER_IDX); });

    const auto redraw = [this] {
        DrawCharacterSkill();
        DrawCharacterLevel();
    };
    badges.SetDraw(this, RedDotSystem::TYPE_DRAW::DRAW_CHARACTER, redraw);
    // Experience affects the level offer alone, while a change in gold redraws the skills too.
    // Neither subscription checks whether the page is visible, and the draws also switch the
    // badges, so those follow the totals while the page is hidden.
    UserData<PlayerGoods>().Exp.Changed().Subscribe(this, [this] { DrawCharacterLevel(); });
    UserData<PlayerGoods>().Gold.Subscribe(this, redraw);
}

// Binds the level-up button and the first skill cell to their tutorial steps. The trackers capture
// both by reference, so the button and the cell must outlive any call to them.
void PageCharacter::SettingTutorial() {
    using enum TYPE_NAVIGATOR;
    ZunTutorialSystem& tutorial = GameRoot::Instance().TutorialSystem();

    Button& levelUp = *LevelPanel->BtnLevelUp;
    tutorial.BindWithTutorialElement(BOTTOM_PAGECHARACTER_BUTTON_LEVELUP, levelUp.GetNode(), levelUp.PointerClick());
    tutorial.SetArrowTracker(BOTTOM_PAGECHARACTER_BUTTON_LEVELUP, [&levelUp] { return levelUp.ActiveInHierarchy(); });

    CellSkill& skill = *CellSkills[0];
    tutorial.BindWithTutorialElement(BOTTOM_PAGECHARACTER_BUTTON_SKILL, skill.GetNode(), skill.BtnCell->PointerClick());
    tutorial.SetArrowTracker(BOTTOM_PAGECHARACTER_BUTTON_SKILL, [&skill] {
        const auto* popup = UIHelper::GetUI<PopupCharacterSkill>();
        // The popup pointer may be null, in which case the arrow depends on the cell alone. Once
        // the popup is shown the arrow goes away, although the cell beneath may still be active.
        if (popup && popup->IsShown()) return false;
        return skill.ActiveInHierarchy();
    });
}

void PageCharacter::DrawInfo(TYPE_TAB tab) {
    if (tab != TYPE_TAB::NONE) _isTab = tab;
    // NONE has to be resolved before the tab is used as an index below. On a first call with NONE,
    // _isTab is still -1 and becomes CHARACTER, which is toggle 0.
    if (_isTab == TYPE_TAB::NONE) _isTab = TYPE_TAB::CHARACTER;

    const bool showsHero = _isTab == TYPE_TAB::CHARACTER;
    if (showsHero) {
        DrawCharacterSpine();
        DrawCharacterEquip();
        DrawCharacterSkill();
        DrawCharacterStat();
        DrawCharacterLevel();
    } else {
        DrawAdvancementTier();
    }
    Tabs[ToInt(_isTab)]->SetIsOn(true);
    BtnAdvancementOption->SetActive(!showsHero);
    ObjCharacter->SetActive(showsHero);
    ObjAdvancement->SetActive(!showsHero);
}

void PageCharacter::DrawCharacterSpine() {
    // The skin is named after the worn weapon, so a weapon with index 1203 gives e_icon_1203.
    const std::string skin =
        Format("e_icon_{0}", UserData<PlayerGoods>().GetUserMountEquipmentIdx(TYPE_EQUIPMENT::WEAPON));
    if (!SpineCharacter->HasData()) return;
    // With the right skin on and an animation set, nothing is done; otherwise each redraw of the
    // page would start the idle loop again.
    if (SpineCharacter->SkinName() == skin && !SpineCharacter->AnimationName().empty()) return;
    SpineCharacter->SetSkin(skin);
    SpineCharacter->Play(Config::STR_STATE.at(ToInt(Config::TYPE_STATE::IDLE)), true);
}

void PageCharacter::DrawCharacterEquip() {
    DrawWorn(*CellItemWeapon, TYPE_EQUIPMENT::WEAPON);
    DrawWorn(*CellItemArmor, TYPE_EQUIPMENT::ARMOR);
    DrawWorn(*CellItemAccessories, TYPE_EQUIPMENT::ACCESSORLES);
}

void PageCharacter::DrawCharacterSkill() {
    const Zun::CharacterData hero = Zun::GetTable<Zun::Character>().GetData(MAIN_CHARACTER_IDX);
    for (int slot = 0; slot < Config::SKILL_COUNT; ++slot) {
        CellSkill& cell = *CellSkills[slot];
        CellLock& lock = *CellLocks[slot];
        // Slots count from 0 here but from 1 in the lock's numbering, so slot 0 asks about lock 1.
        lock.DrawInfo(CellLock::TYPE_LOCK::CHARACTER_SKILL_SLOT_LOCK, slot + 1);
        cell.EnableBtn(true);
        cell.ShowSelect(false);

        const int skill = hero.GetSkillIdx(slot);
        cell.SetActive(skill != 0);
        // A skill index of 0 means the slot holds no skill, so its cell stays hidden and there is
        // nothing to draw.
        if (skill == 0) continue;
        cell.DrawInfo(MAIN_CHARACTER_IDX, skill, slot);
        // The badge needs all three: an upgrade within reach, an open slot and a skill below its
        // maximum.
        RedDotSystem::Instance().SetActive(cell.IsUpgradeAble() && !lock.IsLocked() && !cell.IsMax, kSkillBadge, slot);
    }
}

void PageCharacter::DrawCharacterStat() {
    _listStat.Draw(kDrawStats,
                   [](CellStat& cell, TYPE_STAT stat) { GorvaneHelpers::DrawHelper::DrawInfoStat(cell, stat); });
}

void PageCharacter::DrawCharacterLevel() {
    LevelPanel->DrawInfo();
}

void PageCharacter::DrawAdvancementTier() {
    constexpr int kTierCount = 7;
    _listAdvancementTier.Resize(kTierCount);
    // Tier values start at 1, as 0 stands for no tier; rows 0 to 6 therefore show tiers 1 to 7.
    for (int i = 0; i < kTierCount; ++i) _listAdvancementTier[i].DrawInfo(static_cast<Config::TIER_ADVANCEMENT>(i + 1));
    DrawCurrentTier();
}

void PageCharacter::DrawCurrentTier() {
    const int tier = ToInt(UserData<PlayerBuild>().AdvancementTier);
    ObjTopInfo->SetActive(tier != 0);
    ObjTopEmptyInfo->SetActive(tier == 0);
    // No tier means no table entries to look up, so the method stops once the empty panel is
    // showing.
    if (tier == 0) return;

    // The tier number is part of the key: tier 3 reads advancement_stats_atk_3 and
    // advancement_stats_hp_3.
    const float attack = Zun::Define::Float(Format("advancement_stats_atk_{0}", tier));
    const float health = Zun::Define::Float(Format("advancement_stats_hp_{0}", tier));
    TextTier->SetText(Zun::GetString(Format("common_advancement_idx_{0}", tier)));
    ImgIconTier->SetSprite(Config::GetUIImage(Format("icon_tier_{0}", tier)));
    // The localized text is itself the format pattern, so each translation must keep a place for
    // the value.
    TextStat1->SetText(Format(Zun::GetString("common_atk_adva"), attack));
    TextStat2->SetText(Format(Zun::GetString("common_hp_adva"), health));
}
