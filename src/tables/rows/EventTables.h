#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tables/Columns.h"
#include "tables/RewardSlot.h"
#include "tables/Tables.h"

namespace Zun {

/// A cross-promotion banner.
struct InsideMarketingData {
    TABLE_ROW(InsideMarketingData, Optional,
        (int, order, required),
        (std::string, res_img),
        (std::string, link),
        /// The one-time reward for opening the link.
        (int, type), (int, idx), (int, cnt));

    int Key() const { return order; }
};
class InsideMarketing final : public Table<InsideMarketingData, int> {};

/// Day `order` (from 1) of the daily attendance calendar.
struct AttendanceData : RewardSlots<AttendanceData> {
    static constexpr int REWARD_COUNT = 2;

    TABLE_ROW(AttendanceData, Required,
        (int, order),
        (int, reward_type1), (int, reward_type2),
        (int, reward_idx1), (int, reward_idx2),
        (uint64_t, reward_value1), (uint64_t, reward_value2));

    int Key() const { return order; }
    std::array<RewardSlot, REWARD_COUNT> Rewards() const;
};
class Attendance final : public Table<AttendanceData, int> {};

/// Day `order` (from 1) of a new player's calendar.
struct AttendanceFirstData : RewardSlots<AttendanceFirstData> {
    static constexpr int REWARD_COUNT = 3;

    TABLE_ROW(AttendanceFirstData, Required,
        (int, order),
        /// Not 0 for a day drawn large, with the text key `emphasis_desc` as its caption.
        (int, emphasis),
        (std::string, emphasis_desc),
        (int, reward_type1), (int, reward_type2), (int, reward_type3),
        (int, reward_idx1), (int, reward_idx2), (int, reward_idx3),
        (uint64_t, reward_value1), (uint64_t, reward_value2), (uint64_t, reward_value3));

    int Key() const { return order; }
    std::array<RewardSlot, REWARD_COUNT> Rewards() const;
};
class AttendanceFirst final : public Table<AttendanceFirstData, int> {};

/// Cell `idx` of trade-event board `type`.
struct Event_BurgerqueenData {
    TABLE_ROW(Event_BurgerqueenData, Optional,
        (int, type, required),
        (int, idx, required),
        (int, goods_type), (int, goods_idx),
        (uint64_t, goods_cnt),
        /// The wins that complete the cell.
        (int, available));

    PairKey Key() const { return {type, idx}; }
};
class Event_Burgerqueen final : public Table<Event_BurgerqueenData, PairKey> {};

/// The bonus for completing `condition` cells of board `type`.
struct Event_Burgerqueen_RewardData {
    TABLE_ROW(Event_Burgerqueen_RewardData, Optional,
        (int, type, required),
        (int, condition, required),
        (int, goods_type), (int, goods_idx),
        (uint64_t, goods_cnt));

    PairKey Key() const { return {type, condition}; }
};
class Event_Burgerqueen_Reward final : public Table<Event_Burgerqueen_RewardData, PairKey> {};

}  // namespace Zun
