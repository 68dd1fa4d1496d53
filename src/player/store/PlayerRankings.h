#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/reactive/ReactiveProperty.h"
#include "framework/config/ContentEnums.h"
#include "player/UserDataPart.h"
#include "player/records/ItemInfo.h"
#include "player/records/RankingListData.h"

/// The rankings as last fetched, the player's own rows in them, and the season rewards waiting to be shown.
class PlayerRankings {
public:
    RecordList<RankingListData> RankList;
    /// The player's own row of each ranking, in this season and the last.
    RecordList<RankingListData> MyRankInfo;
    RecordList<RankingListData> MyPrevRankInfo;
    ReactiveProperty<Color> RankColor;
    std::string RankColorHex;
    /// Season rewards waiting to be shown, by Config::TYPE_RANKING_REWARD.
    std::array<std::vector<ItemInfo>, 3> RankingRewardList;

    static RankingListData::BuffList GetRankRewardBuffInfo(Config::TYPE_RANKING type, int rank);
    /// Or blank.
    std::shared_ptr<RankingListData> GetRanking(Config::TYPE_RANKING type, const std::string& name) const;
    std::shared_ptr<RankingListData> FindRanking(Config::TYPE_RANKING type, int rank) const;
    RecordList<RankingListData> GetSortedRankingListByType(Config::TYPE_RANKING type) const;
    std::shared_ptr<RankingListData> AddRanking(Config::TYPE_RANKING type, int rank, const std::string& name);
    void SetRanking(Config::TYPE_RANKING type, int rank, const std::string& score, const std::string& name,
                    uint64_t power, int winCount, int loseCount);
    /// Or blank.
    std::shared_ptr<RankingListData> GetMyRanking(Config::TYPE_RANKING type) const;
    std::shared_ptr<RankingListData> FindMyRanking(Config::TYPE_RANKING type) const;
    std::shared_ptr<RankingListData> AddMyRanking(Config::TYPE_RANKING type);
    void SetMyRanking(Config::TYPE_RANKING type, int rank, const std::string& score, const std::string& name,
                      uint64_t power, int winCount, int loseCount);
    /// Or blank.
    std::shared_ptr<RankingListData> GetPrevMyRanking(Config::TYPE_RANKING type) const;
    std::shared_ptr<RankingListData> FindPrevMyRanking(Config::TYPE_RANKING type) const;
    std::shared_ptr<RankingListData> AddPrevMyRanking(Config::TYPE_RANKING type);
    void SetPrevMyRanking(Config::TYPE_RANKING type, int rank, const std::string& score, const std::string& name);

protected:
    /// Only `UserDataSystem` is made of parts.
    PlayerRankings() = default;
};
