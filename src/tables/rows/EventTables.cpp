#include "tables/rows/EventTables.h"

#include "tables/Columns.h"

namespace Zun {

void InsideMarketingData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, order);
    OPTIONAL_COLUMNS(row, res_img, link, type, idx, cnt);
}

void AttendanceData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, order, reward_type1, reward_type2, reward_idx1, reward_idx2, reward_value1, reward_value2);
}

std::array<RewardSlot, 2> AttendanceData::Rewards() const {
    return {{{reward_type1, reward_idx1, reward_value1}, {reward_type2, reward_idx2, reward_value2}}};
}

void AttendanceFirstData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, order, emphasis, emphasis_desc, reward_type1, reward_type2, reward_type3, reward_idx1,
                     reward_idx2, reward_idx3, reward_value1, reward_value2, reward_value3);
}

std::array<RewardSlot, 3> AttendanceFirstData::Rewards() const {
    return {{{reward_type1, reward_idx1, reward_value1},
             {reward_type2, reward_idx2, reward_value2},
             {reward_type3, reward_idx3, reward_value3}}};
}

void Event_BurgerqueenData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, type, idx);
    OPTIONAL_COLUMNS(row, goods_type, goods_idx, goods_cnt, available);
}

void Event_Burgerqueen_RewardData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, type, condition);
    OPTIONAL_COLUMNS(row, goods_type, goods_idx, goods_cnt);
}

}  // namespace Zun
