#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/config/Config.h"
#include "player/records/Records.h"

namespace Game::Model {

/// One row of a ranking.
struct RankingListData {
    using BuffList = std::array<Config::TYPE_BUFF, 5>;

    Config::TYPE_RANKING Type = Config::TYPE_RANKING::NONE;
    int Rank = 0;
    /// As the server formats it.
    std::string Score;
    std::string Name;
    /// The buffs that this rank earns.
    BuffList Buffs{};
    uint64_t Power = 0;
    int WinCount = 0;
    int LoseCount = 0;
};

}  // namespace Game::Model
