/*
 * Fills the shop's tabs from the stored player data and has the server refresh that data whenever
 * a tab is opened. A tap runs GetShopInfo, which hides the former view, records the new tab in
 * TypeTab and sends the request; the reply leads to DrawInfo, which draws the tab that TypeTab
 * names by then. Init has to come before any other drawing, because it builds the pool and the
 * badges that the event tab uses. The cells of that tab are pooled and their lists only grow,
 * while the other tabs draw through cell lists.
 */
#include "screens/shop/page/PageShop.h"

#include "engine/text/Label.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "framework/UtilityUI.h"
#include "framework/screens/UIHelper.h"
#include "player/badges/RedDotSystem.h"
#include "player/rules/ShopHelper.h"
#include "player/store/PlayerGoods.h"
#include "player/store/PlayerShop.h"
#include "screens/shop/goods/CellShopGoods.h"
#include "screens/shop/goods/CellShopMileage.h"
#include "screens/shop/packages/CellShopLevelupPackage.h"
#include "screens/shop/packages/CellShopPackage.h"
#include "screens/shop/summon/CellShopSummon.h"
#include "server/requests/ShopRequests.h"

REGISTER_COMPONENT(PageShop);

using Config::SHOP_CATEGORY;
using Config::ToInt;

namespace {

constexpr auto kEventBadge = RedDotSystem::TYPE_NOTI::SHOP_EXIST_EVENT;
constexpr float kScrollSeconds = 0.5f;

Zun::ShopData RowOf(const UserShopData& record) {
    return Zun::GetTable<Zun::Shop>().GetData(record.Index);
}

bool IsOnSale(const UserShopData& record) {
    return RowOf(record).sale == ToInt(PageShop::SHOP_SALE::SALE);
}

// Judged by the first reward alone, so the row must give at least one: front() on an empty list is
// undefined.
bool IsLevelUpOffer(const UserShopData& record) {
    using namespace GorvaneHelpers::ShopHelper;
    return IsLevelUpPackage(ToRewards(RowOf(record)).front());
}

RecordList<UserShopData> OffersIn(SHOP_CATEGORY category) {
    auto offers = FilterByKey(UserData<PlayerShop>().UserShop, &UserShopData::Category, category);
    // The stable sort keeps offers of equal Order in their stored sequence, so they don't trade
    // cells between draws.
    std::stable_sort(offers.begin(), offers.end(), [](const auto& a, const auto& b) { return a->Order < b->Order; });
    return offers;
}

template <class Cell>
void DrawOffers(Zun::CellList<Cell>& cells, SHOP_CATEGORY category) {
    cells.Draw(OffersIn(category), [](Cell& cell, const auto& offer) {
        cell.DrawInfo(offer);
        // Comes after DrawInfo so that the sale flag has the last word on visibility. An offer
        // that is off sale still takes a cell, which is hidden.
        cell.SetActive(IsOnSale(*offer));
    });
}

/// The two seasonal summons lead the list.
std::pair<bool, Config::SHOP_SUMMON> SummonOrder(const UserShopSummonData& record) {
    using enum Config::SHOP_SUMMON;
    // Pairs compare by the bool first, and false sorts before true: PICKUP gives {false, PICKUP}
    // and so precedes any {true, ...}. Within each group the enum's value decides.
    return {record.TypeSummon != PICKUP && record.TypeSummon != SAPPHIRE, record.TypeSummon};
}

}  // namespace

void PageShop::Init() {
    MyPoolEventPackage = decltype(MyPoolEventPackage)(EventTemplates->Children());
    // A badge's id is its tab's number, which DrawEventState uses again to switch the one on
    // EVENT, number 0. The badges must exist before DrawInfo below gets there.
    for (int i = 0; i < Tabs.Count(); ++i)
        RedDotSystem::Instance().Create(kEventBadge, Tabs[i]->GetNode(), RedDotSystem::TYPE_SORT::NONE, i);
    DrawInfo();
}

void PageShop::OnStart() {
    for (int i = 0; i < Tabs.Count(); ++i) {
        // The toggles must stand in the order of TAB_SHOP, since position i is cast straight to
        // the tab.
        Tabs[i]->PointerClick().Subscribe(this, [this, tab = static_cast<TAB_SHOP>(i)] {
            if (tab != TypeTab) GetShopInfo(tab, false);
        });
    }
    for (int i = 0; i < TabsGoods.Count(); ++i) {
        TabsGoods[i]->PointerClick().Subscribe(this, [this, tab = static_cast<TAB_GOODS>(i)] {
            // The new sub-tab is stored before the request, because FromCategory reads it to
            // choose the category. Going from GOODS to FREE_GOODS, exchange returns GOODS, which
            // differs, so the list is loaded; a second tap gets FREE_GOODS back and does nothing.
            if (std::exchange(_typeGoodsTab, tab) != tab) GetShopInfo(TAB_SHOP::GOODS, false);
        });
    }
    GameRoot::Instance().PauseCallback(this, [this](bool paused) {
        if (!paused && IsActiveAndEnabled()) Server<ShopRequests>().SendGetUserShopDataList(FromCategory(TypeTab));
    });
    // One purchase changes what every other mileage offer can be paid with.
    UserData<PlayerGoods>().Mileage.Changed().Subscribe(this, [this] {
        if (IsActiveAndEnabled() && TypeTab == TAB_SHOP::MILEAGE) DrawMileage();
    });
}

