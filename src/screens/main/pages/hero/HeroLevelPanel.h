#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

class Button;
class Label;
class Reply;
class Slider;
class UpgradeBurst;

/// The foot of the hero page: the level, the experience bar and the button that buys one level, or all that the player
/// can afford.
class HeroLevelPanel : public Component {
public:
    /// The next level-up, and what it takes.
    struct Offer {
        int count = 1;
        uint64_t exp = 0;
        uint64_t gold = 0;
        bool affordable = false;
    };

    /// One level from `level`; with `takeAll`, as many as `exp` and `gold` cover below the cap.
    static Offer MakeOffer(int level, uint64_t exp, uint64_t gold, bool takeAll);

    /// `onAnswered` runs after each reply, once the hero has its new stats.
    void Init(Action onAnswered);
    void DrawInfo();

    Ref<Button> BtnLevelUp{this, "BtnLevelUp"};

private:
    void DrawOffer();
    void DrawCapped();
    void OnClickLevelUp();
    void OnClickLevelUpMax();
    void ClientCallback(const Reply& reply, int levelupCnt);

    Ref<Label> TextLevel{this, "TextLevel"};
    Ref<Slider> SliderExp{this, "SliderExp"};
    Ref<Label> TextBarExp{this, "TextBarExp"};
    Ref<Button> BtnLevelUpInfo{this, "BtnLevelUpInfo"};
    Ref<Label> TextLevelUpPrice{this, "TextLevelUpPrice"};
    Ref<Label> TextLevelUpCount{this, "TextLevelUpCount"};
    Ref<Button> BtnLevelUpMax{this, "BtnLevelUpMax"};
    Ref<Node> ObjMaxOff{this, "ObjMaxOff"};
    Ref<Node> ObjMaxOn{this, "ObjMaxOn"};
    Ref<UpgradeBurst> Burst{this, "UpgradeBurst"};

    Action onAnswered_;
    bool _isLevelUpMax = false;
    int _levelUpCnt = 1;
};
