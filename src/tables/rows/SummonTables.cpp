/*
 * Indexes the price columns from zero, so GetCost(3) returns cost4 and GetCost(4) throws
 * std::out_of_range, and groups reward columns by their shared number.
 */
#include "tables/rows/SummonTables.h"

namespace Zun {

int SummonCostData::GetCost(int index) const {
    return std::array{cost1, cost2, cost3, cost4}.at(index);
}

std::array<RewardSlot, 5> SummonLevelData::Rewards() const {
    return {{{reward_type1, reward_idx1, reward_count1},
             {reward_type2, reward_idx2, reward_count2},
             {reward_type3, reward_idx3, reward_count3},
             {reward_type4, reward_idx4, reward_count4},
             {reward_type5, reward_idx5, reward_count5}}};
}

}  // namespace Zun
