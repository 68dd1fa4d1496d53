/*
 * Pages through the player's timed offers, sells the one on show and keeps the HUD button in step.
 * The shared state is the offer collection in PlayerShop: OnCreate subscribes to its changes and
 * watches the countdown of each offer. Ticks go to OnTick, and an expiry goes to OnExpired, which
 * removes the offer and redraws. Arrows and toggles just set a page number, which CurrentPageIndex
 * fits to the offers at hand before it is used.
 */
#include "screens/shop/packages/PopupTimingPackage.h"

#include "engine/core/Format.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "framework/ConfigAsset.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "framework/UtilityUI.h"
#include "framework/screens/UIHelper.h"
#include "player/records/UserTimingPackageData.h"
#include "player/store/PlayerShop.h"
#include "screens/main/hud/HUDMain.h"
#include "screens/shop/page/ShopPurchase.h"
#include "server/ReplyEvents.h"
#include "server/requests/ShopRequests.h"
#include "tables/rows/SkillTables.h"

REGISTER_SCREEN(PopupTimingPackage, "UI/Popup/PopupTimingPackage");

namespace {

// Returns a reference to the player's own collection, so a removal through it changes the player
// data and reaches the subscribers below.
auto& Offers() {
    return UserData<PlayerShop>().UserTimingPackage;
}

/// -1 when there is no such offer.
int PageOf(int packageIndex) {
    return Offers().FindIndex([&](const auto& offer) { return offer->PackageIndex == packageIndex; });
}

}  // namespace

void PopupTimingPackage::OnCreate() {
    UIBase::OnCreate();
    // The page may be out of range here; CurrentPageIndex pulls it back when the page is drawn.
    BtnLeft->OnClick(this, [this] { Show(CurrentPageIndex() - 1); });
    BtnRight->OnClick(this, [this] { Show(CurrentPageIndex() + 1); });
    BtnPurchase->OnClick(this, [this] { OnClickPurchase(); });
    for (int page = 0; page < Toggles.Count(); ++page)
        Toggles[page]->PointerClick().Subscribe(this, [this, page] { Show(page); });

    // Covers the offers that exist before the popup subscribes; Added covers the later ones.
    for (const auto& offer : Offers()) Watch(offer);
    Offers().Added().Subscribe(this, [this](const std::shared_ptr<UserTimingPackageData>& offer) { Watch(offer); });
    Offers().Removed().Subscribe(this, [this](const std::shared_ptr<UserTimingPackageData>& offer) {
        offer->EndTimeSecondsProperty.Stop();
        DrawHudButton(true);
    });
    Offers().Reset().Subscribe(this, [this] {
        // The list shares ownership of the offers, so the old ones must be let go here. The flag
        // makes the next tick of the current page force a HUD draw.
        watched_.clear();
        hudIsStale_ = true;
        DrawHudButton(true);
    });
}

void PopupTimingPackage::Watch(const std::shared_ptr<UserTimingPackageData>& offer) {
    watched_.push_back(offer);
    // The callbacks carry the index instead of the offer, because a shared pointer stored in the
    // offer's own property would keep the offer alive for good.
    const int index = offer->PackageIndex;
    offer->EndTimeSecondsProperty.Subscribe(
        this, [this, index](int seconds) { OnTick(index, seconds); }, [this, index] { OnExpired(index); });
}

void PopupTimingPackage::OnTick(int packageIndex, int seconds) {
    // Several offers tick at once, but just the one on the current page may write the label. An
    // offer no longer in the collection gives -1, which never equals a clamped page.
    if (PageOf(packageIndex) != CurrentPageIndex()) return;
    // A reload of the offers has hidden the button on its way.
    DrawHudButton(std::exchange(hudIsStale_, false));
    TextRemainTime->SetText(UtilityUI::GetTimeStringFormattingDynamic(seconds));
}

void PopupTimingPackage::OnExpired(int packageIndex) {
    // The offer may already be gone, so the page is checked before the removal.
    if (const int page = PageOf(packageIndex); page >= 0) Offers().RemoveAt(page);
    DrawInfo();
    DrawHudButton(true);
}

void PopupTimingPackage::Show(int pageIndex) {
    _currentPageIndex = pageIndex;
    DrawInfo();
}

int PopupTimingPackage::CalcPackageIndexToPageIndex(int packageIndex) const {
    // An unknown offer falls back to the first page.
    return std::max(PageOf(packageIndex), 0);
}

void PopupTimingPackage::OpenOnNewOffer(Owner owner) {
    ReplyEvents::Instance().OfferAdded.Subscribe(std::move(owner), [](int packageIndex) {
        UIHelper::OpenUI<PopupTimingPackage>(
            [packageIndex](PopupTimingPackage& popup) { popup.Show(popup.CalcPackageIndexToPageIndex(packageIndex)); });
    });
}

