#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

class Control;

/// Covers a skill slot until the player's level opens it. It tells that level when pressed, and announces the opening.
class CellLock : public Component {
public:
    enum class TYPE_LOCK { NONE, CHARACTER_SKILL_SLOT_LOCK };

    /// Runs after a press on the lock.
    void SetCallback(std::function<void(CellLock&)> callback) { _callback = std::move(callback); }
    /// `idx` is the slot's number, from 1.
    void DrawInfo(TYPE_LOCK type, int idx);
    void ShowLock(bool show);
    bool IsLocked() const;
    void OnClick(TYPE_LOCK type);

protected:
    void OnStart() override;

private:
    void OnLevelChanged(int level);

    Ref<Node> ImgLock{this, "ImgLock"};
    Ref<Node> ImgLockChain{this, "ImgLockChain"};
    Ref<Control> ImgClickArea{this, "ImgClickArea"};

    TYPE_LOCK _lockType = TYPE_LOCK::NONE;
    int _skillOpenLv = 0;
    Subscription levelWatch_;
    std::function<void(CellLock&)> _callback;
};
