/*
 * Holds two lists: one record per dungeon type for its season, and one per type and floor for
 * progress. The setters find or add a record and fill it in, while the getters add nothing and
 * turn a miss into a blank record. Entries are counted in the same list as progress, on the record
 * at floor 0.
 */
#include "player/store/PlayerDungeons.h"

using Config::TYPE_DUNGEON;

namespace {

/// The floor of the record that counts a dungeon's entries.
constexpr int kEntryCountFloor = 0;

std::shared_ptr<UserDungeonListData> FindFloor(const RecordList<UserDungeonListData>& floors, TYPE_DUNGEON type,
                                               int floor) {
    return FindRecord(floors,
                      [&](const UserDungeonListData& each) { return each.Type == type && each.Floor == floor; });
}

}  // namespace

std::shared_ptr<UserDungeonInfoData> PlayerDungeons::GetUserDungeonInfo(TYPE_DUNGEON type) const {
    return OrBlank(FindByKey(UserDungeonInfo, &UserDungeonInfoData::Type, type));
}

std::shared_ptr<UserDungeonInfoData> PlayerDungeons::AddUserDungeonInfo(TYPE_DUNGEON type) {
    return FindOrAdd(UserDungeonInfo, &UserDungeonInfoData::Type, type);
}

// The index and the seconds go in before the timer starts, so that it finds the new season's
// values.
void PlayerDungeons::SetUserDungeonInfo(TYPE_DUNGEON type, int seasonIdx, int remainingSeconds) {
    const auto season = AddUserDungeonInfo(type);
    season->SeasonIdx = seasonIdx;
    season->RemainingSeconds.Set(remainingSeconds);
    season->StartSeasonTimer();
}

std::shared_ptr<UserDungeonListData> PlayerDungeons::GetUserDungeon(TYPE_DUNGEON type, int floor) const {
    return OrBlank(FindFloor(UserDungeon, type, floor));
}

std::shared_ptr<UserDungeonListData> PlayerDungeons::GetUserDungeon(TYPE_DUNGEON type) const {
    return OrBlank(FindByKey(UserDungeon, &UserDungeonListData::Type, type));
}

// The result includes the floor 0 record that counts entries, once there is one.
RecordList<UserDungeonListData> PlayerDungeons::GetUserDungeonList(TYPE_DUNGEON type) const {
    return FilterByKey(UserDungeon, &UserDungeonListData::Type, type);
}

// A record added here is given its type alone; `SetUserDungeon` then writes the floor with the
// rest.
std::shared_ptr<UserDungeonListData> PlayerDungeons::AddUserDungeon(TYPE_DUNGEON type, int floor) {
    const auto known = FindFloor(UserDungeon, type, floor);
    return known ? known : AddWithKey(UserDungeon, &UserDungeonListData::Type, type);
}

// Replaces the whole record, so `EnterCount`, which is not named here, falls back to its default.
void PlayerDungeons::SetUserDungeon(TYPE_DUNGEON type, int floor, int stage) {
    *AddUserDungeon(type, floor) = {.Type = type, .Floor = floor, .Stage = stage};
}

void PlayerDungeons::SetUserDungeon(TYPE_DUNGEON type, int enterCount) {
    *AddUserDungeon(type, kEntryCountFloor) = {
        .Type = type, .Floor = kEntryCountFloor, .Stage = 0, .EnterCount = enterCount};
}
