/*
 * Implements the ranking side of UserDataSystem over three lists: all fetched rows, the player's
 * current rows and the player's previous rows. Updates find or create the row, then write into it
 * along with the buffs looked up for its rank. For reading, the Find methods report a missing row
 * as null, while the matching Get methods give a blank row that is not stored.
 */
#include "player/UserDataSystem.h"
#include "tables/rows/RankingTables.h"

using namespace Config;
using Row = std::shared_ptr<RankingListData>;

namespace {

// The type has to match too, since one list holds the rows of every ranking and a name can appear
// in several.
Row FindByName(const RecordList<RankingListData>& rows, TYPE_RANKING type, const std::string& name) {
    return FindRecord(rows, [&](const RankingListData& row) { return row.Type == type && row.Name == name; });
}

}  // namespace

// Buffs depend on both rank and ranking type, so they must be fetched again whenever a row's rank
// changes, as the Set methods do.
RankingListData::BuffList UserDataSystem::GetRankRewardBuffInfo(TYPE_RANKING type, int rank) {
    const Zun::RankingData row = Zun::GetTable<Zun::Ranking>().GetData({rank, ToInt(type)});
    RankingListData::BuffList buffs;
    for (int i = 0; i < std::ssize(buffs); ++i) buffs[i] = static_cast<TYPE_BUFF>(row.GetBuffIdx(i));
    return buffs;
}

Row UserDataSystem::GetRanking(TYPE_RANKING type, const std::string& name) const {
    return OrBlank(FindByName(RankList, type, name));
}

// Returns null when nobody holds that rank, so the caller has to check.
Row UserDataSystem::FindRanking(TYPE_RANKING type, int rank) const {
    return FindRecord(RankList, [&](const RankingListData& row) { return row.Type == type && row.Rank == rank; });
}

// Only the list is new; changing a row through it changes the stored one. The stable sort leaves
// tied ranks in their stored order.
RecordList<RankingListData> UserDataSystem::GetSortedRankingListByType(TYPE_RANKING type) const {
    auto rows = FilterByKey(RankList, &RankingListData::Type, type);
    std::ranges::stable_sort(rows, {}, &RankingListData::Rank);
    return rows;
}

// An existing row comes back with its old rank, so calling this alone doesn't move a player.
Row UserDataSystem::AddRanking(TYPE_RANKING type, int rank, const std::string& name) {
    if (const Row known = FindByName(RankList, type, name)) return known;
    const Row row = AddWithKey(RankList, &RankingListData::Type, type);
    row->Rank = rank;
    row->Name = name;
    return row;
}

void UserDataSystem::SetRanking(TYPE_RANKING type, int rank, const std::string& score, const std::string& name,
                                uint64_t power, int winCount, int loseCount) {
    *AddRanking(type, rank, name) = {type,  rank,     score,    name, GetRankRewardBuffInfo(type, rank),
                                     power, winCount, loseCount};
}

Row UserDataSystem::GetMyRanking(TYPE_RANKING type) const {
    return OrBlank(FindMyRanking(type));
}

Row UserDataSystem::FindMyRanking(TYPE_RANKING type) const {
    return FindByKey(MyRankInfo, &RankingListData::Type, type);
}

// The type is the whole key, so a change of name or rank updates the same row instead of adding
// one.
Row UserDataSystem::AddMyRanking(TYPE_RANKING type) {
    return FindOrAdd(MyRankInfo, &RankingListData::Type, type);
}

void UserDataSystem::SetMyRanking(TYPE_RANKING type, int rank, const std::string& score, const std::string& name,
                                  uint64_t power, int winCount, int loseCount) {
    *AddMyRanking(type) = {type, rank, score, name, GetRankRewardBuffInfo(type, rank), power, winCount, loseCount};
}

Row UserDataSystem::GetPrevMyRanking(TYPE_RANKING type) const {
    return OrBlank(FindPrevMyRanking(type));
}

Row UserDataSystem::FindPrevMyRanking(TYPE_RANKING type) const {
    return FindByKey(MyPrevRankInfo, &RankingListData::Type, type);
}

Row UserDataSystem::AddPrevMyRanking(TYPE_RANKING type) {
    return FindOrAdd(MyPrevRankInfo, &RankingListData::Type, type);
}

// A partial update, unlike SetMyRanking: power, wins and losses aren't passed in and stay as they
// were.
void UserDataSystem::SetPrevMyRanking(TYPE_RANKING type, int rank, const std::string& score, const std::string& name) {
    const Row row = AddPrevMyRanking(type);
    row->Rank = rank;
    row->Score = score;
    row->Name = name;
    row->Buffs = GetRankRewardBuffInfo(type, rank);
}
