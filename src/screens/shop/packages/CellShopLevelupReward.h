/*
 * Declares a step cell that keeps its row between draw and tap and tells its owner about replies
 * through a callback.
 */
#pragma once

#include "engine/scene/Component.h"
#include "tables/rows/ShopTables.h"

class CellItem;
class Image;
class Label;

/// One step of the level-up package. A tap claims it.
class CellShopLevelupReward : public Component {
public:
    // Either flag switches the claim button off; `isLock` shows the lock and `isDisabled` the
    // covers.
    void DrawInfo(const Zun::LevelupPackageData& row, bool isLock, bool isDisabled);
    /// `action` runs after each answered claim.
    void SetCallback(Action action) { _callback = std::move(action); }

protected:
    void OnCreate() override;

private:
    void OnClick();

    Ref<Label> TextLevel{this, "TextLevel"};
    Ref<CellItem> CellRewardItem{this, "CellRewardItem"};
    Ref<Node> ObjBonus{this, "ObjBonus"};
    Ref<Image> ImgBonusItem{this, "ImgBonusItem"};
    Ref<Label> TextBonusCount{this, "TextBonusCount"};
    Ref<Node> ImgLock{this, "ImgLock"};
    Ref<Node> ImgEnabled{this, "ImgEnabled"};
    RefList<Node> ObjDisableds{this, "ObjDisabled"};
    Zun::LevelupPackageData _data;
    // May be empty, in which case a reply has nothing further to run.
    Action _callback;
};
