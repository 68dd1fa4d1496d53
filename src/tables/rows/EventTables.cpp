/*
 * Gathers the numbered reward columns of attendance rows into arrays, matching type, index and
 * count by number, so position 0 holds the columns ending in 1.
 */
#include "tables/rows/EventTables.h"

namespace Zun {

std::array<RewardSlot, 2> AttendanceData::Rewards() const {
    return {{{reward_type1, reward_idx1, reward_value1}, {reward_type2, reward_idx2, reward_value2}}};
}

std::array<RewardSlot, 3> AttendanceFirstData::Rewards() const {
    return {{{reward_type1, reward_idx1, reward_value1},
             {reward_type2, reward_idx2, reward_value2},
             {reward_type3, reward_idx3, reward_value3}}};
}

}  // namespace Zun
