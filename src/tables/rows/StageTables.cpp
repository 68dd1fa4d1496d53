#include "tables/rows/StageTables.h"

#include "tables/Columns.h"

namespace Zun {

void WaveColumns::SetWaves(const Value& row, Presence presence) {
    READ_COLUMNS(row, presence, rid, bgm_res, type, atk_lv, crt_dmg_lv, crt_prob_lv, atk_speed_lv, move_speed, m_idx1,
                 m_idx2, m_idx3, m_idx4, m_idx5, m_prob1, m_prob2, m_prob3, m_prob4, m_prob5, regen_condition,
                 regen_cnt, shield_rate, clear_cnt, count_for_link);
}

int WaveColumns::GetMonsterIdx(int index) const {
    return std::array{m_idx1, m_idx2, m_idx3, m_idx4, m_idx5}.at(index);
}

float WaveColumns::GetMonsterProb(int index) const {
    return std::array{m_prob1, m_prob2, m_prob3, m_prob4, m_prob5}.at(index);
}

void DropColumns::SetDrops(const Value& row, Presence presence) {
    READ_COLUMNS(row, presence, link_gauge_reward, d_type1, d_type2, d_type3, d_type4, d_type5, d_idx1, d_idx2, d_idx3,
                 d_idx4, d_idx5, d_cnt1, d_cnt2, d_cnt3, d_cnt4, d_cnt5, d_prob1, d_prob2, d_prob3, d_prob4, d_prob5);
}

std::array<DropSlot, 5> DropColumns::Drops() const {
    return {{{{d_type1, d_idx1, d_cnt1}, d_prob1},
             {{d_type2, d_idx2, d_cnt2}, d_prob2},
             {{d_type3, d_idx3, d_cnt3}, d_prob3},
             {{d_type4, d_idx4, d_cnt4}, d_prob4},
             {{d_type5, d_idx5, d_cnt5}, d_prob5}}};
}

void BattleStageData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, chapter, stage);
    OPTIONAL_COLUMNS(row, boss_rid, name, hp_lv, hp_healing_sec_lv, shield_hp_lv, boss_hp_value_cnt, d_gold, d_exp,
                     offline_value, power);
    SetWaves(row, Presence::Optional);
    SetDrops(row, Presence::Optional);
}

void DungeonData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, idx, floor, stage, play_time, object_hp_lv, hp_lv, hp_healing_sec_lv, shield_hp_lv, d_gold,
                     d_exp, first_d_type, first_d_idx, first_d_value, skip_monster_idx, skip_reward_cnt,
                     skip_reward_prob);
    SetWaves(row, Presence::Required);
    SetDrops(row, Presence::Required);
}

void AdvancementData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, idx, phase, play_time, plus_time, hp_lv, hp_healing_sec_lv, shield_hp_lv, boss_hp_value_cnt);
    SetWaves(row, Presence::Required);
}

void TalkingTextData::SetData(const Value& row) {
    REQUIRED_COLUMNS(row, type, order);
    OPTIONAL_COLUMNS(row, language_key);
}

}  // namespace Zun
