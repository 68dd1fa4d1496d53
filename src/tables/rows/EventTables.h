#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tables/RewardSlot.h"
#include "tables/Tables.h"

namespace Zun {

/// A cross-promotion banner.
struct InsideMarketingData {
    int order = 0;
    std::string res_img;
    std::string link;
    /// The one-time reward for opening the link.
    int type = 0, idx = 0, cnt = 0;

    int Key() const { return order; }
    void SetData(const Value& row);
};
class InsideMarketing final : public Table<InsideMarketingData, int> {};

/// Day `order` (from 1) of the daily attendance calendar.
struct AttendanceData : RewardSlots<AttendanceData> {
    static constexpr int REWARD_COUNT = 2;

    int order = 0;
    int reward_type1 = 0, reward_type2 = 0;
    int reward_idx1 = 0, reward_idx2 = 0;
    uint64_t reward_value1 = 0, reward_value2 = 0;

    int Key() const { return order; }
    void SetData(const Value& row);
    std::array<RewardSlot, REWARD_COUNT> Rewards() const;
};
class Attendance final : public Table<AttendanceData, int> {};

/// Day `order` (from 1) of a new player's calendar.
struct AttendanceFirstData : RewardSlots<AttendanceFirstData> {
    static constexpr int REWARD_COUNT = 3;

    int order = 0;
    /// Not 0 for a day drawn large, with the text key `emphasis_desc` as its caption.
    int emphasis = 0;
    std::string emphasis_desc;
    int reward_type1 = 0, reward_type2 = 0, reward_type3 = 0;
    int reward_idx1 = 0, reward_idx2 = 0, reward_idx3 = 0;
    uint64_t reward_value1 = 0, reward_value2 = 0, reward_value3 = 0;

    int Key() const { return order; }
    void SetData(const Value& row);
    std::array<RewardSlot, REWARD_COUNT> Rewards() const;
};
class AttendanceFirst final : public Table<AttendanceFirstData, int> {};

/// Cell `idx` of trade-event board `type`.
struct Event_BurgerqueenData {
    int type = 0;
    int idx = 0;
    int goods_type = 0, goods_idx = 0;
    uint64_t goods_cnt = 0;
    /// The wins that complete the cell.
    int available = 0;

    PairKey Key() const { return {type, idx}; }
    void SetData(const Value& row);
};
class Event_Burgerqueen final : public Table<Event_BurgerqueenData, PairKey> {};

/// The bonus for completing `condition` cells of board `type`.
struct Event_Burgerqueen_RewardData {
    int type = 0;
    int condition = 0;
    int goods_type = 0, goods_idx = 0;
    uint64_t goods_cnt = 0;

    PairKey Key() const { return {type, condition}; }
    void SetData(const Value& row);
};
class Event_Burgerqueen_Reward final : public Table<Event_Burgerqueen_RewardData, PairKey> {};

}  // namespace Zun
