#pragma once

#include "framework/screens/UIBase.h"
#include "player/records/Records.h"
#include "tables/rows/ShopTables.h"

class Button;
class Image;
class Label;
class Toggle;

/// The timed offers, one to a page. Open or not, it drops those that run out and keeps the HUD's button in step.
class PopupTimingPackage : public Zun::UIBase {
public:
    using UIBase::Show;
    void Show(int pageIndex);
    /// 0 when there is no such offer.
    int CalcPackageIndexToPageIndex(int packageIndex) const;
    /// While `owner` lives, a reply that brings an offer the player lacked opens the popup at its page.
    static void OpenOnNewOffer(Owner owner);

    /// The skill level that so many cards of a link hero pay for; at least 1.
    static int LinkUpgradeLevel(uint64_t cards);

private:
    void OnCreate() override;
    void Watch(const std::shared_ptr<UserTimingPackageData>& offer);
    void OnTick(int packageIndex, int seconds);
    void OnExpired(int packageIndex);

    /// Always a page that exists, or 0.
    int CurrentPageIndex();
    void DrawInfo();
    void DrawButtons();
    void DrawProduct(int packageIndex);
    void DrawHudButton(bool isForceUpdate);
    void OnClickPurchase();
    void GetInfo();

    Ref<Button> BtnLeft{this, "BtnLeft"};
    Ref<Button> BtnRight{this, "BtnRight"};
    Ref<Button> BtnPurchase{this, "BtnPurchase"};
    Ref<Label> TextTitle{this, "TextOfferName"};
    Ref<Label> TextPrice{this, "TextPrice"};
    Ref<Label> TextDesc01{this, "TextDesc01"};
    Ref<Label> TextDesc02{this, "TextDesc02"};
    Ref<Image> ImgBg{this, "ImgBg"};
    Ref<Label> TextRemainTime{this, "TextRemainTime"};
    RefList<Toggle> Toggles{this, "PageToggle"};
    Zun::ShopData ShopInfo;
    int _currentPageIndex = 0;
    bool hudIsStale_ = false;
    /// Keeps an offer alive through the tick in which it is dropped.
    RecordList<UserTimingPackageData> watched_;
};
