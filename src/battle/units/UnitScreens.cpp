// clang-format off
#include "battle/units/UnitScreens.h"

#include "framework/screens/UIHelper.h"
#include "screens/main/effects/InGameUIController.h"
#include "screens/main/hud/HUDMain.h"

namespace UnitScreens {

void ShowLinkSlots() {
    // WIRE(HUDMain): if (auto* hud = UIHelper::GetUI<HUDMain>()) hud->SettingSkillSlot(HUDMain::TYPE_HUD_SKILL_SLOT::LINK_SLOT);
}

void ShowSkillSlots() {
    // WIRE(HUDMain): auto* hud = UIHelper::GetUI<HUDMain>();
    // WIRE(HUDMain): if (!hud) return;
    // WIRE(HUDMain): hud->SettingSkillSlot(HUDMain::TYPE_HUD_SKILL_SLOT::SKILL_SLOT);
    // WIRE(HUDMain): hud->ActionLink(false, 0);
}

void AnnounceLinkHero([[maybe_unused]] int cardIdx) {
    // WIRE(HUDMain): if (auto* hud = UIHelper::GetUI<HUDMain>()) hud->ActionLink(true, cardIdx);
}

void ResetBossBars() {
    // WIRE(HUDMain): if (auto* hud = UIHelper::GetUI<HUDMain>()) hud->InitBossHp();
}

void ShowSoul([[maybe_unused]] const Node& unit) {
    // WIRE(HUDMain): if (auto* overlay = InGameUIController::GetInGameUIController()) overlay->ShowSoulEffect(unit);
}

void ShowGoldPickUp([[maybe_unused]] Vec2 takenFrom) {
    // WIRE(HUDMain): if (auto* overlay = InGameUIController::GetInGameUIController()) overlay->ShowGetGoldEffect(takenFrom);
}

void ShowLowHpWarning([[maybe_unused]] bool show) {
    // WIRE(HUDMain): if (auto* overlay = InGameUIController::GetInGameUIController()) overlay->CharacterHpEffect(show);
}

}  // namespace UnitScreens
