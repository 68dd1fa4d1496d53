#pragma once

#include "engine/scene/Component.h"

class Image;
class Label;

/// A hero's spare cards against what they would pay for.
class SpareCardBar : public Component {
public:
    /// The next level of one of the hero's skills. Blank for a hero that the player lacks.
    void DrawSkillCost(int characterIdx, int skillSlot);
    /// Full and bright when `isEnough`; otherwise filled as far as the cards go, in red.
    void DrawInfo(int held, int needed, bool isEnough);

private:
    Ref<Image> ImgLevelUpExp{this, "ImgLevelUpExp"};
    Ref<Label> TextLevelUpExp{this, "TextLevelUpExp"};
};
