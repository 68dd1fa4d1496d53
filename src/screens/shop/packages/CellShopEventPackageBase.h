#pragma once

#include "screens/shop/packages/CellShopPackageBase.h"

class Label;

/// An offer of the event tab. Its three looks differ only in how they show the rewards.
class CellShopEventPackageBase : public CellShopPackageBase {
public:
    void DrawInfo(std::shared_ptr<UserShopData> record) final;

private:
    virtual void DrawRewards() = 0;

    Ref<Label> TextCount{this, "TextCount"};
    Ref<Label> TextTime{this, "TextTime"};
    Ref<Label> TextSticker{this, "TextSticker"};
};
