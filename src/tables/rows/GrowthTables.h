#pragma once

#include "tables/Columns.h"
#include "tables/Tables.h"

namespace Zun {

/// The value range and chance of one tier of an advancement option. Rows are grouped by buff, tiers ascending.
struct AdvancementOptionProbData {
    TABLE_ROW(AdvancementOptionProbData, Required,
        (int, buff_idx),
        (int, tier),
        (float, min), (float, max),
        /// From 0 to 1.
        (float, prob));

    PairKey Key() const { return {buff_idx, tier}; }
};
class AdvancementOptionProb final : public Table<AdvancementOptionProbData, PairKey> {};

/// A grade (1 to 4) of an awakening passive.
struct Arousal_Passive_PropData {
    TABLE_ROW(Arousal_Passive_PropData, Optional,
        (int, idx, required),
        /// The chance of the grade.
        (float, prop),
        /// Multiplies the skill's buff.
        (float, value));

    int Key() const { return idx; }
};
class Arousal_Passive_Prop final : public Table<Arousal_Passive_PropData, int> {};

/// What opens awakening slot `idx` - 1.
struct Arousal_Passive_Slot_ConditionData {
    TABLE_ROW(Arousal_Passive_Slot_ConditionData, Optional,
        (int, idx, required),
        /// `count` link-hero skills must have reached `skill_level`.
        (int, skill_level), (int, count),
        (int, price_type), (int, price_idx),
        /// Sapphires.
        (int, price_count));

    int Key() const { return idx; }
};
class Arousal_Passive_Slot_Condition final : public Table<Arousal_Passive_Slot_ConditionData, int> {};

/// A soul: its buff, and the chance and cost of a level-up, each at level 1 and per level.
struct SoulData {
    TABLE_ROW(SoulData, Optional,
        (int, idx, required),
        (int, buff_idx),
        (float, default_value), (float, stat_add_value),
        /// 1 is certain.
        (int, r_default_value),
        (float, r_decrease_value),
        (int, m_item_type), (int, m_item_idx),
        (int, m_item_count_default), (int, m_item_count_add_value));

    int Key() const { return idx; }
};
class Soul final : public Table<SoulData, int> {};

}  // namespace Zun
