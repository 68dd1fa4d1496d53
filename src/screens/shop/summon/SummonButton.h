#pragma once

#include "engine/scene/Component.h"
#include "framework/config/Config.h"

class Button;
class Image;
class Label;

/// A paid summon: how many, the price after any discount, and a badge with the price before it.
class SummonButton : public Component {
public:
    /// With `tickets`, those are shown in place of the price.
    void DrawInfo(Config::SHOP_SUMMON kind, int count, int cost, uint64_t tickets = 0);
    /// Whether the player held enough when it was drawn.
    bool IsAffordable() const { return affordable_; }

    Ref<Button> Btn{this, "Btn"};

private:
    Ref<Node> ImgSummonSale{this, "ImgSummonSale"};
    Ref<Label> TextSummonSale{this, "TextSummonSale"};
    Ref<Label> TextSummon{this, "TextSummon"};
    Ref<Image> ImgSummonPriceIcon{this, "ImgSummonPriceIcon"};
    Ref<Label> TextSummonPrice{this, "TextSummonPrice"};
    bool affordable_ = false;
};
