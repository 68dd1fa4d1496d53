#pragma once

#include "tables/Tables.h"

// Tables that ship with the game and that no feature reads.

namespace Zun {

/// A step in the evolution of a hero card.
struct CharacterEvolutionData {
    int c_idx = 0;
    int e_level = 0;
    int max_level = 0;
    int f_ruby_count = 0;
    int mt_grade = 0, mt_c_idx = 0, mt_c_count = 0;
    float pv_increase1 = 0, pv_increase2 = 0, pv_increase3 = 0;

    PairKey Key() const { return {c_idx, e_level}; }
    void SetData(const Value& row);
    float GetPassiveIncrease(int index) const;
};
class CharacterEvolution final : public Table<CharacterEvolutionData, PairKey> {};

/// A hero's link slots and their buffs.
struct CharacterLinkData {
    int character_idx = 0;
    int cooltime = 0;
    int start_skill = 0;
    int slot_max = 0;
    int slot_attr1 = 0, slot_attr2 = 0, slot_attr3 = 0, slot_attr4 = 0;
    int buff_id1 = 0, buff_id2 = 0, buff_id3 = 0, buff_id4 = 0;
    float buff_value1 = 0, buff_value2 = 0, buff_value3 = 0, buff_value4 = 0;

    int Key() const { return character_idx; }
    void SetData(const Value& row);
    float GetSlotAttribute(int index) const;
    int GetBuffIdx(int index) const;
    float GetBuffValue(int index) const;
};
class CharacterLink final : public Table<CharacterLinkData, int> {};

/// A node of a mastery tree.
struct CharacterMasteryData {
    int idx = 0;
    int buff_idx = 0;
    int level = 0;
    float value = 0;
    int m_point = 0;
    int next_buff1 = 0, next_buff2 = 0, next_buff3 = 0;

    int Key() const { return idx; }
    void SetData(const Value& row);
};
class CharacterMastery final : public Table<CharacterMasteryData, int> {};

/// The cost and chance of a reinforcement level.
struct EquipmentReinforceData {
    int r_level = 0;
    int m_equip_value = 0;
    int m_rebirth_value = 0;
    float prob = 0;

    int Key() const { return r_level; }
    void SetData(const Value& row);
};
class EquipmentReinforce final : public Table<EquipmentReinforceData, int> {};

}  // namespace Zun
