#pragma once

#include <memory>

#include "framework/config/ContentEnums.h"
#include "player/UserDataPart.h"
#include "player/records/DungeonRecords.h"

/// The floors reached and entries left in each dungeon, and each dungeon's season.
class PlayerDungeons {
public:
    RecordList<UserDungeonListData> UserDungeon;
    RecordList<UserDungeonInfoData> UserDungeonInfo;

    /// Or blank.
    std::shared_ptr<UserDungeonInfoData> GetUserDungeonInfo(Config::TYPE_DUNGEON type) const;
    std::shared_ptr<UserDungeonInfoData> AddUserDungeonInfo(Config::TYPE_DUNGEON type);
    /// Starts the season's countdown.
    void SetUserDungeonInfo(Config::TYPE_DUNGEON type, int seasonIdx, int remainingSeconds);
    /// Or blank.
    std::shared_ptr<UserDungeonListData> GetUserDungeon(Config::TYPE_DUNGEON type, int floor) const;
    /// The first of that kind on any floor, or blank.
    std::shared_ptr<UserDungeonListData> GetUserDungeon(Config::TYPE_DUNGEON type) const;
    RecordList<UserDungeonListData> GetUserDungeonList(Config::TYPE_DUNGEON type) const;
    std::shared_ptr<UserDungeonListData> AddUserDungeon(Config::TYPE_DUNGEON type, int floor);
    void SetUserDungeon(Config::TYPE_DUNGEON type, int floor, int stage);
    void SetUserDungeon(Config::TYPE_DUNGEON type, int enterCount);

protected:
    /// Only `UserDataSystem` is made of parts.
    PlayerDungeons() = default;
};
