#include "tables/rows/SummonTables.h"

#include "tables/Columns.h"

namespace Zun {

void SummonCostData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, type);
    OPTIONAL_COLUMNS(row, cost1, cost2, cost3, cost4, free_value);
}

int SummonCostData::GetCost(int index) const {
    return std::array{cost1, cost2, cost3, cost4}.at(index);
}

void SummonLevelData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, level, type);
    OPTIONAL_COLUMNS(row, exp, summon_id, free_summon, level_reward_type, reward_type1, reward_type2, reward_type3,
                     reward_type4, reward_type5, reward_idx1, reward_idx2, reward_idx3, reward_idx4, reward_idx5,
                     reward_count1, reward_count2, reward_count3, reward_count4, reward_count5);
}

std::array<RewardSlot, 5> SummonLevelData::Rewards() const {
    return {{{reward_type1, reward_idx1, reward_count1},
             {reward_type2, reward_idx2, reward_count2},
             {reward_type3, reward_idx3, reward_count3},
             {reward_type4, reward_idx4, reward_count4},
             {reward_type5, reward_idx5, reward_count5}}};
}

void SapphireSummonData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, season_idx);
    OPTIONAL_COLUMNS(row, i_pick_type, i_pick_idx, i_pick_count, i_pick_point, i_type, i_idx, i_cnt, i_prob,
                     prob_change_point, i_prob_plus, i_type1, i_type2, i_type3, i_type4, i_type5, i_idx1, i_idx2,
                     i_idx3, i_idx4, i_idx5, i_cnt1, i_cnt2, i_cnt3, i_cnt4, i_cnt5, i_ratio1, i_ratio2, i_ratio3,
                     i_ratio4, i_ratio5);
}

void PickupEventData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, season_idx, idx);
    OPTIONAL_COLUMNS(row, type, i_type, i_idx, i_cnt, i_prob);
}

}  // namespace Zun
