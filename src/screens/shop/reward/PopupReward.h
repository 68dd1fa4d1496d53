#pragma once

#include "framework/screens/CellList.h"
#include "framework/screens/UIBase.h"
#include "player/records/ItemInfo.h"

class CellItem;
class ScrollView;

/// Reveals rewards one by one. As it closes they fly to where they are counted.
class PopupReward : public Zun::UIBase {
public:
    /// Opens the popup on `rewards`. Entries without a type are left out.
    static void Open(std::vector<ItemInfo> rewards, Action onClose = nullptr);

    using UIBase::Show;
    void Show(std::vector<ItemInfo> rewards);
    void Hide() override;

private:
    Routine Reveal();

    Ref<ScrollView> ScrollList{this, "ScrollList"};
    Ref<Node> BtnClose{this, "BtnClose"};
    Zun::CellList<CellItem> cellItemList{this, "CellItem"};
    std::vector<ItemInfo> rewardList;
    Subscription revealing_;
};
