#pragma once

#include "framework/Singleton.h"

class UserDataSystem;
class ZunBuffSystem;
class ZunEventSystem;

namespace Zun {
class PoolSystem;
class UISystem;
}  // namespace Zun

/// The root of the app: it owns the long-lived systems and runs the boot.
class GameRoot : public Zun::Singleton<GameRoot> {
public:
    GameRoot();

    Zun::UISystem& UISystem() const { return *uiSystem_; }
    Zun::PoolSystem& PoolSystem() const { return *poolSystem_; }
    UserDataSystem& UserData() const { return *userData_; }
    ZunBuffSystem& BuffSystem() const { return *buffSystem_; }
    ZunEventSystem& EventSystem() const { return *eventSystem_; }

    /// Owns what belongs to one signed-in game. It ends when the game is cleared.
    Owner Session() const { return session_; }
    void EndSession() { session_.Renew(); }

    /// `callback` gets true when the app is paused and false when it resumes.
    Subscription PauseCallback(Owner owner, std::function<void(bool)> callback);
    void WaitSecondCallback(float seconds, Action callback);

    /// True from when the boot has loaded the clock, the tables and the sounds.
    bool IsInit = false;

protected:
    void OnCreate() override;

private:
    std::shared_ptr<Zun::UISystem> uiSystem_;
    std::shared_ptr<Zun::PoolSystem> poolSystem_;
    std::shared_ptr<UserDataSystem> userData_;
    std::shared_ptr<ZunBuffSystem> buffSystem_;
    std::shared_ptr<ZunEventSystem> eventSystem_;
    Subject<bool> _pauseCallback;
    Lifetime session_;
};
