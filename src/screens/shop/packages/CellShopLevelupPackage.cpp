/*
 * Draws a package whose steps are the table rows sharing the index found among the offer's
 * rewards. DrawInfo collects those rows once and hands the same list to the summary, the step
 * cells and the progress bar. A purchase redraws this cell after the package data is refreshed,
 * while an answered claim redraws the shop page. FocusRoutine runs apart from this, each time the
 * cell is enabled.
 */
#include "screens/shop/packages/CellShopLevelupPackage.h"

#include "engine/core/Format.h"
#include "engine/render/CanvasGroup.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/groups/LayoutGroup.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "framework/Utility.h"
#include "player/rules/ShopHelper.h"
#include "player/store/PlayerGrowth.h"
#include "player/store/PlayerShop.h"
#include "screens/main/effects/InGameUIController.h"
#include "screens/main/pages/HUDBottom.h"
#include "screens/shop/packages/CellShopLevelupReward.h"
#include "screens/shop/page/ShopPurchase.h"
#include "server/WebSyncManager.h"

REGISTER_COMPONENT(CellShopLevelupPackage);

using Config::ToInt;

namespace {

// Equal ends give 0 instead of a division by zero. From 10 to 20, a value of 15 gives 0.5 and 25
// is clamped to 1.
float InverseLerp(int from, int to, int value) {
    return from == to ? 0 : std::clamp(static_cast<float>(value - from) / static_cast<float>(to - from), 0.f, 1.f);
}

void RedrawShop() {
    InGameUIController::Instance().DrawPageInfo(HUDBottom::TYPE_BOTTOM::SHOP);
}

}  // namespace

void CellShopLevelupPackage::DrawInfo(std::shared_ptr<UserShopData> record) {
    CellShopPackageBase::DrawInfo(std::move(record));
    PackageIndex = 0;
    for (const ItemInfo& reward : GorvaneHelpers::ShopHelper::ToRewards(ShopInfo)) {
        if (GorvaneHelpers::ShopHelper::IsLevelUpPackage(reward)) PackageIndex = reward.Index;
    }
    // An index of 0 means that no reward is a level-up package, so there are no steps to look up.
    if (PackageIndex == 0) return;

    Steps steps;
    for (const auto& step : Zun::GetTable<Zun::LevelupPackage>().DataList()) {
        if (step.idx == PackageIndex) steps.push_back(step);
    }
    DrawSummary(steps);
    DrawSteps(steps);
    DrawProgress(steps);

    const bool isBought = UserData<PlayerShop>().UserLevelupPackage.IsBuy;
    GroupContentsLayout->SetInteractable(isBought);
    DrawPriceText();
    // Replaces the price that DrawPriceText has just written, so it has to follow that call.
    if (isBought) TextPrice->SetText(Zun::GetString("common_soldout"));
    BtnCell->SetInteractable(!isBought);
    // Comes after the button is set, since a sale that is already over switches it off at once.
    SettingTimerPackage();
}

void CellShopLevelupPackage::DrawSummary(const Steps& steps) {
    uint64_t rubiesAtOnce = 0;
    for (const Zun::RewardSlot& reward : ShopInfo.Rewards()) {
        if (reward.type == ToInt(Config::TYPE_ITEM::GOODS) && reward.idx == ToInt(Config::TYPE_GOODS::RUBY))
            rubiesAtOnce += reward.count;
    }
    uint64_t overAllSteps = 0;
    for (const auto& step : steps) overAllSteps += step.GetRewardCount(0);

    TextEfficiency->SetText(Zun::GetString(Format("levelup_package{0}_ad", PackageIndex)));
    TextDesc01->SetText(
        Format(Zun::GetString("common_levelup_package1"), Zun::Utility::NumberUnitAdd(rubiesAtOnce, 1)));
    TextDesc01->SetActive(rubiesAtOnce > 0);
    TextDesc02->SetText(Format(Zun::GetString("common_levelup_package2"), overAllSteps));
}

void CellShopLevelupPackage::DrawSteps(const Steps& steps) {
    const PlayerGrowth& growth = UserData<PlayerGrowth>();
    const PlayerShop& shop = UserData<PlayerShop>();
    const UserLevelupPackageData& package = shop.UserLevelupPackage;
    _cellItemList.Draw(steps, [&](CellShopLevelupReward& cell, const Zun::LevelupPackageData& step) {
        const bool isClaimed = std::count(package.RewardList.begin(), package.RewardList.end(), step.level) > 0;
        // A step is locked above the player's level and disabled once claimed; before the purchase
        // it is both. With the package bought, a player at level 30 finds step 30 open and step 31
        // locked.
        cell.DrawInfo(step, growth.Level.Get() < step.level || !package.IsBuy, isClaimed || !package.IsBuy);
        cell.SetCallback(RedrawShop);
    });
}

// The bar runs from the strip's left edge to the middle of its last step.
void CellShopLevelupPackage::DrawProgress(const Steps& steps) {
    // The code below reads the first step and subtracts one from the unsigned size, so it needs at
    // least one step.
    if (steps.empty()) return;
    const int level = UserData<PlayerGrowth>().Level.Get();
    const float width = _cellItemList[0].GetNode().Size().x;
    const float gap = LayoutScrollContent->Gap().x;
    // With a width of 100 and a gap of 20, the middles lie at 50, 170 and 290.
    const auto middleOf = [&](size_t step) { return width / 2 + static_cast<float>(step) * (width + gap); };

    float fill = gap * InverseLerp(0, steps.front().level, level);
    for (size_t i = 0; i < steps.size(); ++i) {
        // Each reached step overwrites the fill of the one before, so the rows must come in rising
        // order of level. With steps at 10, 20 and 30 and the sizes above, level 25 ends at 170 +
        // 120 * 0.5 = 230.
        if (level < steps[i].level) continue;
        const float onward = i + 1 < steps.size() ? InverseLerp(steps[i].level, steps[i + 1].level, level) : 0;
        fill = middleOf(i) + (width + gap) * onward;
    }
    RectBar->SetSizeDelta({middleOf(steps.size() - 1), RectBar->SizeDelta().y});
    RectFill->SetSizeDelta({fill, 0});
}

Routine CellShopLevelupPackage::FocusRoutine() {
    co_await Wait::NextFrame();
    float position = ScrollSteps->HorizontalPosition();
    // The jump serves only to read the goal. The loop moves the strip back to within one step of
    // its start before it waits for the next frame.
    ScrollSteps->ScrollTo(*ObjLevelPointer);
    const float goal = ScrollSteps->HorizontalPosition();
    while (position != goal) {
        // Clamping the goal to one step around the position works in both directions and lands
        // exactly on the goal, which the loop's exact comparison needs to end.
        position = std::clamp(goal, position - Time::kFixedStep, position + Time::kFixedStep);
        ScrollSteps->SetHorizontalPosition(position);
        co_await Wait::NextFrame();
    }
}

void CellShopLevelupPackage::OnClick() {
    WebSyncManager::Instance().FlushALL();
    if (ShopPurchase::Division(ShopInfo) != Config::SHOP_PRICE_DIVISION::INAPP) return;
    // The redraw waits for the refresh, so it shows the new purchase state. WhileAlive covers a
    // cell that is gone by then.
    ShopPurchase::InApp(this, ShopInfo, [this] { RefreshPackage(WhileAlive(this, [this] { CallBack(); })); });
}
