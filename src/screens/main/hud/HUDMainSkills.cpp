// The strip that shows the hero's skills or, during a link burst, the link heroes.

#include "battle/controller/InGameController.h"
#include "battle/units/ArenaCharacter.h"
#include "battle/units/MainCharacter.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "framework/ConfigAsset.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "framework/UtilityUI.h"
#include "player/store/DeviceRecords.h"
#include "player/store/PlayerGrowth.h"
#include "player/store/PlayerLinks.h"
#include "player/store/RunningBattle.h"
#include "screens/main/hud/HUDMain.h"
#include "screens/main/hud/cells/CellHUDLinkSlot.h"
#include "screens/main/hud/cells/CellLock.h"
#include "screens/main/hud/cells/CellSkill.h"
#include "tables/Tables.h"
#include "tables/rows/Define.h"
#include "tables/rows/HeroTables.h"

namespace {

using Slot = CellHUDLinkSlot::HUD_LINK_SLOT;

constexpr double kSwitchSeconds = 0.5;

bool IsOpen(int slot) {
    return UserData<PlayerLinks>().IsLinkSlotOpen(static_cast<Config::LINK_SLOT>(slot));
}

}  // namespace

// Swaps the skill row and the link row. Going back to skills waits for the closing animation,
// while going to links happens at once, with the effect and the dimming lasting only for the
// entrance.
void HUDMain::SettingSkillSlot(TYPE_HUD_SKILL_SLOT typeHUDSkillSlot) {
    TypeHUDSkillSlot = typeHUDSkillSlot;
    if (typeHUDSkillSlot == TYPE_HUD_SKILL_SLOT::SKILL_SLOT) {
        ObjAnimLinkSlot->SetTrigger("End");
        Timer::After(this, kSwitchSeconds, [this] {
            // A new link may start within the half second. If the row closes at 0 and a link
            // begins at 0.3, this timer fires at 0.5 and must not hide the row now in use.
            if (TypeHUDSkillSlot != TYPE_HUD_SKILL_SLOT::SKILL_SLOT) return;
            ObjAnimLinkSlot->SetActive(false);
            ObjSkillSlot->SetActive(true);
            // Hidden, the row is filled afresh for the next link, in case the links changed meanwhile.
            DrawLinkSlots();
        });
        return;
    }

    // Filled before it is activated, so the row never appears with the marks of the previous link.
    DrawLinkSlots();
    ObjLinkHUDEffect->SetActive(true);
    ImgDim->SetActive(true);
    ObjAnimLinkSlot->SetActive(true);
    // An "End" trigger not yet consumed would close the row as soon as its opening starts.
    ObjAnimLinkSlot->ResetTrigger("End");
    ObjAnimLinkSlot->PlayFromStart("Start");
    ObjSkillSlot->SetActive(false);
    Timer::After(this, kSwitchSeconds, [this] {
        ObjLinkHUDEffect->SetActive(false);
        ImgDim->SetActive(false);
    });
}

// Packs the chosen heroes to the left. With slots holding none, 7 and 9, cell 0 shows 7, cell 1
// shows 9 and cell 2 is empty. One pass is enough: packed never exceeds slot, so resetting cell
// `slot` can't wipe a hero already placed.
void HUDMain::DrawLinkSlots() {
    int packed = 0;
    for (int slot = 0; slot < CellHUDLink.Count(); ++slot) {
        CellHUDLink[slot]->DrawInfo(IsOpen(slot) ? Slot::EMPTY : Slot::LOCK, 0);
        const int hero = UserData<PlayerLinks>().LinkSlot.at(slot).Get();
        if (IsOpen(slot) && hero != 0) CellHUDLink[packed++]->DrawInfo(Slot::ACTIVE, hero);
    }
}

/// A link shows the slots and the banner at once, with the faces of the link heroes: the hidden row is given them, and
/// the banner asks for them ahead while it waits faded out, so that their pictures are rasterised before then.
void HUDMain::DrawLinkFacesAhead() {
    std::vector<Sprite> faces;
    for (int slot = 0; slot < CellHUDLink.Count(); ++slot) {
        const int hero = UserData<PlayerLinks>().LinkSlot.at(slot).Get();
        if (IsOpen(slot) && hero != 0) faces.push_back(UtilityUI::ItemImg(Config::TYPE_ITEM::CARD, hero));
    }
    ImgLink->SetSpritesAhead(std::move(faces));
    // Skipped while the row is showing, because a refill would erase the marks DrawLink has set
    // for the heroes who have acted and the one acting.
    if (!ObjAnimLinkSlot->ActiveSelf()) DrawLinkSlots();
}

