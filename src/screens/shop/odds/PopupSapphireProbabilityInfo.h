#pragma once

#include "framework/screens/UIBase.h"

class Label;

/// The chance of each grade in the sapphire summon, as the server last sent it.
class PopupSapphireProbabilityInfo : public Zun::UIBase {
public:
    void Show() override;

private:
    Ref<Label> TextProbInfo{this, "TextProbInfo"};
    Ref<Label> TextProbDesc{this, "TextProbDesc"};
};
