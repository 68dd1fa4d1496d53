#include "framework/GameRoot.h"

#include "engine/reactive/Timer.h"
#include "framework/screens/UISystem.h"

GameRoot::GameRoot() {
    uiSystem_ = std::make_shared<Zun::UISystem>();
}

void GameRoot::OnCreate() {}

Subscription GameRoot::PauseCallback(Owner owner, std::function<void(bool)> callback) {
    return _pauseCallback.Subscribe(std::move(owner), std::move(callback));
}

void GameRoot::WaitSecondCallback(float seconds, Action callback) {
    Timer::After(this, seconds, std::move(callback));
}
