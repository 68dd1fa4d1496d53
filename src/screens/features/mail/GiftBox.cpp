/*
 * Reads the gift boxes as a run of consecutive item numbers whose ends come from the defines.
 * FirstHeld finds the one to offer, Contents lists its rewards, and AsPost wraps these up so that
 * a mailbox row can draw the box like any post.
 */
#include "screens/features/mail/GiftBox.h"

#include "engine/core/Format.h"
#include "framework/GameRoot.h"
#include "framework/LocalizeExtention.h"
#include "player/store/PlayerGoods.h"
#include "tables/rows/Define.h"
#include "tables/rows/ItemTables.h"

namespace {

constexpr int kFarFutureYear = 2099;

int FirstOfChain() {
    return Zun::Define::Int("giftbox_min_item_idx");
}

}  // namespace

int GiftBox::FirstHeld() {
    const int end = Zun::Define::Int("giftbox_max_item_idx");
    // The upper number is not checked itself: with 10 and 13 in the defines, boxes 10, 11 and 12
    // are. The first one held wins, and 0 is free to mean none.
    for (int box = FirstOfChain(); box < end; ++box) {
        if (UserData<PlayerGoods>().GetItemCount(Config::TYPE_ITEM::ITEM, box) != 0) return box;
    }
    return 0;
}

int GiftBox::OpeningLevel(int box) {
    return Zun::GetTable<Zun::Item>().GetData(box).limit_level;
}

std::vector<ItemInfo> GiftBox::Contents(int box) {
    std::vector<ItemInfo> contents;
    for (const Zun::RewardSlot& slot : Zun::GetTable<Zun::Item>().GetData(box).Rewards()) {
        const auto type = static_cast<Config::TYPE_ITEM>(slot.type);
        // Box 11 holds item 12 as its follow-up, which is dropped here, as are unused reward slots
        // of type NONE.
        const bool isNextBox = type == Config::TYPE_ITEM::ITEM && slot.idx == box + 1;
        if (type != Config::TYPE_ITEM::NONE && !isNextBox) contents.push_back({type, slot.idx, slot.count});
    }
    return contents;
}

UserPostListData GiftBox::AsPost(int box) {
    std::vector<ItemInfo> presents = Contents(box);
    // Each reward is swapped for the first box's item and keeps its count, so the row shows how
    // many rewards there are but not which.
    for (ItemInfo& present : presents) present = {Config::TYPE_ITEM::ITEM, FirstOfChain(), present.Count};
    return {.Index = box,
            .Title = Format(Zun::GetString("str_level_giftbox_message2"), OpeningLevel(box)),
            .RewardItem = std::move(presents),
            .CreateDate = DateTime::Now(),
            .DeleteDate = DateTime(kFarFutureYear, 1, 1)};
}
