#pragma once

#include "engine/scene/Component.h"
#include "tables/rows/GrowthTables.h"

class Button;
class CanvasGroup;
class Image;
class Label;
class UpgradeBurst;

/// One soul, with the buff that it gives and the button that spends its copies on a roll for the next level.
class CellSoulUpgrade : public Component {
public:
    void Create(const Zun::SoulData& soulData);
    void DrawInfo();

private:
    void DrawLevel(int level, int cap);
    void DrawStat(int level);
    void UpGrade();

    Ref<Image> ImgIcon{this, "ImgIcon"};
    Ref<Label> TextSoulName{this, "TextSoulName"};
    Ref<Label> TextSoulLevel{this, "TextSoulLevel"};
    Ref<Label> TextSoulMaxLevel{this, "TextSoulMaxLevel"};
    Ref<Label> TextStat{this, "TextStat"};
    Ref<Button> BtnUpgrade{this, "BtnUpgrade"};
    Ref<Label> TextPrice{this, "TextPrice"};
    Ref<CanvasGroup> GroupDisabled{this, "GroupDisabled"};
    Ref<UpgradeBurst> Burst{this, "UpgradeBurst"};
    Zun::SoulData _soulData;
};
