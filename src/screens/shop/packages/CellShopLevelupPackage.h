#pragma once

#include "framework/screens/CellList.h"
#include "screens/shop/packages/CellShopPackageBase.h"

class CanvasGroup;
class CellShopLevelupReward;
class Label;
class LayoutGroup;
class ScrollView;

/// A package that, once bought, pays out at a series of hero levels, shown as steps along a bar.
class CellShopLevelupPackage : public CellShopPackageBase {
public:
    void DrawInfo(std::shared_ptr<UserShopData> record) override;

    int PackageIndex = 0;

private:
    using Steps = std::vector<Zun::LevelupPackageData>;

    void OnEnable() override { StartRoutine(FocusRoutine()); }
    void OnClick() override;
    void DrawSummary(const Steps& steps);
    void DrawSteps(const Steps& steps);
    void DrawProgress(const Steps& steps);
    /// Glides the strip until the pointer is as near the middle as it can come.
    Routine FocusRoutine();

    Ref<Label> TextDesc01{this, "TextDesc01"};
    Ref<Label> TextDesc02{this, "TextDesc02"};
    Ref<Label> TextEfficiency{this, "TextEfficiency"};
    Ref<ScrollView> ScrollSteps{this, "ScrollSteps"};
    Ref<LayoutGroup> LayoutScrollContent{this, "LayoutScrollContent"};
    Ref<Node> RectFill{this, "RectFill"};
    Ref<Node> RectBar{this, "RectBar"};
    Ref<Node> ObjLevelPointer{this, "ObjLevelPointer"};
    Ref<CanvasGroup> GroupContentsLayout{this, "LayoutScrollContent"};
    Zun::CellList<CellShopLevelupReward> _cellItemList{this, "CellItem"};
};
