#pragma once

#include <array>

#include "tables/RewardSlot.h"
#include "tables/Tables.h"

namespace Zun {

/// The prices of the four buttons of summon shop `type` (Config::SHOP_SUMMON).
struct SummonCostData {
    int type = 0;
    int cost1 = 0, cost2 = 0, cost3 = 0, cost4 = 0;
    /// The limit of ad summons.
    int free_value = 0;

    int Key() const { return type; }
    void SetData(const Value& row);
    int GetCost(int index) const;
};
class SummonCost final : public Table<SummonCostData, int> {};

/// A level of summon shop `type`.
struct SummonLevelData : RewardSlots<SummonLevelData> {
    static constexpr int REWARD_COUNT = 5;

    int level = 0;
    int type = 0;
    /// The summon experience that fills the level.
    int exp = 0;
    /// The ItemRandom group that it draws from.
    int summon_id = 0;
    /// The draws of an ad summon.
    int free_summon = 0;
    /// Config::TYPE_SUMMON_LV_REWARD.
    int level_reward_type = 0;
    int reward_type1 = 0, reward_type2 = 0, reward_type3 = 0, reward_type4 = 0, reward_type5 = 0;
    int reward_idx1 = 0, reward_idx2 = 0, reward_idx3 = 0, reward_idx4 = 0, reward_idx5 = 0;
    int reward_count1 = 0, reward_count2 = 0, reward_count3 = 0, reward_count4 = 0, reward_count5 = 0;

    PairKey Key() const { return {level, type}; }
    void SetData(const Value& row);
    std::array<RewardSlot, REWARD_COUNT> Rewards() const;
};
class SummonLevel final : public Table<SummonLevelData, PairKey> {};

/// A season of the sapphire summon.
struct SapphireSummonData {
    int season_idx = 0;
    /// The featured hero card.
    int i_pick_type = 0, i_pick_idx = 0, i_pick_count = 0;
    /// The top-grade summons after which it is certain.
    int i_pick_point = 0;
    int i_type = 0, i_idx = 0, i_cnt = 0;
    /// Its share of the top grade; 10000 is all of it.
    int i_prob = 0;
    int prob_change_point = 0, i_prob_plus = 0;
    int i_type1 = 0, i_type2 = 0, i_type3 = 0, i_type4 = 0, i_type5 = 0;
    int i_idx1 = 0, i_idx2 = 0, i_idx3 = 0, i_idx4 = 0, i_idx5 = 0;
    int i_cnt1 = 0, i_cnt2 = 0, i_cnt3 = 0, i_cnt4 = 0, i_cnt5 = 0;
    float i_ratio1 = 0, i_ratio2 = 0, i_ratio3 = 0, i_ratio4 = 0, i_ratio5 = 0;

    int Key() const { return season_idx; }
    void SetData(const Value& row);
};
class SapphireSummon final : public Table<SapphireSummonData, int> {};

/// An entry of a pickup season. Entries 1 and 2 are its featured heroes.
struct PickupEventData {
    int season_idx = 0;
    int idx = 0;
    int type = 0;
    int i_type = 0, i_idx = 0, i_cnt = 0;
    /// In ten-thousandths of a percent.
    int i_prob = 0;

    PairKey Key() const { return {season_idx, idx}; }
    void SetData(const Value& row);
};
class PickupEvent final : public Table<PickupEventData, PairKey> {};

}  // namespace Zun