int PopupTimingPackage::CurrentPageIndex() {
    // With three offers, page 3 becomes 2 and page -1 becomes 0. The inner max keeps the upper
    // bound at 0 for an empty collection, as std::clamp needs bounds in order. The result is
    // stored, so the next step starts from a real page.
    _currentPageIndex = std::clamp(_currentPageIndex, 0, std::max(Offers().Count() - 1, 0));
    return _currentPageIndex;
}

void PopupTimingPackage::DrawInfo() {
    if (Offers().IsEmpty()) {
        // An expiry can bring us here while the popup is closed.
        if (IsShown()) Hide();
        return;
    }
    const UserTimingPackageData& offer = *Offers()[CurrentPageIndex()];
    DrawButtons();
    const int hero = Zun::GetTable<Zun::TimingPackage>().GetData(offer.PackageIndex).condition1;
    const int seconds = offer.EndTimeSecondsProperty.Value();
    // Without a hero or time left, the picture and the time stay as they were, but the product is
    // still drawn.
    if (hero != 0 && seconds > 0) {
        DrawHudButton(true);
        TextRemainTime->SetText(UtilityUI::GetTimeStringFormattingDynamic(seconds));
        ImgBg->SetSprite(Config::GetPackageImage(Format("common_package_{0}", hero)));
    }
    DrawProduct(offer.PackageIndex);
}

void PopupTimingPackage::DrawButtons() {
    const int page = CurrentPageIndex();
    for (int i = 0; i < Toggles.Count(); ++i) Toggles[i]->SetActive(i < Offers().Count());
    // There can be more offers than toggles; the arrows still reach those pages.
    if (page < Toggles.Count()) Toggles[page]->SetIsOn(true);
    BtnLeft->SetActive(page > 0);
    BtnRight->SetActive(page < Offers().Count() - 1);
}

void PopupTimingPackage::DrawProduct(int packageIndex) {
    ShopInfo = Zun::GetTable<Zun::Shop>().GetData(packageIndex);
    // OnClickPurchase tests the same idx, so an offer without a shop row can't be bought.
    if (ShopInfo.idx == 0) return Log::Warning("InValidate ShopInfo Data \nPath : {}", Zun::Utility::GetStackTrace());

    TextPrice->SetActive(ShopPurchase::Division(ShopInfo) == Config::SHOP_PRICE_DIVISION::INAPP);
    TextPrice->SetText(ShopPurchase::StorePrice(ShopInfo));
    uint64_t cards = 0;
    for (const Zun::RewardSlot& reward : ShopInfo.Rewards()) {
        if (reward.type == Config::ToInt(Config::TYPE_ITEM::CARD)) cards += reward.count;
    }
    TextTitle->SetText(Zun::GetString(ShopInfo.name));
    TextDesc01->SetText(Format(Zun::GetString("timingpackage_character_desc1"), LinkUpgradeLevel(cards)));
    TextDesc02->SetText(Format(Zun::GetString("timingpackage_character_desc2"), cards));
}

// Counts the levels, from 1 upwards, whose costs the cards can pay one after another. With costs
// of 10, 20 and 30, 35 cards pay for two levels and the 5 left over don't reach the third. The
// result is at least 1, even when the cards pay for none.
int PopupTimingPackage::LinkUpgradeLevel(uint64_t cards) {
    const auto& costs = Zun::GetTable<Zun::CharacterSkillLevel>();
    int paidFor = 0;
    while (const auto* next = costs.Find(paidFor + 1)) {
        // Stopping here also keeps the unsigned subtraction below from wrapping round.
        if (std::cmp_less(cards, next->link_m_value)) break;
        cards -= next->link_m_value;
        ++paidFor;
    }
    return std::max(paidFor, 1);
}

void PopupTimingPackage::DrawHudButton(bool isForceUpdate) {
    // The HUD may not be there, in which case there is no button to update.
    if (auto* hud = UIHelper::GetUI<HUDMain>()) hud->DrawTimingPackageInfo(CurrentPageIndex(), isForceUpdate);
}

void PopupTimingPackage::OnClickPurchase() {
    if (ShopInfo.idx == 0 || ShopPurchase::Division(ShopInfo) != Config::SHOP_PRICE_DIVISION::INAPP) return;
    ShopPurchase::InApp(this, ShopInfo, [this] { GetInfo(); });
}

void PopupTimingPackage::GetInfo() {
    Server<ShopRequests>().SendGetTimingPackageData(ReplyCallback::Waiting(this, [this] {
        // Runs only once the reply is in, and closes the popup if no offers remain.
        DrawInfo();
        // DrawInfo can return without touching the HUD, so the button is drawn separately.
        DrawHudButton(true);
    }));
}
