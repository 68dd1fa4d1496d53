#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tables/RewardSlot.h"
#include "tables/Tables.h"

namespace Zun {

/// An arena tier. The last row is the top tier.
struct ArenaData {
    int idx = 0;
    /// Numbers the tier's picture and name.
    int icon = 0;
    std::string name;
    /// Multiplies a fighter's hit points.
    int hp_increase = 0;
    /// The shares taken off damage received, healing reduction and life steal.
    float damage_decrement = 0, hprecovery_decrement = 0, steal_decrement = 0;
    /// Promotion rewards.
    int p_reward_type1 = 0, p_reward_type2 = 0, p_reward_type3 = 0, p_reward_type4 = 0;
    int p_reward_idx1 = 0, p_reward_idx2 = 0, p_reward_idx3 = 0, p_reward_idx4 = 0;
    uint64_t p_reward_count1 = 0, p_reward_count2 = 0, p_reward_count3 = 0, p_reward_count4 = 0;
    /// Season rewards.
    int s_reward_type1 = 0, s_reward_type2 = 0, s_reward_type3 = 0, s_reward_type4 = 0;
    int s_reward_idx1 = 0, s_reward_idx2 = 0, s_reward_idx3 = 0, s_reward_idx4 = 0;
    uint64_t s_reward_count1 = 0, s_reward_count2 = 0, s_reward_count3 = 0, s_reward_count4 = 0;
    /// Win rewards.
    int v_reward_type1 = 0, v_reward_type2 = 0, v_reward_type3 = 0, v_reward_type4 = 0;
    int v_reward_idx1 = 0, v_reward_idx2 = 0, v_reward_idx3 = 0, v_reward_idx4 = 0;
    uint64_t v_reward_count1 = 0, v_reward_count2 = 0, v_reward_count3 = 0, v_reward_count4 = 0;

    int Key() const { return idx; }
    void SetData(const Value& row);
    std::array<RewardSlot, 4> PromotionRewards() const;
    std::array<RewardSlot, 4> SeasonRewards() const;
    std::array<RewardSlot, 4> WinRewards() const;

    friend bool operator==(const ArenaData&, const ArenaData&) = default;
};
class Arena final : public Table<ArenaData, int> {};

/// The buffs of rank `idx` on board `type` (Config::TYPE_RANKING).
struct RankingData {
    int idx = 0;
    int type = 0;
    std::string name;
    int reset = 0, reset_day = 0;
    int buff_idx1 = 0, buff_idx2 = 0, buff_idx3 = 0, buff_idx4 = 0, buff_idx5 = 0;
    int buff_time1 = 0, buff_time2 = 0, buff_time3 = 0, buff_time4 = 0, buff_time5 = 0;

    PairKey Key() const { return {idx, type}; }
    void SetData(const Value& row);
    int GetBuffIdx(int index) const;
};
class Ranking final : public Table<RankingData, PairKey> {};

/// The rewards of a band of ranks in one season.
struct RankingRewardData : RewardSlots<RankingRewardData> {
    int season_idx = 0;
    int idx = 0;
    /// Config::TYPE_DUNGEON: the defense dungeon or the arena.
    int type = 0;
    /// 0 is the single rank `condition1`; 1 and 2 are bands up to `condition2`.
    int rank_type = 0;
    int condition1 = 0, condition2 = 0;
    int item_type1 = 0, item_type2 = 0, item_type3 = 0;
    int item_idx1 = 0, item_idx2 = 0, item_idx3 = 0;
    int item_count1 = 0, item_count2 = 0, item_count3 = 0;

    PairKey Key() const { return {season_idx, idx}; }
    void SetData(const Value& row);
    std::array<RewardSlot, 3> Rewards() const;
};
class RankingReward final : public Table<RankingRewardData, PairKey> {};

}  // namespace Zun
