#pragma once

#include <string>

#include "tables/Columns.h"
#include "tables/Tables.h"

namespace Zun {

/// A unit: the main hero, a hero card, a monster or a boss.
struct CharacterData {
    TABLE_ROW(CharacterData, Optional,
        (int, idx, required),
        /// Text key.
        (std::string, name),
        /// 1 for a card that can fight as a link hero.
        (int, link),
        /// Position in the list of link heroes.
        (int, order),
        /// Config::TYPE_GRADE.
        (int, grade),
        /// Config::TYPE_ATTACK.
        (int, atk_type),
        /// Config::TYPE_ATTRIBUTE; 0 makes no element test.
        (int, attr_type),
        /// Scales the element adjustment of the unit's hits.
        (float, attr_value),
        (int, atk_range),
        (std::string, atk_projectile),
        /// CharacterSkill rows; 0 leaves the slot empty.
        (int, skill1), (int, skill2), (int, skill3),
        /// The passive buffs (Config::TYPE_BUFF) and their values.
        (int, buff_id1), (int, buff_id2), (int, buff_id3),
        (float, buff_value1), (float, buff_value2), (float, buff_value3),
        (std::string, sound));

    int Key() const { return idx; }
    int GetSkillIdx(int index) const;
    int GetBuffIdx(int index) const;
    float GetBuffValue(int index) const;
};
class Character final : public Table<CharacterData, int> {};

/// What a hero level adds. The game computes these rows (BattleRelated::CharacterLevelData) and reads none.
struct CharacterLevelData {
    TABLE_ROW(CharacterLevelData, Required,
        (int, c_level),
        (int, atk_increase),
        (float, crt_prob_increase),
        (float, crt_dmg_increase),
        (int, atk_speed_increase),
        (int, hp_increase),
        (int, hp_healing_sec_increase),
        (int, m_point_reward));

    int Key() const { return c_level; }
};
class CharacterLevel final : public Table<CharacterLevelData, int> {};

/// A monster whose kills count as bonus kills and drop no goods.
struct CharacterRewardData {
    TABLE_ROW(CharacterRewardData, Required,
        (int, idx),
        (int, d_type1), (int, d_idx1), (int, d_cnt1), (int, d_prob1));

    int Key() const { return idx; }
};
class CharacterReward final : public Table<CharacterRewardData, int> {};

}  // namespace Zun
