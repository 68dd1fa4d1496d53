// Waves, bosses, the defended object and the pool of enemies.

#include "battle/controller/ControllerShared.h"
#include "battle/controller/SpawnGrid.h"
#include "battle/units/EnemyCharacter.h"
#include "battle/units/MainCharacter.h"
#include "battle/units/ObjectCharacter.h"
#include "engine/reactive/Timer.h"
#include "framework/Utility.h"
#include "player/store/RunningBattle.h"
#include "tables/rows/Define.h"

using namespace Config;
using namespace ControllerShared;

namespace {

constexpr double kBossDelaySeconds = 5;
constexpr double kTrialBossDelaySeconds = 1;
constexpr Vec2 kDefenseObjectPosition{-200, 0};

bool IsTrial() {
    return UserData<RunningBattle>().TypeBattle == TYPE_BATTLE::ADVANCEMENT;
}

// Random points within the reach on both axes, without regard to where the hero stands. At least
// one is made even for a count of 0, because callers take the front or divide by the size.
std::vector<Vec2> ScatteredPoints(int count) {
    const float reachX = Zun::Define::Float("regen_position_dungeon2_x");
    const float reachY = Zun::Define::Float("regen_position_dungeon2_y");
    std::vector<Vec2> points(std::max(count, 1));
    for (Vec2& point : points) point = {Random::Game().Range(-reachX, reachX), Random::Game().Range(-reachY, reachY)};
    return points;
}

/// 0 when the roll names no monster.
int RollMonster(const BattleData& data) {
    const int idx = data.MonsterFor(Random::Game().Range(0.f, 1.f));
    if (idx == 0) Log::Error("CreateEnemyCharacter idx = 0");
    return idx;
}

/// A wave that came out empty would never be followed by another, so a missed roll takes the first kind there is.
int RollAnyMonster(const BattleData& data) {
    int idx = RollMonster(data);
    for (const BattleData::Monster& monster : data.Monsters) {
        // The first nonzero kind replaces a missed roll, and later ones no longer match the
        // condition. The result is still 0 when the data lists no monster.
        if (idx == 0) idx = monster.MIdx;
    }
    return idx;
}

}  // namespace

// Brings on either one delayed boss or a wave at once, depending on the battle data.
void InGameController::CreateEnemyCharacter() {
    const BattleData data = GetBattleData();
    const std::vector<Vec2> points = SpawnPoints(data);
    if (data.IsBoss()) {
        // A second call during the delay replaces the waiting boss, so two never arrive.
        _obsBoss.Dispose();
        const double delay = IsTrial() ? kTrialBossDelaySeconds : kBossDelaySeconds;
        // The data and the point are copied because these locals are gone when the timer fires.
        // The pool is looked at only then, as it may have changed during the delay.
        _obsBoss = Timer::After(pending_, delay, [this, data, point = points.front()] {
            EnemyCharacter* pooled = PoolEnemyList.empty() ? nullptr : PoolEnemyList.front();
            PlaceEnemy(pooled, data.BossIdx(), data, TYPE_CHARACTER::BOSS, point);
            // The call at the end of the outer function runs before the boss exists, so the boss
            // needs its own.
            ForceTargets();
        });
    } else {
        PlaceWave(data, points);
    }
    ForceTargets();
}

std::vector<Vec2> InGameController::SpawnPoints(const BattleData& data) const {
    // Twice as many points as a wave can hold, so its monsters need not share an entry: a wave of
    // 10 gets 20.
    if (IsDefenseDungeon()) return ScatteredPoints(2 * data.RegenCnt);
    std::vector<Vec2> points = SpawnGrid::FromTuning().PointsAwayFrom(MainCharacter->Position());
    // Without this a wave would fill the lattice column by column from one side.
    Zun::Utility::Shuffle(points);
    return points;
}

