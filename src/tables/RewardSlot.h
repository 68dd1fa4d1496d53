#pragma once

#include <cstdint>

namespace Zun {

/// One reward of a table row. A `type` (Config::TYPE_ITEM) of 0 marks an empty slot.
struct RewardSlot {
    RewardSlot(int type, int idx, uint64_t count) : type(type), idx(idx), count(count) {}
    RewardSlot(int type, int idx, int count) : RewardSlot(type, idx, static_cast<uint64_t>(count < 0 ? 0 : count)) {}

    int type;
    int idx;
    uint64_t count;
};

/// Gives a row that has `Rewards()` its slots one by one, counted from 0. An index past the slots fails.
template <class Row>
struct RewardSlots {
    int GetRewardType(int index) const { return Slot(index).type; }
    int GetRewardIdx(int index) const { return Slot(index).idx; }
    uint64_t GetRewardCount(int index) const { return Slot(index).count; }

private:
    RewardSlot Slot(int index) const { return static_cast<const Row&>(*this).Rewards().at(index); }
};

}  // namespace Zun
