#pragma once

#include "framework/screens/UIBase.h"

class Label;

/// The server's notice to all players.
class PopupNotice : public Zun::UIBase {
public:
    void Show() override;

private:
    Ref<Label> TextNotice{this, "TextNotice"};
};