void InGameController::PlaceWave(const BattleData& data, const std::vector<Vec2>& points) {
    // What the battle still needs beyond the kills and the enemies alive. With a maximum of 50, 30
    // kills and 15 alive, 5 are missing, so a regular wave of 10 shrinks to 5. At 0 or below
    // nothing is placed.
    const int missing =
        UserData<RunningBattle>().UIBattleBarMax.Get() - _huntCount - static_cast<int>(EnemyList.size());
    const int count = std::min(data.RegenCnt, missing);
    int placed = 0;
    const auto place = [&](EnemyCharacter* pooled, int idx) {
        // Monsters share points when there are too few.
        PlaceEnemy(pooled, idx, data, TYPE_CHARACTER::NORMAL, points[placed++ % points.size()]);
    };

    // The loop runs over a copy because placing a pooled enemy erases it from PoolEnemyList. A
    // missed roll leaves that enemy in the pool and moves on to the next.
    for (EnemyCharacter* pooled : std::vector(PoolEnemyList)) {
        if (placed >= count) return;
        if (const int idx = RollMonster(data)) place(pooled, idx);
    }
    // With the pool used up, the rest are newly made units.
    while (placed < count) {
        const int idx = RollAnyMonster(data);
        // No kind can be found at all, and without this return the loop would never end, since
        // nothing gets placed.
        if (idx == 0) return;
        place(nullptr, idx);
    }
}

void InGameController::PlaceEnemy(EnemyCharacter* pooled, int idx, const BattleData& data, TYPE_CHARACTER kind,
                                  Vec2 point) {
    // Bosses get this flag in every battle, ordinary monsters in advancement trials.
    const bool isSkillAble = kind == TYPE_CHARACTER::BOSS || IsTrial();
    if (pooled) {
        // An enemy that returns to the field leaves the pool first, or a later wave could place it
        // a second time.
        RemoveEnemyPool(*pooled);
        pooled->ChangeEnemy(idx, data, kind, isSkillAble);
        pooled->SetPosition(point);
        EnemyList.push_back(pooled);
    } else {
        auto& enemy = NewUnit<EnemyCharacter>(fmt::format("ENEMY_{}", idx), point);
        enemy.CreateEnemy(idx, data, TYPE_UNIT::ENEMY, TYPE_CHARACTER_PART::MAIN, kind, isSkillAble);
        EnemyList.push_back(&enemy);
    }
}

// Outside the defence dungeon the target is null, which also clears one that a pooled enemy kept
// from an earlier battle.
void InGameController::ForceTargets() {
    CharacterBase* target = IsDefenseDungeon() ? DefenseObject() : nullptr;
    for (CharacterBase* enemy : EnemyList) enemy->ForceTargetCharacter = target;
}

// Null when no ally is an object; CreateDefenseObject depends on that to know when to make one.
CharacterBase* InGameController::DefenseObject() const {
    for (CharacterBase* ally : AllyList) {
        if (ally->TypeCharacterPart == TYPE_CHARACTER_PART::OBJECT) return ally;
    }
    return nullptr;
}

void InGameController::CreateDefenseObject() {
    const BattleData data = GetBattleData();
    // A dynamic_cast of null is null, so a missing object falls through to creation, while an
    // existing one is reset and kept in AllyList.
    if (auto* object = dynamic_cast<ObjectCharacter*>(DefenseObject())) return object->ResetObject(data);
    auto& object = NewUnit<ObjectCharacter>(fmt::format("OBJECT_{}", DUNGEON_DEFENSE_OBJ_IDX), kDefenseObjectPosition);
    object.CreateObject(DUNGEON_DEFENSE_OBJ_IDX, data, TYPE_UNIT::ALLY, TYPE_CHARACTER_PART::OBJECT,
                        TYPE_CHARACTER::NORMAL);
    AllyList.push_back(&object);
}

void InGameController::AddEnemyPool(CharacterBase& unit) {
    PutToRest(unit);
    // Any unit is put to rest, but only an EnemyCharacter enters the pool.
    if (auto* enemy = dynamic_cast<EnemyCharacter*>(&unit)) AddOnce(PoolEnemyList, enemy);
}

void InGameController::RemoveEnemyPool(const CharacterBase& unit) {
    std::erase(PoolEnemyList, &unit);
}

void InGameController::PoolAllEnemies() {
    // EnemyList is emptied before the first enemy is pooled, so the loop walks a detached list
    // that changes to EnemyList cannot disturb.
    for (CharacterBase* enemy : std::exchange(EnemyList, {})) AddEnemyPool(*enemy);
}

void InGameController::AllEnemyChangeSkin(const std::string& skin) {
    for (CharacterBase* enemy : EnemyList) {
        // The black skin goes only to enemies whose shield still holds; other skins go to
        // everyone.
        if (skin == SPINE_SKIN_BLACK && !(enemy->IsShield && enemy->CurrentShield > 0)) continue;
        enemy->ChangeSkin(skin);
    }
}
