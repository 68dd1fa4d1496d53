#pragma once

#include "engine/scene/Component.h"

class BtnIconPrice;
class BtnText_1;
class Button;
class Image;
class Label;

/// The arena's panel in the floor list: the player's league, and the way to a fight.
class CellDungeonPVP : public Component {
public:
    void DrawInfo();

protected:
    void OnCreate() override;

private:
    void DrawBtns();
    void DrawFreeButton(const std::string& text, bool isInteractable);
    void ShowArenaPopup();
    void OnClickBtnRefreshRuby();
    void BuyRetryCount();

    Ref<Image> SpTierIcon{this, "SpTierIcon"};
    Ref<Label> TextTierName{this, "TextTierName"};
    Ref<Label> TextTierWinCount{this, "TextTierWinCount"};
    Ref<Label> TextTierUpGuide{this, "TextTierUpGuide"};
    Ref<Button> BtnRewardIcon{this, "BtnRewardIcon"};
    /// Enters; disabled, it says why the player cannot.
    Ref<BtnText_1> BtnFree{this, "BtnFree"};
    /// Buys more fights, for sapphires.
    Ref<BtnIconPrice> BtnRuby{this, "BtnRuby"};
};
