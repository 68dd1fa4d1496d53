/*
 * Groups the numbered columns of arena and ranking rows into fixed arrays. In an arena row the
 * prefix tells the occasion: `p_` for promotion, `s_` for season and `v_` for a win.
 */
#include "tables/rows/RankingTables.h"

namespace Zun {

std::array<RewardSlot, 4> ArenaData::PromotionRewards() const {
    return {{{p_reward_type1, p_reward_idx1, p_reward_count1},
             {p_reward_type2, p_reward_idx2, p_reward_count2},
             {p_reward_type3, p_reward_idx3, p_reward_count3},
             {p_reward_type4, p_reward_idx4, p_reward_count4}}};
}

std::array<RewardSlot, 4> ArenaData::SeasonRewards() const {
    return {{{s_reward_type1, s_reward_idx1, s_reward_count1},
             {s_reward_type2, s_reward_idx2, s_reward_count2},
             {s_reward_type3, s_reward_idx3, s_reward_count3},
             {s_reward_type4, s_reward_idx4, s_reward_count4}}};
}

std::array<RewardSlot, 4> ArenaData::WinRewards() const {
    return {{{v_reward_type1, v_reward_idx1, v_reward_count1},
             {v_reward_type2, v_reward_idx2, v_reward_count2},
             {v_reward_type3, v_reward_idx3, v_reward_count3},
             {v_reward_type4, v_reward_idx4, v_reward_count4}}};
}

// `index` counts from 0, so 4 gives `buff_idx5`; anything outside 0 to 4 makes `at` throw
// std::out_of_range.
int RankingData::GetBuffIdx(int index) const {
    return std::array{buff_idx1, buff_idx2, buff_idx3, buff_idx4, buff_idx5}.at(index);
}

// Each slot is passed on whatever its columns hold, so position 2 is always the columns ending in
// 3.
std::array<RewardSlot, 3> RankingRewardData::Rewards() const {
    return {{{item_type1, item_idx1, item_count1},
             {item_type2, item_idx2, item_count2},
             {item_type3, item_idx3, item_count3}}};
}

}  // namespace Zun
