/*
 * Declares the cell that shows one reward: DrawInfo takes the item together with two flags, one
 * for a first-clear reward and one for a bonus.
 */
#pragma once

#include "engine/scene/Component.h"
#include "player/records/ItemInfo.h"

class Image;
class Label;

/// One reward of a result screen.
class CellDungeonItem : public Component {
public:
    void DrawInfo(const Game::Model::ItemInfo& item, bool isFirst, bool isBonus);
    void ShowBonusReward(bool isShow);

private:
    void DrawFrame(const Game::Model::ItemInfo& item);
    void DrawGrade(int grade);

    // Each Ref is tied to this component by a string equal to its own name, so change the two
    // together.
    Ref<Image> ImgCellBg{this, "ImgCellBg"};
    Ref<Image> ImgBg{this, "ImgBg"};
    Ref<Image> ImgIcon{this, "ImgIcon"};
    Ref<Image> ImgGrade{this, "ImgGrade"};
    Ref<Image> ImgGradeCover{this, "ImgGradeCover"};
    Ref<Label> TextGrade{this, "TextGrade"};
    Ref<Label> TextCount{this, "TextCount"};
    Ref<Node> AnimEffect{this, "AnimEffect"};
    Ref<Node> TextFirstReward{this, "TextFirstReward"};
    Ref<Node> TextBonusReward{this, "TextBonusReward"};
};
