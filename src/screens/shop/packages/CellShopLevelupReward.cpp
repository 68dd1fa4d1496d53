/*
 * Draws one step of a level-up package and claims it on a tap. DrawInfo keeps a copy of the row,
 * from which the later tap takes the idx and level to send.
 */
#include "screens/shop/packages/CellShopLevelupReward.h"

#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "framework/UtilityUI.h"
#include "framework/cells/CellItem.h"
#include "screens/shop/reward/RowRewards.h"
#include "server/WebSyncManager.h"
#include "server/requests/ShopRequests.h"

REGISTER_COMPONENT(CellShopLevelupReward);

using Config::TYPE_ITEM;

void CellShopLevelupReward::OnCreate() {
    CellRewardItem->GetButton().OnClick(this, [this] { OnClick(); });
}

void CellShopLevelupReward::DrawInfo(const Zun::LevelupPackageData& row, bool isLock, bool isDisabled) {
    _data = row;
    TextLevel->SetText(std::to_string(row.level));
    // The first reward is the main one, so a row needs at least one; the second has its own bonus
    // node.
    RowRewards::Draw(*CellRewardItem, RowRewards::ToItem(row.Rewards().front()));
    ObjBonus->SetActive(row.item_type2 != 0);
    if (row.item_type2 != 0) {
        ImgBonusItem->SetSprite(UtilityUI::ItemImg(static_cast<TYPE_ITEM>(row.item_type2), row.item_idx2));
        TextBonusCount->SetText(std::to_string(row.item_count2));
    }

    ImgLock->SetActive(isLock);
    for (Node* cover : ObjDisableds) cover->SetActive(isDisabled);
    const bool isClaimable = !isLock && !isDisabled;
    CellRewardItem->GetButton().SetInteractable(isClaimable);
    ImgEnabled->SetActive(isClaimable);
}

void CellShopLevelupReward::OnClick() {
    // The rewards are copied at the tap, so a redraw with another row before the reply doesn't
    // change what flies.
    const auto onReply = [this, rewards = _data.Rewards()](const Reply& reply) {
        if (reply.Succeeded()) RowRewards::Fly({}, rewards);
        // Runs after a failed claim too, so the owner can redraw either way.
        if (_callback) _callback();
    };
    WebSyncManager::Instance().FlushALL();
    Server<ShopRequests>().SendRewardLevelUPPackage(_data.idx, _data.level, ReplyCallback::Waiting(this, onReply));
}
