#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tables/RewardSlot.h"
#include "tables/Tables.h"

namespace Zun {

/// What stages, dungeons and tier battles all say about their map and monsters.
struct WaveColumns {
    static constexpr int kBossType = 2;
    static constexpr int kMonsterSlots = 5;

    /// Numbers the map.
    int rid = 0;
    std::string bgm_res;
    /// kBossType, or anything else for waves.
    int type = 0;
    /// The monsters' stat levels.
    int atk_lv = 0, crt_dmg_lv = 0, crt_prob_lv = 0, atk_speed_lv = 0;
    /// Multiplies the monsters' speed.
    float move_speed = 0;
    /// Five monsters (Character rows) and their chances from 0 to 1. The first is the boss of a boss stage.
    int m_idx1 = 0, m_idx2 = 0, m_idx3 = 0, m_idx4 = 0, m_idx5 = 0;
    float m_prob1 = 0, m_prob2 = 0, m_prob3 = 0, m_prob4 = 0, m_prob5 = 0;
    /// A new wave comes when at most this many monsters live.
    int regen_condition = 0;
    /// The size of a wave.
    int regen_cnt = 0;
    /// The chance that a monster has a shield.
    float shield_rate = 0;
    /// The kills that clear it.
    int clear_cnt = 0;
    int count_for_link = 0;

    int GetMonsterIdx(int index) const;
    float GetMonsterProb(int index) const;

protected:
    void SetWaves(const Value& row, Presence presence);
};

struct DropSlot {
    RewardSlot reward;
    float prob = 0;
};

/// What stages and dungeons both say about their drops.
struct DropColumns {
    int link_gauge_reward = 0;
    /// Five drops: item kind, index, count, and chance from 0 to 1.
    int d_type1 = 0, d_type2 = 0, d_type3 = 0, d_type4 = 0, d_type5 = 0;
    int d_idx1 = 0, d_idx2 = 0, d_idx3 = 0, d_idx4 = 0, d_idx5 = 0;
    int d_cnt1 = 0, d_cnt2 = 0, d_cnt3 = 0, d_cnt4 = 0, d_cnt5 = 0;
    float d_prob1 = 0, d_prob2 = 0, d_prob3 = 0, d_prob4 = 0, d_prob5 = 0;

    std::array<DropSlot, 5> Drops() const;

protected:
    void SetDrops(const Value& row, Presence presence);
};

/// A stage of the endless battle. Rows ascend by chapter, then stage.
struct BattleStageData : WaveColumns, DropColumns {
    int chapter = 0;
    int stage = 0;
    std::string boss_rid, name;
    int hp_lv = 0, hp_healing_sec_lv = 0, shield_hp_lv = 0;
    /// Multiplies the boss's hit points.
    int boss_hp_value_cnt = 0;
    int d_gold = 0, d_exp = 0;
    int offline_value = 0;
    /// The recommended combat power.
    uint64_t power = 0;

    PairKey Key() const { return {chapter, stage}; }
    void SetData(const Value& row);
};
class BattleStage final : public Table<BattleStageData, PairKey> {};

/// A dungeon stage. One (floor, stage) names one row across all the kinds of dungeon.
struct DungeonData : WaveColumns, DropColumns {
    /// Config::TYPE_DUNGEON.
    int idx = 0;
    /// In the gold and experience dungeons, the highest player level that the row serves.
    int floor = 0;
    int stage = 0;
    /// The time limit in seconds.
    int play_time = 0;
    /// The hit-point level of the defended object.
    int object_hp_lv = 0;
    uint64_t hp_lv = 0, hp_healing_sec_lv = 0, shield_hp_lv = 0;
    uint64_t d_gold = 0, d_exp = 0;
    /// The first-clear reward.
    int first_d_type = 0, first_d_idx = 0, first_d_value = 0;
    /// The bonus of a sweep, its rolls per ticket, and the chance of each.
    int skip_monster_idx = 0, skip_reward_cnt = 0;
    float skip_reward_prob = 0;

    PairKey Key() const { return {floor, stage}; }
    void SetData(const Value& row);
};
class Dungeon final : public Table<DungeonData, PairKey> {};

/// A phase of the battle that leads to advancement tier `idx`.
struct AdvancementData : WaveColumns {
    int idx = 0;
    int phase = 0;
    /// The time limit in seconds.
    int play_time = 0;
    /// Seconds that each kill adds.
    float plus_time = 0;
    uint64_t hp_lv = 0, hp_healing_sec_lv = 0, shield_hp_lv = 0;
    /// Multiplies the boss's hit points.
    int boss_hp_value_cnt = 0;

    PairKey Key() const { return {idx, phase}; }
    void SetData(const Value& row);
};
class Advancement final : public Table<AdvancementData, PairKey> {};

/// Line `order` of what unit `type` says in battle.
struct TalkingTextData {
    int type = 0;
    int order = 0;
    std::string language_key;

    PairKey Key() const { return {type, order}; }
    void SetData(const Value& row);
};
class TalkingText final : public Table<TalkingTextData, PairKey> {};

}  // namespace Zun
