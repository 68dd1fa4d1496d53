/*
 * Holds ranking rows in three lists: everyone's, the player's own, and the player's previous ones.
 * In the general list a row is identified by ranking type and name; in the other two by type
 * alone. The Find methods may return null, the Get methods for single rows substitute a blank, and
 * the Add methods return a stored row that the Set methods then fill.
 */
#include "player/store/PlayerRankings.h"

#include "tables/rows/RankingTables.h"

using namespace Config;
using Row = std::shared_ptr<RankingListData>;

namespace {

Row FindByName(const RecordList<RankingListData>& rows, TYPE_RANKING type, const std::string& name) {
    return FindRecord(rows, [&](const RankingListData& row) { return row.Type == type && row.Name == name; });
}

}  // namespace

// The table key is the rank first and the ranking type second. The size of BuffList decides how
// many buff columns are read.
RankingListData::BuffList PlayerRankings::GetRankRewardBuffInfo(TYPE_RANKING type, int rank) {
    const Zun::RankingData row = Zun::GetTable<Zun::Ranking>().GetData({rank, ToInt(type)});
    RankingListData::BuffList buffs;
    for (int i = 0; i < std::ssize(buffs); ++i) buffs[i] = static_cast<TYPE_BUFF>(row.GetBuffIdx(i));
    return buffs;
}

Row PlayerRankings::GetRanking(TYPE_RANKING type, const std::string& name) const {
    return OrBlank(FindByName(RankList, type, name));
}

Row PlayerRankings::FindRanking(TYPE_RANKING type, int rank) const {
    return FindRecord(RankList, [&](const RankingListData& row) { return row.Type == type && row.Rank == rank; });
}

// Sorts a separate list, so the order of RankList is untouched, though the rows themselves are
// shared with it. Rows of equal rank keep their order from RankList.
RecordList<RankingListData> PlayerRankings::GetSortedRankingListByType(TYPE_RANKING type) const {
    auto rows = FilterByKey(RankList, &RankingListData::Type, type);
    std::ranges::stable_sort(rows, {}, &RankingListData::Rank);
    return rows;
}

// The rank is used only for a new row. If the name is already listed at rank 7, asking with rank 3
// returns that row still at 7; SetRanking is what overwrites it.
Row PlayerRankings::AddRanking(TYPE_RANKING type, int rank, const std::string& name) {
    if (const Row known = FindByName(RankList, type, name)) return known;
    const Row row = AddWithKey(RankList, &RankingListData::Type, type);
    row->Rank = rank;
    row->Name = name;
    return row;
}

// Assigns through the pointer, so the row keeps its identity and anyone holding it sees the new
// contents.
void PlayerRankings::SetRanking(TYPE_RANKING type, int rank, const std::string& score, const std::string& name,
                                uint64_t power, int winCount, int loseCount) {
    *AddRanking(type, rank, name) = {type,  rank,     score,    name, GetRankRewardBuffInfo(type, rank),
                                     power, winCount, loseCount};
}

Row PlayerRankings::GetMyRanking(TYPE_RANKING type) const {
    return OrBlank(FindMyRanking(type));
}

Row PlayerRankings::FindMyRanking(TYPE_RANKING type) const {
    return FindByKey(MyRankInfo, &RankingListData::Type, type);
}

Row PlayerRankings::AddMyRanking(TYPE_RANKING type) {
    return FindOrAdd(MyRankInfo, &RankingListData::Type, type);
}

void PlayerRankings::SetMyRanking(TYPE_RANKING type, int rank, const std::string& score, const std::string& name,
                                  uint64_t power, int winCount, int loseCount) {
    *AddMyRanking(type) = {type, rank, score, name, GetRankRewardBuffInfo(type, rank), power, winCount, loseCount};
}

Row PlayerRankings::GetPrevMyRanking(TYPE_RANKING type) const {
    return OrBlank(FindPrevMyRanking(type));
}

Row PlayerRankings::FindPrevMyRanking(TYPE_RANKING type) const {
    return FindByKey(MyPrevRankInfo, &RankingListData::Type, type);
}

Row PlayerRankings::AddPrevMyRanking(TYPE_RANKING type) {
    return FindOrAdd(MyPrevRankInfo, &RankingListData::Type, type);
}

// Writes just these fields; power and the win and loss counts keep whatever the row had.
void PlayerRankings::SetPrevMyRanking(TYPE_RANKING type, int rank, const std::string& score, const std::string& name) {
    const Row row = AddPrevMyRanking(type);
    row->Rank = rank;
    row->Score = score;
    row->Name = name;
    row->Buffs = GetRankRewardBuffInfo(type, rank);
}