void PageShop::PresetTab(TAB_SHOP type) {
    // NONE is -1 and would index ViewPage out of range. The new view is not shown here but in
    // DrawInfo.
    if (TypeTab != TAB_SHOP::NONE && TypeTab != type) GetPageObject(TypeTab).SetActive(false);
    TypeTab = type;
}

void PageShop::GetShopInfo(TAB_SHOP type, bool isForce) {
    if (!isForce) PresetTab(type);
    // Needed for the forced path, which skips PresetTab.
    TypeTab = type;

    // Draws by TypeTab as it is when the reply comes, not by `type`: if the player has moved on
    // meanwhile, the tab now open is redrawn.
    const auto draw = [this] { DrawInfo(); };
    const ReplyCallback callback = ReplyCallback::Waiting(this, draw, draw);
    // Summons have a request of their own, and FromCategory has only NONE for them.
    if (type == TAB_SHOP::SUMMON) return Server<ShopRequests>().SendGetUserSummonDataList(callback);
    Server<ShopRequests>().SendGetUserShopDataList(FromCategory(type), callback);
}

void PageShop::DrawInfo() {
    // TypeTab must be a real tab here, as it indexes both ViewPage and Tabs.
    GetPageObject(TypeTab).SetActive(true);
    Tabs[ToInt(TypeTab)]->SetIsOn(true);
    switch (TypeTab) {
        case TAB_SHOP::EVENT: DrawEvents(); break;
        case TAB_SHOP::SUMMON: DrawSummons(); break;
        case TAB_SHOP::PACKAGE: DrawOffers(_cellItemPackageList, FromCategory(TypeTab)); break;
        case TAB_SHOP::GOODS: DrawOffers(_cellItemGoodsList, FromCategory(TypeTab)); break;
        case TAB_SHOP::MILEAGE: DrawMileage(); break;
        default: break;
    }
    // Runs whichever tab is drawn, because the EVENT toggle and its badge can be seen from all of
    // them.
    DrawEventState();
}

void PageShop::DrawEvents() {
    RecordList<UserShopData> levelUps, events;
    for (const auto& offer : OffersIn(SHOP_CATEGORY::PACKAGE_EVENT)) {
        (IsLevelUpOffer(*offer) ? levelUps : events).push_back(offer);
    }
    AddEventItem(levelUps, events);

    // Goes over the cells rather than the offers, so that surplus cells get hidden. With three
    // cells from an earlier draw and one offer now, cells 1 and 2 fail `i < events.size()` and
    // disappear.
    for (size_t i = 0; i < _cellItemEventPackageList.size(); ++i) {
        CellShopPackageBase& cell = *_cellItemEventPackageList[i];
        const bool isOffered = i < events.size() && IsOnSale(*events[i]);
        if (isOffered) cell.DrawInfo(events[i]);
        // IsActive is read after DrawInfo, so the flag as the draw left it counts.
        cell.SetActive(isOffered && cell.IsActive);
    }
    for (size_t i = 0; i < _cellItemLevelupPackageList.size(); ++i) {
        CellShopLevelupPackage& cell = *_cellItemLevelupPackageList[i];
        const bool isListed = i < levelUps.size();
        if (isListed) cell.DrawInfo(levelUps[i]);
        // Of the level-up offers only the one whose package is the player's current one is shown.
        // The isListed test must stay first, since it keeps levelUps[i] in range.
        cell.SetActive(isListed && cell.PackageIndex == UserData<PlayerShop>().UserLevelupPackage.PackageIndex &&
                       IsOnSale(*levelUps[i]));
    }
    Layouts::ArrangeNow(ScrollEventPackageList->GetNode());
}

