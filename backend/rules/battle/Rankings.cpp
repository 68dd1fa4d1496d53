#include "backend/rules/battle/Rankings.h"

#include <fmt/core.h>

#include "backend/rules/Draws.h"
#include "backend/rules/battle/Rivals.h"
#include "backend/store/Store.h"

namespace Backend {
namespace {

using Config::TYPE_RANKING;
using Score = decltype(Standing::score);

constexpr std::size_t kListedRanks = 50;

struct Row {
    Score score;
    std::string name;
    std::uint64_t power;
    int wins;
    int losses;
};

Score MakeScore(std::uint64_t first, std::uint64_t second = 0) {
    return {first, second};
}

Score ScoreOf(const Account& account, TYPE_RANKING board) {
    const ArenaProgress& arena = account.arena;
    switch (board) {
        case TYPE_RANKING::STAGE: return MakeScore(account.stages.highest.chapter, account.stages.highest.stage);
        case TYPE_RANKING::LEVEL: return MakeScore(account.build.level);
        case TYPE_RANKING::PLAYTIME: return MakeScore(account.presence.playedSeconds);
        case TYPE_RANKING::DUNGEON: return MakeScore(account.dungeons.defenseFloor, account.dungeons.defenseHp);
        // Counting leagues from 1 keeps a player who has only lost on the board.
        default:
            return arena.seasonWins + arena.seasonLosses > 0 ? MakeScore(arena.league + 1, arena.seasonWins) : Score{};
    }
}

std::string ScoreText(Score score, TYPE_RANKING board) {
    if (board == TYPE_RANKING::STAGE || board == TYPE_RANKING::DUNGEON) return fmt::format("{}-{}", score[0], score[1]);
    return std::to_string(board == TYPE_RANKING::PVP ? score[0] - 1 : score[0]);
}

/// Null for a board without seasons.
template <class AnyAccount>
auto* SeasonOf(AnyAccount& account, TYPE_RANKING board) {
    if (board == TYPE_RANKING::DUNGEON) return &account.dungeons.season;
    return board == TYPE_RANKING::PVP ? &account.arena.season : nullptr;
}

/// An account's seasons are settled when its owner next plays, so it may be in an earlier or a later one.
Score ScoreInSeasonOf(const Account& viewer, const Account& other, TYPE_RANKING board) {
    const SeasonRecord* wanted = SeasonOf(viewer, board);
    const SeasonRecord* held = SeasonOf(other, board);
    if (!wanted || held->number == wanted->number) return ScoreOf(other, board);
    return held->previousNumber == wanted->number ? held->previous.score : Score{};
}

/// Best first; the caller wins ties.
std::vector<Row> BuildBoard(const Call& call, TYPE_RANKING board, Moment moment) {
    std::vector<Row> rows;
    const auto add = [&rows](const Account& account, Score score) {
        if (score == Score{}) return;
        rows.push_back(
            {score, account.name, account.build.power, account.arena.seasonWins, account.arena.seasonLosses});
    };
    add(call.account, ScoreOf(call.account, board));
    for (const Account& other : call.store.Neighbours(call.account))
        add(other, ScoreInSeasonOf(call.account, other, board));
    for (const Account& rival : RivalsAt(call, moment)) add(rival, ScoreOf(rival, board));
    std::ranges::stable_sort(rows, std::greater(), &Row::score);
    return rows;
}

Standing StandingIn(const std::vector<Row>& rows, const std::string& name) {
    const auto row = std::ranges::find(rows, name, &Row::name);
    return row == rows.end() ? Standing{} : Standing{row->score, static_cast<int>(row - rows.begin()) + 1};
}

Value Describe(Standing standing, TYPE_RANKING board) {
    return {{"Rank", standing.rank}, {"Score", ScoreText(standing.score, board)}};
}

Value DescribeRow(const std::vector<Row>& rows, int rank, TYPE_RANKING board) {
    const Row& row = rows[rank - 1];
    return Describe({row.score, rank}, board)
        .Merge({{"Name", row.name}, {"Power", row.power}, {"WinCount", row.wins}, {"LoseCount", row.losses}});
}

TYPE_RANKING ReadBoard(const Call& call) {
    return call.params.Enum("Type", TYPE_RANKING::STAGE, TYPE_RANKING::PVP);
}

void GetRanking(Call& call) {
    const TYPE_RANKING board = ReadBoard(call);
    const std::vector<Row> rows = BuildBoard(call, board, call.now);
    Value list = Value::List();
    while (list.Size() < std::min(rows.size(), kListedRanks))
        list.Add(DescribeRow(rows, static_cast<int>(list.Size()) + 1, board));
    call.reply.Set("Type", board).Set("RankingList", std::move(list));
    if (const int rank = StandingIn(rows, call.account.name).rank)
        call.reply.Set("MyRankingInfo", DescribeRow(rows, rank, board));

    SeasonRecord* season = SeasonOf(call.account, board);
    if (!season || season->previous.rank == 0) return;
    call.reply.Set("PrevMyRankingInfo", Describe(season->previous, board));
    if (!season->unannounced.empty()) call.reply.Set("ResultDatas", ToValue(std::exchange(season->unannounced, {})));
}

/// Every score follows from the account, so a reported one is acknowledged and not believed.
void ReportScore(Call& call) {
    ReadBoard(call);
    call.params.Amount("Score");
}

const Endpoint kGetRanking("/v0/user/GetRankingDataList", GetRanking,
                           {"Type", "RankingList", "MyRankingInfo", "PrevMyRankingInfo"});
const Endpoint kReportScore("/v0/user/UpdateUserRankingData", ReportScore);

}  // namespace

Placing FindPlacing(const Call& call, TYPE_RANKING board, Moment moment) {
    const std::vector<Row> rows = BuildBoard(call, board, moment);
    return {StandingIn(rows, call.account.name), static_cast<int>(rows.size())};
}

}  // namespace Backend
