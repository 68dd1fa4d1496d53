#pragma once

#include "engine/scene/Component.h"
#include "player/records/ItemInfo.h"

class Animator;
class CellItem;
class Label;
class Slider;

/// One reward of a trade board, with how often it has been won and can be.
class CellEventReward : public Component {
public:
    void DrawInfo(const ItemInfo& itemInfo, int count, int requireCount);
    bool IsComplete() const { return complete_; }

    void ShowSelect(bool isShow);
    /// Marks the board's featured reward.
    void ShowEffect(bool isShow) { ObjEffect->SetActive(isShow); }
    /// Celebrates a win, and sends the reward flying to where it is counted.
    void ShowRewardEffect();

private:
    Ref<CellItem> Item{this, "CellItem"};
    Ref<Slider> BarCount{this, "BarCount"};
    Ref<Label> TextCount{this, "TextCount"};
    Ref<Node> ObjEffect{this, "ObjEffect"};
    Ref<Node> ObjLit{this, "ObjLit"};
    Ref<Animator> AnimReward{this, "AnimReward"};
    Ref<Node> ParticleReward{this, "ParticleReward"};
    ItemInfo item_;
    bool complete_ = false;
};
