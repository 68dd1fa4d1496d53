#pragma once

#include "framework/screens/UIBase.h"

class Label;

/// Explains the passives, with the strength and the chance of each tier.
class PopupPassiveSkillArousalInfo : public Zun::UIBase {
public:
    void Show() override;

private:
    Ref<Label> Desc{this, "Desc"};
};
