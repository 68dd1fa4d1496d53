#pragma once

#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "player/records/ItemInfo.h"

namespace Game::Model {

/// One post of the mailbox.
struct UserPostListData {
    int Index = 0;
    std::string Title;
    std::vector<ItemInfo> RewardItem;
    DateTime CreateDate;
    DateTime DeleteDate;
    bool IsReceive = false;
};

/// What the player gained while away.
struct UserOffLineData {
    uint64_t RewardGold = 0;
    uint64_t RewardExp = 0;
    /// Whole minutes away.
    int MinuateTimeData = 0;
    std::vector<ItemInfo> ResultDatas;
};

struct UserNoticeData {
    int Version = 0;
    std::string Notice;
};

/// A player whose chat lines are hidden.
struct UserChatBan {
    int UserIDX = 0;
    std::string Name;
};

}  // namespace Game::Model
