/*
 * Builds the services that the rest of the game reaches through the root, then the nodes that its
 * screens hang from. The constructor makes the shared services, and OnCreate adds what needs the
 * root's node: the purchase manager, the two canvases and the lock screen. The pause and delay
 * helpers tie callbacks to an owner.
 */
#include "framework/GameRoot.h"

#include "app/services/InAppPurchaseManager.h"
#include "app/services/PluginSystem.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/PointerRouter.h"
#include "framework/LocalizeExtention.h"
#include "framework/pools/PoolSystem.h"
#include "framework/screens/LockScreen.h"
#include "framework/screens/UISystem.h"
#include "framework/sound/SoundPlayer.h"
#include "player/UserDataSystem.h"
#include "player/buffs/ZunBuffSystem.h"
#include "player/events/ZunEventSystem.h"
#include "tutorial/ZunTutorialSystem.h"

namespace {

Node& AddUiRoot(Node& parent, std::string name) {
    return parent.AddChild(std::move(name)).AddComponent<Canvas>().GetNode();
}

}  // namespace

UserDataSystem& UserData() {
    return GameRoot::Instance().UserData();
}

GameRoot::GameRoot() {
    uiSystem_ = std::make_shared<Zun::UISystem>();
    poolSystem_ = std::make_shared<Zun::PoolSystem>();
    userData_ = std::make_shared<UserDataSystem>();
    pluginSystem_ = std::make_shared<::PluginSystem>();
    // The buff and event services are built on the user data, so it has to be made before them.
    buffSystem_ = std::make_shared<ZunBuffSystem>(*userData_);
    eventSystem_ = std::make_shared<ZunEventSystem>(*userData_);
    tutorialSystem_ = std::make_shared<ZunTutorialSystem>();
}

void GameRoot::OnCreate() {
    // Unlike the services made in the constructor, this is a component of the root's node, and
    // only its address is kept.
    inAppManager_ = &GetNode().AddComponent<Zun::InAppPurchaseManager>();
    Zun::LocalizeExtention::ServeLayouts();
    PointerRouter::Current().OnControlTapped.Subscribe(this, [] { Zun::PlaySound("btn_click"); });
    UISystem().SetHudUI(AddUiRoot(GetNode(), "HUDUITrans"));
    UISystem().SetUI(AddUiRoot(GetNode(), "UITrans"));
    // Loaded under the UI root, which therefore has to be set first.
    UISystem().SetLockScreen(Layouts::Load<Zun::LockScreen>("LockScreen", UISystem().UIRoot()));
}

Subscription GameRoot::PauseCallback(Owner owner, std::function<void(bool)> callback) {
    // Boot subscribes the root to the application's pause and passes it on through this event.
    return _pauseCallback.Subscribe(std::move(owner), std::move(callback));
}

void GameRoot::WaitSecondCallback(float seconds, Action callback) {
    Timer::After(this, seconds, std::move(callback));
}
