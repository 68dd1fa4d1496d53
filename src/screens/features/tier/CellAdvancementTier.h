#pragma once

#include "engine/scene/Component.h"
#include "framework/config/Config.h"

class Button;
class Image;
class Label;

/// One tier on the hero page: what it gives, and the challenge that wins it.
class CellAdvancementTier : public Component {
public:
    void DrawInfo(Config::TIER_ADVANCEMENT tier);

protected:
    void OnCreate() override;

private:
    /// Always challenges the next tier, whose row has the only button that works.
    static void OnClick();

    Ref<Label> TextTier{this, "TextTier"};
    Ref<Label> TextChallengeLevel{this, "TextChallengeLevel"};
    Ref<Image> ImgIconTier{this, "ImgIconTier"};
    Ref<Label> TextStat1{this, "TextStat1"};
    Ref<Label> TextStat2{this, "TextStat2"};
    Ref<Button> BtnChallenge{this, "BtnChallenge"};
    Ref<Node> ObjComplete{this, "ObjComplete"};
};
