#pragma once

#include <string>

#include "tables/Tables.h"

namespace Zun {

/// A unit: the main hero, a hero card, a monster or a boss.
struct CharacterData {
    int idx = 0;
    /// Text key.
    std::string name;
    /// 1 for a card that can fight as a link hero.
    int link = 0;
    /// Position in the list of link heroes.
    int order = 0;
    /// Config::TYPE_GRADE.
    int grade = 0;
    /// Config::TYPE_ATTACK.
    int atk_type = 0;
    /// Config::TYPE_ATTRIBUTE; 0 makes no element test.
    int attr_type = 0;
    /// Scales the element adjustment of the unit's hits.
    float attr_value = 0;
    int atk_range = 0;
    std::string atk_projectile;
    /// CharacterSkill rows; 0 leaves the slot empty.
    int skill1 = 0, skill2 = 0, skill3 = 0;
    /// The passive buffs (Config::TYPE_BUFF) and their values.
    int buff_id1 = 0, buff_id2 = 0, buff_id3 = 0;
    float buff_value1 = 0, buff_value2 = 0, buff_value3 = 0;
    std::string sound;

    int Key() const { return idx; }
    void SetData(const Value& row);
    int GetSkillIdx(int index) const;
    int GetBuffIdx(int index) const;
    float GetBuffValue(int index) const;
};
class Character final : public Table<CharacterData, int> {};

/// What a hero level adds. The game computes these rows (BattleRelated::CharacterLevelData) and reads none.
struct CharacterLevelData {
    int c_level = 0;
    int atk_increase = 0;
    float crt_prob_increase = 0;
    float crt_dmg_increase = 0;
    int atk_speed_increase = 0;
    int hp_increase = 0;
    int hp_healing_sec_increase = 0;
    int m_point_reward = 0;

    int Key() const { return c_level; }
    void SetData(const Value& row);
};
class CharacterLevel final : public Table<CharacterLevelData, int> {};

/// A monster whose kills count as bonus kills and drop no goods.
struct CharacterRewardData {
    int idx = 0;
    int d_type1 = 0, d_idx1 = 0, d_cnt1 = 0, d_prob1 = 0;

    int Key() const { return idx; }
    void SetData(const Value& row);
};
class CharacterReward final : public Table<CharacterRewardData, int> {};

}  // namespace Zun
