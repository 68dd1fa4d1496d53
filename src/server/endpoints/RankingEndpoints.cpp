// The rankings.

#include "framework/LoginManager.h"
#include "player/store/PlayerGrowth.h"
#include "player/store/PlayerProgress.h"
#include "player/store/PlayerRankings.h"
#include "server/endpoints/Handlers.h"
#include "server/requests/ArenaRequests.h"

using namespace Handlers;
using Config::TYPE_RANKING;

namespace {

// Clears one ranking type from the three stored lists and leaves the rows of the other types
// alone. ApplyBoard relies on this to replace one board without touching the rest.
void RemoveRows(TYPE_RANKING type) {
    for (auto* rows : {&UserData<PlayerRankings>().RankList, &UserData<PlayerRankings>().MyRankInfo,
                       &UserData<PlayerRankings>().MyPrevRankInfo}) {
        std::erase_if(*rows, [type](const auto& row) { return row->Type == type; });
    }
}

// The score stays text from the reply to the store. ReadOwnRow leaves name and power at their
// defaults, because ApplyBoard takes those from the player's own data.
struct RankRow {
    int rank;
    std::string score, name;
    uint64_t power = 0;
    int winCount = 0, loseCount = 0;
};

// Holds a whole reply in parsed form, so that reading is finished before ApplyBoard changes the
// store.
struct Board {
    std::vector<RankRow> rows;
    /// The player's own rows, of this season and the last.
    std::optional<RankRow> own, previous;
    std::optional<std::vector<ItemInfo>> seasonRewards;
};

RankRow ReadRow(const Reply& row) {
    return {row.Int("Rank"),           row.Text("Score"),
            row.Text("Name"),          row.Has("Power") ? row.Amount("Power") : 0,
            row.IntOrZero("WinCount"), row.IntOrZero("LoseCount")};
}

/// For a player without a rank, the server sends a map of one entry.
std::optional<RankRow> ReadOwnRow(const Reply& reply, std::string_view key, bool hasWinsAndLosses) {
    const Reply row = reply.Map(key);
    // With no own row here, ApplyBoard sets none, and since it has already removed the old rows of
    // this type, the player then has no stored rank on this board.
    if (row.Size() <= Config::ONE) return std::nullopt;
    RankRow own{row.Int("Rank"), row.Text("Score")};
    if (hasWinsAndLosses) {
        own.winCount = row.IntOrZero("WinCount");
        own.loseCount = row.IntOrZero("LoseCount");
    }
    return own;
}

/// These are only shown: nothing is credited.
std::optional<std::vector<ItemInfo>> ReadSeasonRewards(TYPE_RANKING type, const Reply& reply) {
    // An empty optional differs from an empty list: without a value ApplyBoard keeps the stored
    // rewards, while an empty list replaces them.
    if (!reply.IsList("ResultDatas") || (type != TYPE_RANKING::DUNGEON && type != TYPE_RANKING::PVP))
        return std::nullopt;
    return ReadItems(reply, "ResultDatas");
}

Board ReadBoard(TYPE_RANKING type, const Reply& reply) {
    return {ReadAll(reply, "RankingList", ReadRow), ReadOwnRow(reply, "MyRankingInfo", /*hasWinsAndLosses=*/true),
            ReadOwnRow(reply, "PrevMyRankingInfo", /*hasWinsAndLosses=*/false), ReadSeasonRewards(type, reply)};
}

void ApplyBoard(TYPE_RANKING type, const Board& board) {
    PlayerGrowth& growth = UserData<PlayerGrowth>();
    PlayerProgress& progress = UserData<PlayerProgress>();
    PlayerRankings& rankings = UserData<PlayerRankings>();
    // Must come before the new rows are set. Otherwise a row that is missing from the new reply,
    // such as the own row of a player who lost the rank, would stay.
    RemoveRows(type);
    for (const RankRow& row : board.rows) {
        rankings.SetRanking(type, row.rank, row.score, row.name, row.power, row.winCount, row.loseCount);
    }
    if (const auto& own = board.own) {
        // The reply's own row is read without a name or power, so both come from the local stores.
        rankings.SetMyRanking(type, own->rank, own->score, progress.Name.Get(), growth.CombatPower.Get(), own->winCount,
                              own->loseCount);
    }
    if (const auto& previous = board.previous) {
        rankings.SetPrevMyRanking(type, previous->rank, previous->score, progress.Name.Get());
    }
    if (board.seasonRewards) {
        // ReadSeasonRewards gives a value only for DUNGEON and PVP, so whatever is not PVP here is
        // DUNGEON and goes to the LAB list. Letting another type through there needs a case here
        // too.
        const auto list =
            type == TYPE_RANKING::PVP ? Config::TYPE_RANKING_REWARD::ARENA_RANKING : Config::TYPE_RANKING_REWARD::LAB;
        rankings.RankingRewardList[Config::ToInt(list)] = *board.seasonRewards;
    }
}

void OnGetRankingDataList(const Reply& reply, const ReplyCallback& callback) {
    const auto type = reply.Enum<TYPE_RANKING>("Type");
    // The argument is evaluated first, so the board is read completely before any row is removed.
    // The type comes from the reply, not from the request.
    ApplyBoard(type, ReadBoard(type, reply));
    callback(reply);
}

}  // namespace

void ArenaRequests::SendGetRankingDataList(TYPE_RANKING type, Callback callback) {
    Post(Api::Named("GetRankingDataList"), {type, LoginManager::Instance().Server}, OnGetRankingDataList, callback);
}

void ArenaRequests::SendUpdateUserRankingData(TYPE_RANKING type, int score, Callback callback) {
    Post(Api::Named("UpdateUserRankingData"), {type, score, LoginManager::Instance().Server}, ToastRefusal, callback);
}
