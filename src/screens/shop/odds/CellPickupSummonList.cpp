/*
 * Draws one row of a pickup season: the item, its chance, and one of two markers for whether the
 * player owns it. Ownership is worked out afresh at each drawing from the goods held and, for
 * cards, from the skills raised.
 */
#include "screens/shop/odds/CellPickupSummonList.h"

#include "engine/text/Label.h"
#include "framework/GameRoot.h"
#include "framework/UtilityUI.h"
#include "framework/cells/CellItem.h"
#include "player/UserDataPart.h"
#include "player/records/PlayerBuild.h"
#include "player/store/PlayerGoods.h"
#include "screens/shop/odds/Odds.h"
#include "tables/rows/SummonTables.h"

REGISTER_COMPONENT(CellPickupSummonList);

using Config::TYPE_ITEM;

namespace {

/// A hero whose every card went into its skills is still the player's.
bool IsOwned(TYPE_ITEM type, int index) {
    PlayerBuild& build = UserData<PlayerBuild>();
    PlayerGoods& goods = UserData<PlayerGoods>();
    if (goods.GetItemCount(type, index) != 0) return true;
    // The skill check below applies to cards alone; other items with a count of zero are not
    // owned.
    if (type != TYPE_ITEM::CARD) return false;
    return std::any_of(build.UserCard.begin(), build.UserCard.end(), [index](const auto& card) {
        bool hasRaisedSkill = false;
        // A single slot above level 1 is enough. Skills at 1, 1 and 2 count as raised, while all
        // at 1 do not.
        for (int slot = 0; slot < Config::SKILL_COUNT; ++slot) hasRaisedSkill |= card->GetSkillLevel(slot) > 1;
        return card->Idx == index && hasRaisedSkill;
    });
}

}  // namespace

void CellPickupSummonList::DrawInfo(const Zun::PickupEventData& row) {
    const auto type = static_cast<TYPE_ITEM>(row.i_type);
    TextProb->SetText(Odds::Percent(row.i_prob));
    TextName->SetText(UtilityUI::GetItemName(type, row.i_idx));
    CellCharacterCard->InitDraw();
    CellCharacterCard->DrawInfo(type, row.i_idx, static_cast<uint64_t>(row.i_cnt));
    CellCharacterCard->ShowCellText(false);

    const bool owned = IsOwned(type, row.i_idx);
    ObjOwner->SetActive(owned);
    ObjUnOwner->SetActive(!owned);
}
