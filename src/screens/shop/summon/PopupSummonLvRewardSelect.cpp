/*
 * Shows a level's reward options, marks the chosen one and claims it after a confirmation. Each
 * selection goes through OnClickSelect, which stores it and redraws both options. Confirming opens
 * the reward popup first, and Claim sends the request from that popup's callback. This popup hides
 * only in the reply to the claim.
 */
#include "screens/shop/summon/PopupSummonLvRewardSelect.h"

#include "engine/ui/Button.h"
#include "framework/cells/CellItem.h"
#include "framework/screens/UIHelper.h"
#include "screens/shop/reward/PopupReward.h"
#include "screens/shop/reward/RowRewards.h"
#include "server/WebSyncManager.h"
#include "server/requests/ShopRequests.h"

REGISTER_SCREEN(PopupSummonLvRewardSelect, "UI/Popup/PopupSummonLvRewardSelect");

void PopupSummonLvRewardSelect::OnCreate() {
    UIBase::OnCreate();
    BtnConfirmSelect01->OnClick(this, [this] { OnClickSelect(TYPE_SELECT::SELECT_01); });
    BtnConfirmSelect02->OnClick(this, [this] { OnClickSelect(TYPE_SELECT::SELECT_02); });
    BtnConfirm->OnClick(this, [this] { OnClickConfirm(); });
}

void PopupSummonLvRewardSelect::Show(const Zun::SummonLevelData& row) {
    _summonLevelData = row;
    // Clears a choice left from an earlier opening and does the first draw, with confirm locked.
    OnClickSelect(TYPE_SELECT::NONE);
}

std::vector<ItemInfo> PopupSummonLvRewardSelect::RewardItems(TYPE_SELECT option) const {
    std::vector<ItemInfo> items;
    for (const Zun::RewardSlot& slot : _summonLevelData.Rewards()) items.push_back(RowRewards::ToItem(slot));
    // Splits the slots after the first: A, B, C, D, E gives A for the first option and B to E for
    // the other. It needs at least one slot, and NONE would get the rest, so OnClickConfirm turns
    // NONE away.
    return option == TYPE_SELECT::SELECT_01 ? std::vector{items.front()} : std::vector(items.begin() + 1, items.end());
}

void PopupSummonLvRewardSelect::OnClickSelect(TYPE_SELECT option) {
    _type = option;
    DrawInfo();
}

void PopupSummonLvRewardSelect::DrawInfo() {
    const bool hasChoice =
        _summonLevelData.level_reward_type == Config::ToInt(Config::TYPE_SUMMON_LV_REWARD::CHOICE_TWICE);
    // Without a choice the second option is hidden, but the first must still be selected before
    // confirming.
    ObjSelect02->SetActive(hasChoice);
    TextChoice->SetActive(hasChoice);
    DrawOption(TYPE_SELECT::SELECT_01, CellItems01, *BtnConfirmSelect01, *ObjSelect01On);
    DrawOption(TYPE_SELECT::SELECT_02, CellItems02, *BtnConfirmSelect02, *ObjSelect02On);
    BtnConfirm->SetInteractable(_type != TYPE_SELECT::NONE);
}

void PopupSummonLvRewardSelect::DrawOption(TYPE_SELECT option, const RefList<CellItem>& cells, Button& button,
                                           Node& mark) {
    const std::vector<ItemInfo> items = RewardItems(option);
    // The layout sets the number of cells, and at() throws if an option has fewer items than that.
    for (int i = 0; i < cells.Count(); ++i) RowRewards::Draw(*cells[i], items.at(i));
    mark.SetActive(_type == option);
    // The selected option's button is locked, so it cannot be picked twice.
    button.SetInteractable(_type != option);
}

void PopupSummonLvRewardSelect::OnClickConfirm() {
    if (_type == TYPE_SELECT::NONE) return;
    PopupReward::Open(RewardItems(_type), WhileAlive(GameRoot::Instance().Session(), [this] { Claim(); }));
}

void PopupSummonLvRewardSelect::Claim() {
    WebSyncManager::Instance().FlushALL();
    Server<ShopRequests>().SendSelectSummonShopReward(static_cast<Config::SHOP_SUMMON>(_summonLevelData.type),
                                                      _summonLevelData.level, static_cast<int>(_type),
                                                      ReplyCallback::Waiting(this, [this] { Hide(); }));
}
