#include "framework/GameRoot.h"

#include "engine/reactive/Timer.h"
#include "framework/screens/UISystem.h"
#include "player/UserDataSystem.h"
#include "player/buffs/ZunBuffSystem.h"
#include "player/events/ZunEventSystem.h"

GameRoot::GameRoot() {
    uiSystem_ = std::make_shared<Zun::UISystem>();
    userData_ = std::make_shared<UserDataSystem>();
    buffSystem_ = std::make_shared<ZunBuffSystem>(*userData_);
    eventSystem_ = std::make_shared<ZunEventSystem>(*userData_);
}

void GameRoot::OnCreate() {}

Subscription GameRoot::PauseCallback(Owner owner, std::function<void(bool)> callback) {
    return _pauseCallback.Subscribe(std::move(owner), std::move(callback));
}

void GameRoot::WaitSecondCallback(float seconds, Action callback) {
    Timer::After(this, seconds, std::move(callback));
}
