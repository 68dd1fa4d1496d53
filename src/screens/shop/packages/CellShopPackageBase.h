#pragma once

#include "engine/scene/Component.h"
#include "player/records/ShopRecords.h"
#include "tables/rows/ShopTables.h"

class Button;
class Label;

/// What every package cell shares: the offer, its title, its buy button and the end of its sale.
class CellShopPackageBase : public Component {
public:
    /// Takes up the offer and drops the timer of the last. An override calls it first.
    virtual void DrawInfo(std::shared_ptr<UserShopData> record);

    Zun::ShopData ShopInfo;
    /// Whether the event tab shows the cell.
    bool IsActive = false;

protected:
    void OnCreate() override;
    /// Buys an offer of the store; any other does nothing.
    virtual void OnClick();
    /// Draws the offer again as the player data now has it.
    void CallBack();
    /// Reads again whatever the purchase has changed.
    void RefreshPackage(Action onFinish = nullptr) const;

    bool IsSoldOut() const { return ShopInfo.sell_count != 0 && _userShopData->Count <= 0; }
    /// The period of the purchase limit, then how much of it is used.
    std::string LimitText() const;
    /// Leaves the text of an ad offer alone.
    void DrawPriceText();
    /// Nothing for an offer without a period.
    std::optional<double> SecondsOnSale() const;
    /// Switches the button off when the sale ends.
    void SettingTimerPackage();

    Ref<Button> BtnCell{this, "BtnCell"};
    Ref<Label> TextTitle{this, "TextTitle"};
    Ref<Label> TextPrice{this, "TextPrice"};
    std::shared_ptr<UserShopData> _userShopData;
    Subscription _disposePackageTimer;
};
