#pragma once

#include "engine/scene/Component.h"

class Button;
class Label;

/// A blocked player, with the button that lifts the block.
class CellUserBan : public Component {
public:
    void DrawInfo(const std::string& bannedUserName);

    Action onUnbanned;

protected:
    void OnCreate() override;

private:
    void OnClickUnban();

    Ref<Label> TextID{this, "TextID"};
    Ref<Button> BtnClose{this, "BtnUnban"};
    std::string _bannedUserName;
};
