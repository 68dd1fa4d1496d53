/*
 * Shows a list of rewards one cell at a time and, on closing, sends them flying from the close
 * button. The cells and rewardList are sized together in Show, and Reveal walks both by the same
 * index.
 */
#include "screens/shop/reward/PopupReward.h"

#include "engine/ui/ScrollView.h"
#include "framework/cells/CellItem.h"
#include "framework/screens/UIHelper.h"
#include "screens/main/effects/InGameUIController.h"
#include "screens/shop/reward/RowRewards.h"

REGISTER_SCREEN(PopupReward, "UI/Popup/PopupReward");

namespace {

constexpr double kSecondsPerEntry = 0.1;

}  // namespace

void PopupReward::Open(std::vector<ItemInfo> rewards, Action onClose) {
    UIHelper::OpenUI<PopupReward>([rewards = std::move(rewards)](PopupReward& popup) { popup.Show(rewards); },
                                  std::move(onClose));
}

void PopupReward::Show(std::vector<ItemInfo> rewards) {
    // An earlier reveal must stop before the list it reads is replaced.
    revealing_.Dispose();
    rewardList = std::move(rewards);
    cellItemList.Resize(static_cast<int>(rewardList.size()));
    for (CellItem* cell : cellItemList) cell->SetActive(false);
    ScrollList->SetVerticalPosition(1);
    revealing_ = StartRoutine(Reveal());
}

Routine PopupReward::Reveal() {
    for (int i = 0; i < cellItemList.Count(); ++i) {
        // Cell i appears after (i + 1) * 0.1 seconds, so five rewards take half a second. An entry
        // without a type stays hidden but still uses its turn.
        co_await Wait::Seconds(kSecondsPerEntry);
        RowRewards::Draw(cellItemList[i], rewardList[i]);
    }
}

void PopupReward::Hide() {
    // Reveal would otherwise go on indexing rewardList after it is emptied below.
    revealing_.Dispose();
    // Taken first, because the opener's close action may show the next list.
    const std::vector<ItemInfo> received = std::exchange(rewardList, {});
    UIBase::Hide();

    auto* overlay = InGameUIController::GetInGameUIController();
    // Without the overlay the popup still closes, only with no flight.
    if (!overlay) return;
    for (const ItemInfo& item : received) {
        if (item.Type == Config::TYPE_ITEM::NONE) continue;
        overlay->ShowRewardUIEffect(BtnClose->WorldPosition(), item.Type, item.Index, item.Count);
    }
}
