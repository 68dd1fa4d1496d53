#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Zun {
struct AdvancementData;
struct BattleStageData;
struct DropColumns;
struct DungeonData;
}  // namespace Zun

namespace Game::Model {

/// The battle to run: a stage, a dungeon floor or a phase of a trial, in one shape.
class BattleData {
public:
    struct Monster {
        /// A Character row.
        int MIdx = 0;
        float MProb = 0;
    };
    struct Drop {
        int DType = 0;
        int DIdx = 0;
        int DCnt = 0;
        float DProb = 0;
    };

    /// The kind of a dungeon or the tier of a trial, so it says nothing without the battle mode.
    int DungeonIdx = 0;
    /// Numbers the map.
    int Rid = 0;
    std::string BgmRes;
    /// The text key of a stage's name.
    std::string Name;
    int Type = 0;
    /// The time limit in seconds.
    int PlayTime = 0;
    /// The hit-point level of the defended object.
    int ObjHpLv = 0;
    int AtkLv = 0;
    int CrtDmgLv = 0;
    int CrtProbLv = 0;
    int AtkSpeedLv = 0;
    uint64_t HpLv = 0;
    uint64_t HpHealingSecLv = 0;
    uint64_t ShieldHpLv = 0;
    float MoveSpeed = 0;
    /// The first is the boss of a boss stage.
    std::array<Monster, 5> Monsters{};
    /// A kill brings new monsters while at most this many live.
    int RegenCondition = 0;
    /// The most monsters that come at once.
    int RegenCnt = 0;
    float ShieldRate = 0;
    /// The kills that clear the battle.
    int ClearCnt = 0;
    int BossHpValueCnt = 0;
    /// The kills that fill the link gauge.
    int CountForLink = 0;
    int LinkGaugeReward = 0;
    std::array<Drop, 5> Drops{};
    int Phase = 0;
    /// Seconds that each kill adds to a trial.
    float PlusTime = 0;

    // Each replaces the whole record.
    void SetInfo(const Zun::BattleStageData& data);
    void SetInfo(const Zun::DungeonData& data);
    void SetInfo(const Zun::AdvancementData& data);

    bool IsBoss() const;
    int BossIdx() const { return Monsters.front().MIdx; }
    /// The monster that a roll from 0 to 1 picks, or 0 when the chances add up to less than the roll.
    int MonsterFor(float roll) const;

private:
    template <class Row>
    void StartFrom(const Row& row);
    void SetDrops(const Zun::DropColumns& row);
};

}  // namespace Game::Model

using Game::Model::BattleData;
