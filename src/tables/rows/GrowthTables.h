#pragma once

#include "tables/Tables.h"

namespace Zun {

/// The value range and chance of one tier of an advancement option. Rows are grouped by buff, tiers ascending.
struct AdvancementOptionProbData {
    int buff_idx = 0;
    int tier = 0;
    float min = 0, max = 0;
    /// From 0 to 1.
    float prob = 0;

    PairKey Key() const { return {buff_idx, tier}; }
    void SetData(const Value& row);
};
class AdvancementOptionProb final : public Table<AdvancementOptionProbData, PairKey> {};

/// A grade (1 to 4) of an awakening passive.
struct Arousal_Passive_PropData {
    int idx = 0;
    /// The chance of the grade.
    float prop = 0;
    /// Multiplies the skill's buff.
    float value = 0;

    int Key() const { return idx; }
    void SetData(const Value& row);
};
class Arousal_Passive_Prop final : public Table<Arousal_Passive_PropData, int> {};

/// What opens awakening slot `idx` - 1.
struct Arousal_Passive_Slot_ConditionData {
    int idx = 0;
    /// `count` link-hero skills must have reached `skill_level`.
    int skill_level = 0, count = 0;
    int price_type = 0, price_idx = 0;
    /// Sapphires.
    int price_count = 0;

    int Key() const { return idx; }
    void SetData(const Value& row);
};
class Arousal_Passive_Slot_Condition final : public Table<Arousal_Passive_Slot_ConditionData, int> {};

/// A soul: its buff, and the chance and cost of a level-up, each at level 1 and per level.
struct SoulData {
    int idx = 0;
    int buff_idx = 0;
    float default_value = 0, stat_add_value = 0;
    /// 1 is certain.
    int r_default_value = 0;
    float r_decrease_value = 0;
    int m_item_type = 0, m_item_idx = 0;
    int m_item_count_default = 0, m_item_count_add_value = 0;

    int Key() const { return idx; }
    void SetData(const Value& row);
};
class Soul final : public Table<SoulData, int> {};

}  // namespace Zun
