/*
 * Answers ranking requests and works out one account's placing for the season rules. Both paths go
 * through BuildBoard, which merges the caller, the stored players and the generated rivals, then
 * sorts them and counts who stands above the caller. A score equal to Score{} means absent from
 * the board, for the caller and the rivals alike. The board is built anew on each call, and the
 * one thing changed on the account is the list of unannounced rewards, which GetRanking empties as
 * it sends them.
 */
#include "backend/rules/battle/Rankings.h"

#include <fmt/core.h>

#include "backend/rules/Draws.h"
#include "backend/rules/battle/Rivals.h"
#include "backend/store/Store.h"

namespace Backend {
namespace {

using Config::TYPE_RANKING;

constexpr std::size_t kListedRanks = 50;

struct Row {
    Score score;
    std::string name;
    std::uint64_t power;
    int wins;
    int losses;
};

/// The best rows, and where the caller stands among all of them.
struct Board {
    std::vector<Row> leaders;
    /// The caller's row; its rank is 0 when the caller is not on the board.
    Row own;
    Standing standing;
    int size = 0;
};

std::string ScoreText(Score score, TYPE_RANKING board) {
    if (board == TYPE_RANKING::STAGE || board == TYPE_RANKING::DUNGEON) return fmt::format("{}-{}", score[0], score[1]);
    // An arena score is shown one lower than it is held: 1 reads as "0", yet it differs from the
    // empty score, so such a player still counts as ranked.
    return std::to_string(board == TYPE_RANKING::PVP ? score[0] - 1 : score[0]);
}

Row RowOf(const Account& account, Score score) {
    return {score, account.name, account.build.power, account.arena.seasonWins, account.arena.seasonLosses};
}

/// Best first. The caller wins ties, then the older accounts, then the rivals in their order.
Board BuildBoard(const Call& call, TYPE_RANKING board, Moment moment, std::size_t listed) {
    const Account& caller = call.account;
    const SeasonRecord* season = SeasonOf(caller, board);
    // A board without a season record is read under number 0. The number comes from the account,
    // so a season that is being settled has to be placed before its record moves on to the present
    // one.
    const BoardView view{caller.region, board, season ? season->number : 0, caller.id};
    Board result{.own = RowOf(caller, ScoreOf(caller, board))};
    const bool ranked = result.own.score != Score{};
    if (ranked) result.leaders.push_back(result.own);
    Standings& standings = call.store.Boards();
    for (const RankedPlayer& other : standings.Leaders(view, static_cast<int>(listed)))
        result.leaders.push_back({other.score, other.name, other.power, other.wins, other.losses});
    std::int64_t rivalsAbove = 0;
    std::int64_t rivalsOnBoard = 0;
    for (const Account& rival : RivalsAt(call, moment)) {
        const Score score = ScoreOf(rival, board);
        if (score == Score{}) continue;
        result.leaders.push_back(RowOf(rival, score));
        ++rivalsOnBoard;
        // For an unranked caller this counts every scoring rival, but the count then goes unused.
        rivalsAbove += score > result.own.score ? 1 : 0;
    }
    // Ties rest on the order of insertion above, which only a stable sort keeps.
    std::ranges::stable_sort(result.leaders, std::greater(), &Row::score);
    result.leaders.resize(std::min(result.leaders.size(), listed));
    // Only strictly higher scores count, which agrees with the caller winning ties in the list:
    // two stored players and three rivals above give rank 6.
    if (ranked)
        result.standing = {result.own.score,
                           static_cast<int>(1 + standings.CountAbove(view, result.own.score) + rivalsAbove)};
    result.size = static_cast<int>((ranked ? 1 : 0) + standings.CountOnBoard(view) + rivalsOnBoard);
    return result;
}

Value Describe(Standing standing, TYPE_RANKING board) {
    return {{"Rank", standing.rank}, {"Score", ScoreText(standing.score, board)}};
}

Value DescribeRow(const Row& row, int rank, TYPE_RANKING board) {
    return Describe({row.score, rank}, board)
        .Merge({{"Name", row.name}, {"Power", row.power}, {"WinCount", row.wins}, {"LoseCount", row.losses}});
}

TYPE_RANKING ReadBoard(const Call& call) {
    return call.params.Enum("Type", TYPE_RANKING::STAGE, TYPE_RANKING::PVP);
}

void GetRanking(Call& call) {
    const TYPE_RANKING board = ReadBoard(call);
    const Board rows = BuildBoard(call, board, call.now, kListedRanks);
    Value list = Value::List();
    // The rank is the position in the list, so rows with equal scores still get different ranks.
    for (const Row& row : rows.leaders) list.Add(DescribeRow(row, static_cast<int>(list.Size()) + 1, board));
    call.reply.Set("Type", board).Set("RankingList", std::move(list));
    // The caller's row is sent even when its rank lies beyond the listed ones.
    if (const int rank = rows.standing.rank) call.reply.Set("MyRankingInfo", DescribeRow(rows.own, rank, board));

    SeasonRecord* season = SeasonOf(call.account, board);
    if (!season || season->previous.rank == 0) return;
    call.reply.Set("PrevMyRankingInfo", Describe(season->previous, board));
    // The exchange leaves the list empty, so a season's rewards are announced in one reply only.
    if (!season->unannounced.empty()) call.reply.Set("ResultDatas", ToValue(std::exchange(season->unannounced, {})));
}

/// Every score follows from the account, so a reported one is acknowledged and not believed.
void ReportScore(Call& call) {
    ReadBoard(call);
    call.params.Amount("Score");
}

const Endpoint kGetRanking(Api::Named("GetRankingDataList"), GetRanking);
const Endpoint kReportScore(Api::Named("UpdateUserRankingData"), ReportScore);

}  // namespace

Placing FindPlacing(const Call& call, TYPE_RANKING board, Moment moment) {
    // With no rows listed, the leaders are cut to nothing, while the standing and size are still
    // counted in full. The moment affects the rivals alone.
    const Board rows = BuildBoard(call, board, moment, 0);
    return {rows.standing, rows.size};
}

}  // namespace Backend
