#pragma once

#include <cstdint>

#include "framework/config/ItemEnums.h"
#include "player/records/Records.h"

namespace Game::Model {

/// A stack of things: a reward, a price or an entry of the inventory.
struct ItemInfo {
    Config::TYPE_ITEM Type = Config::TYPE_ITEM::NONE;
    /// The row in that kind's table; for goods, a Config::TYPE_GOODS.
    int Index = 0;
    uint64_t Count = 0;

    bool operator==(const ItemInfo&) const = default;
};

}  // namespace Game::Model
