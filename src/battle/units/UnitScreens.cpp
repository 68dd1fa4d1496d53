#include "battle/units/UnitScreens.h"

#include "framework/screens/UIHelper.h"
#include "screens/main/effects/InGameUIController.h"
#include "screens/main/hud/HUDMain.h"

namespace UnitScreens {

void ShowLinkSlots() {
    if (auto* hud = UIHelper::GetUI<HUDMain>()) hud->SettingSkillSlot(HUDMain::TYPE_HUD_SKILL_SLOT::LINK_SLOT);
}

void ShowSkillSlots() {
    auto* hud = UIHelper::GetUI<HUDMain>();
    if (!hud) return;
    hud->SettingSkillSlot(HUDMain::TYPE_HUD_SKILL_SLOT::SKILL_SLOT);
    hud->ActionLink(false, 0);
}

void AnnounceLinkHero(int cardIdx) {
    if (auto* hud = UIHelper::GetUI<HUDMain>()) hud->ActionLink(true, cardIdx);
}

void ResetBossBars() {
    if (auto* hud = UIHelper::GetUI<HUDMain>()) hud->InitBossHp();
}

void ShowSoul(const Node& unit) {
    if (auto* overlay = InGameUIController::GetInGameUIController()) overlay->ShowSoulEffect(unit);
}

void ShowGoldPickUp(Vec2 takenFrom) {
    if (auto* overlay = InGameUIController::GetInGameUIController()) overlay->ShowGetGoldEffect(takenFrom);
}

void ShowLowHpWarning(bool show) {
    if (auto* overlay = InGameUIController::GetInGameUIController()) overlay->CharacterHpEffect(show);
}

}  // namespace UnitScreens
