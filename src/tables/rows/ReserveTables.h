#pragma once

#include "tables/Columns.h"
#include "tables/Tables.h"

// Tables that ship with the game and that no feature reads.

namespace Zun {

/// A step in the evolution of a hero card.
struct CharacterEvolutionData {
    TABLE_ROW(CharacterEvolutionData, Optional,
        (int, c_idx, required),
        (int, e_level, required),
        (int, max_level),
        (int, f_ruby_count),
        (int, mt_grade), (int, mt_c_idx), (int, mt_c_count),
        (float, pv_increase1), (float, pv_increase2), (float, pv_increase3));

    PairKey Key() const { return {c_idx, e_level}; }
    float GetPassiveIncrease(int index) const;
};
class CharacterEvolution final : public Table<CharacterEvolutionData, PairKey> {};

/// A hero's link slots and their buffs.
struct CharacterLinkData {
    TABLE_ROW(CharacterLinkData, Optional,
        (int, character_idx, required),
        (int, cooltime),
        (int, start_skill),
        (int, slot_max),
        (int, slot_attr1), (int, slot_attr2), (int, slot_attr3), (int, slot_attr4),
        (int, buff_id1), (int, buff_id2), (int, buff_id3), (int, buff_id4),
        (float, buff_value1), (float, buff_value2), (float, buff_value3), (float, buff_value4));

    int Key() const { return character_idx; }
    float GetSlotAttribute(int index) const;
    int GetBuffIdx(int index) const;
    float GetBuffValue(int index) const;
};
class CharacterLink final : public Table<CharacterLinkData, int> {};

/// A node of a mastery tree.
struct CharacterMasteryData {
    TABLE_ROW(CharacterMasteryData, Optional,
        (int, idx, required),
        (int, buff_idx),
        (int, level),
        (float, value),
        (int, m_point),
        (int, next_buff1), (int, next_buff2), (int, next_buff3));

    int Key() const { return idx; }
};
class CharacterMastery final : public Table<CharacterMasteryData, int> {};

/// The cost and chance of a reinforcement level.
struct EquipmentReinforceData {
    TABLE_ROW(EquipmentReinforceData, Optional,
        (int, r_level, required),
        (int, m_equip_value),
        (int, m_rebirth_value),
        (float, prob));

    int Key() const { return r_level; }
};
class EquipmentReinforce final : public Table<EquipmentReinforceData, int> {};

}  // namespace Zun
