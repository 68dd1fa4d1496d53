#pragma once

#include <array>

#include "tables/Columns.h"
#include "tables/RewardSlot.h"
#include "tables/Tables.h"

namespace Zun {

/// The prices of the four buttons of summon shop `type` (Config::SHOP_SUMMON).
struct SummonCostData {
    TABLE_ROW(SummonCostData, Optional,
        (int, type, required),
        (int, cost1), (int, cost2), (int, cost3), (int, cost4),
        /// The limit of ad summons.
        (int, free_value));

    int Key() const { return type; }
    int GetCost(int index) const;
};
class SummonCost final : public Table<SummonCostData, int> {};

/// A level of summon shop `type`.
struct SummonLevelData : RewardSlots<SummonLevelData> {
    static constexpr int REWARD_COUNT = 5;

    TABLE_ROW(SummonLevelData, Optional,
        (int, level, required),
        (int, type, required),
        /// The summon experience that fills the level.
        (int, exp),
        /// The ItemRandom group that it draws from.
        (int, summon_id),
        /// The draws of an ad summon.
        (int, free_summon),
        /// Config::TYPE_SUMMON_LV_REWARD.
        (int, level_reward_type),
        (int, reward_type1), (int, reward_type2), (int, reward_type3), (int, reward_type4), (int, reward_type5),
        (int, reward_idx1), (int, reward_idx2), (int, reward_idx3), (int, reward_idx4), (int, reward_idx5),
        (int, reward_count1), (int, reward_count2), (int, reward_count3), (int, reward_count4), (int, reward_count5));

    PairKey Key() const { return {level, type}; }
    std::array<RewardSlot, REWARD_COUNT> Rewards() const;
};
class SummonLevel final : public Table<SummonLevelData, PairKey> {};

/// A season of the sapphire summon.
struct SapphireSummonData {
    TABLE_ROW(SapphireSummonData, Optional,
        (int, season_idx, required),
        /// The featured hero card.
        (int, i_pick_type), (int, i_pick_idx), (int, i_pick_count),
        /// The top-grade summons after which it is certain.
        (int, i_pick_point),
        (int, i_type), (int, i_idx), (int, i_cnt),
        /// Its share of the top grade; 10000 is all of it.
        (int, i_prob),
        (int, prob_change_point), (int, i_prob_plus),
        (int, i_type1), (int, i_type2), (int, i_type3), (int, i_type4), (int, i_type5),
        (int, i_idx1), (int, i_idx2), (int, i_idx3), (int, i_idx4), (int, i_idx5),
        (int, i_cnt1), (int, i_cnt2), (int, i_cnt3), (int, i_cnt4), (int, i_cnt5),
        (float, i_ratio1), (float, i_ratio2), (float, i_ratio3), (float, i_ratio4), (float, i_ratio5));

    int Key() const { return season_idx; }
};
class SapphireSummon final : public Table<SapphireSummonData, int> {};

/// An entry of a pickup season. Entries 1 and 2 are its featured heroes.
struct PickupEventData {
    TABLE_ROW(PickupEventData, Optional,
        (int, season_idx, required),
        (int, idx, required),
        (int, type),
        (int, i_type), (int, i_idx), (int, i_cnt),
        /// In ten-thousandths of a percent.
        (int, i_prob));

    PairKey Key() const { return {season_idx, idx}; }
};
class PickupEvent final : public Table<PickupEventData, PairKey> {};

}  // namespace Zun
