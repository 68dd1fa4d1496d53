#pragma once

#include "engine/scene/Component.h"
#include "player/records/Records.h"

class Label;
class Slider;

/// A kind's summon level and its experience. It hides itself for the kinds that have none.
class SummonLevelBar : public Component {
public:
    void DrawInfo(const UserShopSummonData& record);

private:
    Ref<Label> TextLevel{this, "TextLevel"};
    Ref<Slider> BarExp{this, "BarExp"};
    Ref<Label> TextExp{this, "TextExp"};
};
