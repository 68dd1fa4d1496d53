/*
 * Passes news from battle units to the screens without either knowing the other: each free
 * function emits on one subject of the current scene's News.
 */
#include "battle/units/UnitScreens.h"

#include "engine/scene/Scene.h"

namespace UnitScreens {

// Looked up at every call and not kept, so the news follows a change of scene.
News& News::Instance() {
    return Scene::Current().Service<News>();
}

void ShowLinkSlots() {
    News::Instance().LinkSlotsShown.Emit(true);
}

void ShowSkillSlots() {
    News::Instance().LinkSlotsShown.Emit(false);
}

void AnnounceLinkHero(int cardIdx) {
    News::Instance().LinkHeroEntered.Emit(cardIdx);
}

void ResetBossBars() {
    News::Instance().BossBarsReset.Emit();
}

void ShowSoul(const Node& unit) {
    // Subscribers get a bare pointer, which is good only while the unit lives.
    News::Instance().SoulReleased.Emit(&unit);
}

void ShowGoldPickUp(Vec2 takenFrom) {
    News::Instance().GoldPickedUp.Emit(takenFrom);
}

void ShowLowHpWarning(bool show) {
    News::Instance().LowHpWarningShown.Emit(show);
}

}  // namespace UnitScreens
