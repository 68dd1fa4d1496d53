/*
 * Copies three kinds of table row into one battle record. Each SetInfo first calls StartFrom,
 * which clears the record and copies the columns that the rows share, and then adds what its own
 * kind has. A field that a row lacks therefore holds its default, and not a value from the last
 * battle.
 */
#include "battle/controller/BattleData.h"

#include "tables/rows/StageTables.h"

namespace Game::Model {

template <class Row>
void BattleData::StartFrom(const Row& row) {
    *this = {};
    Rid = row.rid;
    BgmRes = row.bgm_res;
    Type = row.type;
    AtkLv = row.atk_lv;
    CrtDmgLv = row.crt_dmg_lv;
    CrtProbLv = row.crt_prob_lv;
    AtkSpeedLv = row.atk_speed_lv;
    HpLv = static_cast<uint64_t>(row.hp_lv);
    HpHealingSecLv = static_cast<uint64_t>(row.hp_healing_sec_lv);
    ShieldHpLv = static_cast<uint64_t>(row.shield_hp_lv);
    MoveSpeed = row.move_speed;
    for (int slot = 0; slot < Row::kMonsterSlots; ++slot) {
        Monsters.at(slot) = {row.GetMonsterIdx(slot), row.GetMonsterProb(slot)};
    }
    RegenCondition = row.regen_condition;
    RegenCnt = row.regen_cnt;
    ShieldRate = row.shield_rate;
    ClearCnt = row.clear_cnt;
    CountForLink = row.count_for_link;
}

void BattleData::SetDrops(const Zun::DropColumns& row) {
    LinkGaugeReward = row.link_gauge_reward;
    // Drops is filled in step with the row, which may list no more than the array's five; with
    // fewer, the rest stay empty.
    auto drop = Drops.begin();
    for (const auto& [reward, chance] : row.Drops()) {
        *drop++ = {reward.type, reward.idx, static_cast<int>(reward.count), chance};
    }
}

void BattleData::SetInfo(const Zun::BattleStageData& data) {
    StartFrom(data);
    SetDrops(data);
    Name = data.name;
    BossHpValueCnt = data.boss_hp_value_cnt;
}

void BattleData::SetInfo(const Zun::DungeonData& data) {
    StartFrom(data);
    SetDrops(data);
    DungeonIdx = data.idx;
    PlayTime = data.play_time;
    ObjHpLv = data.object_hp_lv;
}

// No drops are read here, so a trial has empty drops and a LinkGaugeReward of 0.
void BattleData::SetInfo(const Zun::AdvancementData& data) {
    StartFrom(data);
    DungeonIdx = data.idx;
    PlayTime = data.play_time;
    BossHpValueCnt = data.boss_hp_value_cnt;
    Phase = data.phase;
    PlusTime = data.plus_time;
}

bool BattleData::IsBoss() const {
    return Type == Zun::WaveColumns::kBossType;
}

int BattleData::MonsterFor(float roll) const {
    float reached = 0;
    for (const Monster& monster : Monsters) {
        // Adds up the chances until they reach the roll. With 0.5, 0.3 and 0.2, a roll of 0.6
        // passes 0.5 and stops at 0.8, the second monster.
        reached += monster.MProb;
        if (reached >= roll) return monster.MIdx;
    }
    return 0;
}

}  // namespace Game::Model
