#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "tables/Columns.h"
#include "tables/RewardSlot.h"
#include "tables/Tables.h"

namespace Zun {

/// What stages, dungeons and tier battles all say about their map and monsters.
struct WaveColumns {
    static constexpr int kBossType = 2;
    static constexpr int kMonsterSlots = 5;

    TABLE_COLUMNS(WaveColumns,
        /// Numbers the map.
        (int, rid),
        (std::string, bgm_res),
        /// kBossType, or anything else for waves.
        (int, type),
        /// The monsters' stat levels.
        (int, atk_lv), (int, crt_dmg_lv), (int, crt_prob_lv), (int, atk_speed_lv),
        /// Multiplies the monsters' speed.
        (float, move_speed),
        /// Five monsters (Character rows) and their chances from 0 to 1. The first is the boss of a boss stage.
        (int, m_idx1), (int, m_idx2), (int, m_idx3), (int, m_idx4), (int, m_idx5),
        (float, m_prob1), (float, m_prob2), (float, m_prob3), (float, m_prob4), (float, m_prob5),
        /// A new wave comes when at most this many monsters live.
        (int, regen_condition),
        /// The size of a wave.
        (int, regen_cnt),
        /// The chance that a monster has a shield.
        (float, shield_rate),
        /// The kills that clear it.
        (int, clear_cnt),
        (int, count_for_link));

    int GetMonsterIdx(int index) const;
    float GetMonsterProb(int index) const;
};

struct DropSlot {
    RewardSlot reward;
    float prob = 0;
};

/// What stages and dungeons both say about their drops.
struct DropColumns {
    TABLE_COLUMNS(DropColumns,
        (int, link_gauge_reward),
        /// Five drops: item kind, index, count, and chance from 0 to 1.
        (int, d_type1), (int, d_type2), (int, d_type3), (int, d_type4), (int, d_type5),
        (int, d_idx1), (int, d_idx2), (int, d_idx3), (int, d_idx4), (int, d_idx5),
        (int, d_cnt1), (int, d_cnt2), (int, d_cnt3), (int, d_cnt4), (int, d_cnt5),
        (float, d_prob1), (float, d_prob2), (float, d_prob3), (float, d_prob4), (float, d_prob5));

    std::array<DropSlot, 5> Drops() const;
};

/// A stage of the endless battle. Rows ascend by chapter, then stage.
struct BattleStageData : WaveColumns, DropColumns {
    TABLE_ROW(BattleStageData, Optional,
        (int, chapter, required),
        (int, stage, required),
        (std::string, boss_rid), (std::string, name),
        (int, hp_lv), (int, hp_healing_sec_lv), (int, shield_hp_lv),
        /// Multiplies the boss's hit points.
        (int, boss_hp_value_cnt),
        (int, d_gold), (int, d_exp),
        (int, offline_value),
        /// The recommended combat power.
        (uint64_t, power));
    using ColumnGroups = ColumnGroupList<WaveColumns, DropColumns>;

    PairKey Key() const { return {chapter, stage}; }
};
class BattleStage final : public Table<BattleStageData, PairKey> {};

/// A dungeon stage. One (floor, stage) names one row across all the kinds of dungeon.
struct DungeonData : WaveColumns, DropColumns {
    TABLE_ROW(DungeonData, Required,
        /// Config::TYPE_DUNGEON.
        (int, idx),
        /// In the gold and experience dungeons, the highest player level that the row serves.
        (int, floor),
        (int, stage),
        /// The time limit in seconds.
        (int, play_time),
        /// The hit-point level of the defended object.
        (int, object_hp_lv),
        (uint64_t, hp_lv), (uint64_t, hp_healing_sec_lv), (uint64_t, shield_hp_lv),
        (uint64_t, d_gold), (uint64_t, d_exp),
        /// The first-clear reward.
        (int, first_d_type), (int, first_d_idx), (int, first_d_value),
        /// The bonus of a sweep, its rolls per ticket, and the chance of each.
        (int, skip_monster_idx), (int, skip_reward_cnt),
        (float, skip_reward_prob));
    using ColumnGroups = ColumnGroupList<WaveColumns, DropColumns>;

    PairKey Key() const { return {floor, stage}; }
};
class Dungeon final : public Table<DungeonData, PairKey> {};

/// A phase of the battle that leads to advancement tier `idx`.
struct AdvancementData : WaveColumns {
    TABLE_ROW(AdvancementData, Required,
        (int, idx),
        (int, phase),
        /// The time limit in seconds.
        (int, play_time),
        /// Seconds that each kill adds.
        (float, plus_time),
        (uint64_t, hp_lv), (uint64_t, hp_healing_sec_lv), (uint64_t, shield_hp_lv),
        /// Multiplies the boss's hit points.
        (int, boss_hp_value_cnt));
    using ColumnGroups = ColumnGroupList<WaveColumns>;

    PairKey Key() const { return {idx, phase}; }
};
class Advancement final : public Table<AdvancementData, PairKey> {};

/// Line `order` of what unit `type` says in battle.
struct TalkingTextData {
    TABLE_ROW(TalkingTextData, Optional,
        (int, type, required),
        (int, order, required),
        (std::string, language_key));

    PairKey Key() const { return {type, order}; }
};
class TalkingText final : public Table<TalkingTextData, PairKey> {};

}  // namespace Zun
