#pragma once

#include "engine/scene/Component.h"
#include "framework/config/Config.h"

class Animator;
class Button;
class Label;

/// What the floors of the equipment and the defense dungeon share: a heading, a lock, and details that fold away.
class FloorCell : public Component {
public:
    bool IsOn() const { return _isOn; }
    /// Unfolds or folds the details.
    void SetIsOn(bool isOn);

protected:
    /// `lockKey` names the text that tells what opens a closed floor.
    void DrawHeading(bool isOpen, Config::TYPE_DUNGEON type, int floor, const char* lockKey);
    void OpenTicket(int stage, bool isCleared) const;

    Ref<Button> BtnFloor{this, "BtnFloor"};
    Ref<Button> BtnInfo{this, "BtnInfo"};
    Config::TYPE_DUNGEON _type = Config::TYPE_DUNGEON::NONE;
    int _floor = 0;

private:
    Ref<Animator> AnimFloor{this, "AnimFloor"};
    Ref<Label> TextFloor{this, "TextFloor"};
    Ref<Node> ObjNotOpen{this, "ObjNotOpen"};
    Ref<Label> TextNotOpen{this, "TextNotOpen"};
    bool _isOn = false;
};