void HUDMain::DrawSkill() {
    const auto hero = Zun::GetTable<Zun::Character>().GetData(Config::MAIN_CHARACTER_IDX);
    for (int slot = 0; slot < Config::SKILL_COUNT; ++slot) {
        CellSkills[slot]->DrawInfo(Config::MAIN_CHARACTER_IDX, hero.GetSkillIdx(slot), slot);
        // The lock cell is given the slot number counted from 1, so slot 0 passes 1.
        CellLocks[slot]->DrawInfo(CellLock::TYPE_LOCK::CHARACTER_SKILL_SLOT_LOCK, slot + 1);
    }
}

// Shows the cooldowns of whoever fights for the player, which in the arena is the ally arena
// character. Without a fighter the cells keep their last drawing. Each cell gets the cooldown from
// the master data and the fighter's own current value.
void HUDMain::DrawCoolTimes() {
    const InGameController& battle = InGameController::Instance();
    const CharacterBase* fighter = battle.MainCharacter;
    if (UserData<RunningBattle>().TypeBattle == Config::TYPE_BATTLE::ARENA) fighter = battle.AllyArenaCharacter;
    if (!fighter) return;
    for (int slot = 0; slot < Config::SKILL_COUNT; ++slot)
        CellSkills[slot]->CoolTime(fighter->CharacterMasterData.SkillCoolTime[slot], fighter->SkillCoolTime[slot]);
}

// A tap uses a skill only under manual control: it is ignored without a hero, during a link and
// while auto battle is on. The null test has to stay first.
void HUDMain::OnClickSkill(Config::SKILL_SLOT typeSlot) {
    MainCharacter* hero = InGameController::Hero();
    if (!hero || hero->IsLinkState || UserData<DeviceRecords>().PlayOptionData.OptionBattleAuto.Get()) return;
    hero->UseSkill(Config::ToInt(typeSlot));
}

// Plays the banner for the hero whose turn it is and then moves the mark in the row. With isPlay
// false nothing changes, so it does not serve to stop a banner.
void HUDMain::ActionLink(bool isPlay, int idx) {
    if (!isPlay) return;
    ImgLink->SetSprite(UtilityUI::ItemImg(Config::TYPE_ITEM::CARD, idx));
    TextLink->SetText(Zun::GetString(Zun::GetTable<Zun::Character>().GetData(idx).name));
    AnimLinkBg->SetTrigger(Config::ANIM_PLAY);
    AnimLink->SetTrigger(Config::ANIM_PLAY);
    ParticleLink->Play();
    DrawLink(idx);
}

// Marks the row around the acting hero. For heroes 7, 9 and 4 with idx 9, cell 0 becomes DISABLE,
// cell 1 ACTIVE_SELECT and cell 2 ACTIVE.
void HUDMain::DrawLink(int idx) {
    // If no cell holds idx, the last one counts as acting, so every cell before it is disabled and
    // none is left waiting.
    int acting = CellHUDLink.Count() - 1;
    for (int i = 0; i < CellHUDLink.Count(); ++i) {
        if (CellHUDLink[i]->Idx == idx) acting = i;
    }

    for (int i = 0; i < CellHUDLink.Count(); ++i) {
        CellHUDLinkSlot& cell = *CellHUDLink[i];
        // Locked or empty cells after the acting one are not waiting and keep their drawing.
        const bool isWaiting = i > acting && cell.TypeSlot != Slot::LOCK && cell.Idx != 0;
        if (i < acting) cell.DrawInfo(Slot::DISABLE, cell.Idx);
        if (i == acting) cell.DrawInfo(Slot::ACTIVE_SELECT, cell.Idx);
        if (isWaiting) cell.DrawInfo(Slot::ACTIVE, cell.Idx);
        // Cell 0 has no image of this kind, so there is one fewer than there are cells and cell i
        // uses i - 1. In the example above image 0 turns gray and image 1 white.
        if (i > 0) ImgLinkActive[i - 1]->SetColor(Config::GetColor(isWaiting ? "white" : "Default_Gray"));
    }
}

void HUDMain::DrawLinkGauge() {
    for (int slot = 0; slot < CellHUDLink.Count(); ++slot) {
        // Touches only cells still drawn as locked whose slot has since opened, so heroes and
        // marks already in the row survive.
        if (IsOpen(slot) && CellHUDLink[slot]->TypeSlot == Slot::LOCK) CellHUDLink[slot]->DrawInfo(Slot::EMPTY, 0);
    }
    const bool isOpened = IsCurrentLinkGaugeUiOpened();
    ImgLinkBg->SetActive(isOpened);
    ImgLinkBgDisabled->SetActive(!isOpened);
}

// The opening level itself counts: with a value of 10, the gauge is open at level 10 and closed at
// 9.
bool HUDMain::IsCurrentLinkGaugeUiOpened() const {
    return Zun::Define::Float("link_gauge_open_level") <= UserData<PlayerGrowth>().Level.Get();
}

Slider& HUDMain::BarLink() const {
    return *BarLinkCount;
}

Animator& HUDMain::AnimSoul() const {
    return *AnimGetSoul;
}
