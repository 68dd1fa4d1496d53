#pragma once

#include "framework/config/Config.h"
#include "framework/pools/FieldObjectPool.h"
#include "framework/screens/CellList.h"
#include "player/records/Records.h"

class CellShopGoods;
class CellShopLevelupPackage;
class CellShopMileage;
class CellShopPackage;
class CellShopPackageBase;
class CellShopSummon;
class Label;
class ScrollView;
class Toggle;

/// The bottom menu's shop: five tabs of cells, each read afresh from the server when it is opened.
class PageShop : public Component {
public:
    enum class TAB_SHOP { NONE = -1, EVENT, SUMMON, PACKAGE, GOODS, MILEAGE, END };
    enum class TAB_GOODS { NONE = -1, GOODS, FREE_GOODS, END };
    enum class SHOP_SALE { NONE, SALE };
    /// The look of an event offer: its row's `package_type`.
    enum class TYPE_EVENT_PACKAGE_OBJECT { DEFAULT, PACKAGE_01, PACKAGE_02, PACKAGE_03, LEVELUP_PACKAGE };

    void Init();
    /// Switches to the tab, loads its list and draws it. `isForce` leaves the former tab's view alone.
    void GetShopInfo(TAB_SHOP type, bool isForce);
    /// Chooses the tab that the page will open on.
    void PresetTab(TAB_SHOP type);
    /// Draws the current tab from the player data, without a request.
    void DrawInfo();

    /// Scrolls to the tab's cell number `index`, counted from 1.
    void MoveToScrollBarInTab(TAB_SHOP type, int index);
    void MoveToScrollBarInSummon(int index) { MoveToScrollBarInTab(TAB_SHOP::SUMMON, index); }

    TAB_SHOP TypeTab = TAB_SHOP::SUMMON;

protected:
    void OnStart() override;

private:
    static constexpr size_t kEventLooks = static_cast<size_t>(TYPE_EVENT_PACKAGE_OBJECT::LEVELUP_PACKAGE) + 1;

    Config::SHOP_CATEGORY FromCategory(TAB_SHOP type) const;
    static Config::SHOP_CATEGORY FromCategoryByGoods(TAB_GOODS type);
    ScrollView* GetScrollViewFromShopTab(TAB_SHOP type) const;
    Node& GetPageObject(TAB_SHOP type) const { return *ViewPage[Config::ToInt(type)]; }

    void DrawEvents();
    void AddEventItem(const RecordList<UserShopData>& levelUps, const RecordList<UserShopData>& events);
    void DrawSummons();
    void DrawMileage();
    void DrawEventState();

    RefList<Toggle> Tabs{this, "Tab"};
    RefList<Node> ViewPage{this, "ViewPage"};
    RefList<Toggle> TabsGoods{this, "TabGoods"};
    Ref<ScrollView> ScrollEventPackageList{this, "ScrollEventPackageList"};
    Ref<ScrollView> ScrollSummonList{this, "ScrollSummonList"};
    Ref<ScrollView> ScrollPackageList{this, "ScrollPackageList"};
    Ref<ScrollView> ScrollGoodsList{this, "ScrollGoodsList"};
    Ref<ScrollView> ScrollMileageList{this, "ScrollMileageList"};
    Ref<Node> EventTemplates{this, "EventTemplates"};
    Ref<Node> ObjCashEvent{this, "ObjCashEvent"};
    Ref<Label> TextMileage{this, "TextMileage"};

    FieldObjectListPool<TYPE_EVENT_PACKAGE_OBJECT, CellShopPackageBase, kEventLooks> MyPoolEventPackage;
    std::vector<CellShopPackageBase*> _cellItemEventPackageList;
    std::vector<CellShopLevelupPackage*> _cellItemLevelupPackageList;
    Zun::CellList<CellShopSummon> _cellItemSummonList{this, "CellItemSummon"};
    Zun::CellList<CellShopPackage> _cellItemPackageList{this, "CellItemPackage"};
    Zun::CellList<CellShopGoods> _cellItemGoodsList{this, "CellItemGoods"};
    Zun::CellList<CellShopMileage> _cellItemMileageList{this, "CellItemMileage"};
    TAB_GOODS _typeGoodsTab = TAB_GOODS::GOODS;
};