// Adds cells until there is one for each offer, and none when there are enough already. New cells
// start hidden; DrawEvents decides which are shown.
void PageShop::AddEventItem(const RecordList<UserShopData>& levelUps, const RecordList<UserShopData>& events) {
    using enum TYPE_EVENT_PACKAGE_OBJECT;
    const auto takeCell = [this](TYPE_EVENT_PACKAGE_OBJECT look, Node& parent) {
        // The parent is set before Pop, because the two kinds of cell go under different nodes.
        MyPoolEventPackage.Init(parent);
        CellShopPackageBase* cell = MyPoolEventPackage.Pop(look);
        cell->SetActive(false);
        return cell;
    };
    Node& content = ScrollEventPackageList->Content();
    while (_cellItemEventPackageList.size() < events.size()) {
        // The cast to size_t turns a negative package_type into a huge number, so one comparison
        // checks both ends. With five looks, 0 to 4 are kept, while 5 or -1 falls back to DEFAULT.
        const auto look = static_cast<size_t>(RowOf(*events[_cellItemEventPackageList.size()]).package_type);
        _cellItemEventPackageList.push_back(
            takeCell(look < kEventLooks ? static_cast<TYPE_EVENT_PACKAGE_OBJECT>(look) : DEFAULT, content));
    }
    while (_cellItemLevelupPackageList.size() < levelUps.size()) {
        // Level-up cells go under the content's first child, so that node has to exist and stay
        // first.
        CellShopPackageBase* cell = takeCell(LEVELUP_PACKAGE, content.Child(0));
        _cellItemLevelupPackageList.push_back(cell->GetComponent<CellShopLevelupPackage>());
    }
}

void PageShop::DrawSummons() {
    auto& summons = UserData<PlayerShop>().UserShopSummon;
    // Sorts the player's stored list itself, not a copy.
    std::stable_sort(summons.begin(), summons.end(),
                     [](const auto& a, const auto& b) { return SummonOrder(*a) < SummonOrder(*b); });
    _cellItemSummonList.Draw(summons, [this](CellShopSummon& cell, const auto& record) {
        cell.DrawInfo(record);
        cell.SetCallback([this] { DrawInfo(); });
    });
}

void PageShop::DrawMileage() {
    TextMileage->SetText(std::to_string(UserData<PlayerGoods>().Mileage.Get()));
    DrawOffers(_cellItemMileageList, SHOP_CATEGORY::MILEAGE);
}

void PageShop::DrawEventState() {
    const bool hasEvents = !OffersIn(SHOP_CATEGORY::PACKAGE_EVENT).empty();
    Tabs[ToInt(TAB_SHOP::EVENT)]->SetActive(hasEvents);
    RedDotSystem::Instance().SetActive(hasEvents, kEventBadge, ToInt(TAB_SHOP::EVENT));
    ObjCashEvent->SetActive(GorvaneHelpers::ShopHelper::GoodsEventHelper::IsGoodsEvent());
}

// Leaves the list where it is when no ratio can be found for the index; otherwise glides there
// from the present position over kScrollSeconds.
void PageShop::MoveToScrollBarInTab(TAB_SHOP type, int index) {
    ScrollView* list = GetScrollViewFromShopTab(type);
    float ratio = 0;
    if (!UtilityUI::TryGetRatioAtScrollChildIndex(list, index, ratio)) return;
    Tweens::To(
        *list, [list] { return list->VerticalPosition(); }, [list](float to) { list->SetVerticalPosition(to); },
        UtilityUI::InverseRatio(ratio), kScrollSeconds, list);
}

ScrollView* PageShop::GetScrollViewFromShopTab(TAB_SHOP type) const {
    switch (type) {
        case TAB_SHOP::EVENT: return ScrollEventPackageList.Get();
        case TAB_SHOP::SUMMON: return ScrollSummonList.Get();
        case TAB_SHOP::PACKAGE: return ScrollPackageList.Get();
        case TAB_SHOP::GOODS: return ScrollGoodsList.Get();
        case TAB_SHOP::MILEAGE: return ScrollMileageList.Get();
        default: return nullptr;
    }
}

SHOP_CATEGORY PageShop::FromCategory(TAB_SHOP type) const {
    switch (type) {
        case TAB_SHOP::EVENT: return SHOP_CATEGORY::PACKAGE_EVENT;
        case TAB_SHOP::PACKAGE: return SHOP_CATEGORY::PACKAGE;
        // The one tab whose category also depends on a sub-tab.
        case TAB_SHOP::GOODS: return FromCategoryByGoods(_typeGoodsTab);
        case TAB_SHOP::MILEAGE: return SHOP_CATEGORY::MILEAGE;
        default: return SHOP_CATEGORY::NONE;
    }
}

SHOP_CATEGORY PageShop::FromCategoryByGoods(TAB_GOODS type) {
    switch (type) {
        case TAB_GOODS::GOODS: return SHOP_CATEGORY::GOODS;
        case TAB_GOODS::FREE_GOODS: return SHOP_CATEGORY::FREE_GOODS;
        default: return SHOP_CATEGORY::NONE;
    }
}
