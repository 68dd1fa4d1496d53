#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tables/Columns.h"
#include "tables/RewardSlot.h"
#include "tables/Tables.h"

namespace Zun {

/// An arena tier. The last row is the top tier.
struct ArenaData {
    TABLE_ROW(ArenaData, Optional,
        (int, idx, required),
        /// Numbers the tier's picture and name.
        (int, icon),
        (std::string, name),
        /// Multiplies a fighter's hit points.
        (int, hp_increase),
        /// The shares taken off damage received, healing reduction and life steal.
        (float, damage_decrement), (float, hprecovery_decrement), (float, steal_decrement),
        /// Promotion rewards.
        (int, p_reward_type1), (int, p_reward_type2), (int, p_reward_type3), (int, p_reward_type4),
        (int, p_reward_idx1), (int, p_reward_idx2), (int, p_reward_idx3), (int, p_reward_idx4),
        (uint64_t, p_reward_count1), (uint64_t, p_reward_count2), (uint64_t, p_reward_count3),
        (uint64_t, p_reward_count4),
        /// Season rewards.
        (int, s_reward_type1), (int, s_reward_type2), (int, s_reward_type3), (int, s_reward_type4),
        (int, s_reward_idx1), (int, s_reward_idx2), (int, s_reward_idx3), (int, s_reward_idx4),
        (uint64_t, s_reward_count1), (uint64_t, s_reward_count2), (uint64_t, s_reward_count3),
        (uint64_t, s_reward_count4),
        /// Win rewards.
        (int, v_reward_type1), (int, v_reward_type2), (int, v_reward_type3), (int, v_reward_type4),
        (int, v_reward_idx1), (int, v_reward_idx2), (int, v_reward_idx3), (int, v_reward_idx4),
        (uint64_t, v_reward_count1), (uint64_t, v_reward_count2), (uint64_t, v_reward_count3),
        (uint64_t, v_reward_count4));

    int Key() const { return idx; }
    std::array<RewardSlot, 4> PromotionRewards() const;
    std::array<RewardSlot, 4> SeasonRewards() const;
    std::array<RewardSlot, 4> WinRewards() const;

    friend bool operator==(const ArenaData&, const ArenaData&) = default;
};
class Arena final : public Table<ArenaData, int> {};

/// The buffs of rank `idx` on board `type` (Config::TYPE_RANKING).
struct RankingData {
    TABLE_ROW(RankingData, Required,
        (int, idx),
        (int, type),
        (std::string, name),
        (int, reset), (int, reset_day),
        (int, buff_idx1), (int, buff_idx2), (int, buff_idx3), (int, buff_idx4), (int, buff_idx5),
        (int, buff_time1), (int, buff_time2), (int, buff_time3), (int, buff_time4), (int, buff_time5));

    PairKey Key() const { return {idx, type}; }
    int GetBuffIdx(int index) const;
};
class Ranking final : public Table<RankingData, PairKey> {};

/// The rewards of a band of ranks in one season.
struct RankingRewardData : RewardSlots<RankingRewardData> {
    TABLE_ROW(RankingRewardData, Optional,
        (int, season_idx, required),
        (int, idx, required),
        /// Config::TYPE_DUNGEON: the defense dungeon or the arena.
        (int, type),
        /// 0 is the single rank `condition1`; 1 and 2 are bands up to `condition2`.
        (int, rank_type),
        (int, condition1), (int, condition2),
        (int, item_type1), (int, item_type2), (int, item_type3),
        (int, item_idx1), (int, item_idx2), (int, item_idx3),
        (int, item_count1), (int, item_count2), (int, item_count3));

    PairKey Key() const { return {season_idx, idx}; }
    std::array<RewardSlot, 3> Rewards() const;
};
class RankingReward final : public Table<RankingRewardData, PairKey> {};

}  // namespace Zun
