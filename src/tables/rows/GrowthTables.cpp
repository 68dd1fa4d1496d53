/*
 * Fills the growth rows from parsed values, with the key columns required in each. SetData reads
 * just the columns named here, so a new field needs a place in these lists too.
 */
#include "tables/rows/GrowthTables.h"

#include "tables/Columns.h"

namespace Zun {

// No column is optional, so the range and chance are required beside the two key parts.
void AdvancementOptionProbData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, buff_idx, tier, min, max, prob);
}

void Arousal_Passive_PropData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, idx);
    OPTIONAL_COLUMNS(row, prop, value);
}

void Arousal_Passive_Slot_ConditionData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, idx);
    OPTIONAL_COLUMNS(row, skill_level, count, price_type, price_idx, price_count);
}

void SoulData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, idx);
    OPTIONAL_COLUMNS(row, buff_idx, default_value, stat_add_value, r_default_value, r_decrease_value, m_item_type,
                     m_item_idx, m_item_count_default, m_item_count_add_value);
}

}  // namespace Zun
