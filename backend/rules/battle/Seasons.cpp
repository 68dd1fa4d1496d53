#include "backend/rules/battle/Seasons.h"

#include "backend/rules/Draws.h"
#include "backend/rules/GameDay.h"
#include "backend/rules/Tuning.h"
#include "backend/rules/account/Mail.h"
#include "backend/rules/battle/Rankings.h"
#include "tables/rows/RankingTables.h"

namespace Backend {
namespace {

using Config::TYPE_RANKING;

enum class Band { OneRank, Ranks, Percent };

bool Covers(const Zun::RankingRewardData& row, const Placing& placing) {
    const int rank = placing.standing.rank;
    switch (static_cast<Band>(row.rank_type)) {
        case Band::OneRank: return rank == row.condition1;
        case Band::Ranks: return row.condition1 <= rank && rank <= row.condition2;
        // Bands are tried best first, so the lower bound has been dealt with.
        case Band::Percent: return rank * 100 <= row.condition2 * placing.boardSize;
    }
    return false;
}

Stacks RankRewards(TYPE_RANKING board, int season, const Placing& placing) {
    const auto& table = GetTable<Zun::RankingReward>();
    // Season 0 stands for every season that has no rows of its own, and is the only one the arena shows.
    if (board == TYPE_RANKING::PVP || !table.Find({season, 1})) season = 0;
    const auto content = board == TYPE_RANKING::PVP ? Config::TYPE_DUNGEON::PVP : Config::TYPE_DUNGEON::DEFENSE;
    for (const Zun::RankingRewardData& row : table.DataList())
        if (row.season_idx == season && row.type == ToInt(content) && Covers(row, placing))
            return ToStacks(row.Rewards());
    return {};
}

/// Settles the account's season once it has ended, and returns how many have ended since it began: that one, and those
/// after it in which the player never played; none while it runs. The account's scores are still those of its season.
int CloseSeason(Call& call, SeasonRecord& record, TYPE_RANKING board, int lengthInDays, const char* postTitle) {
    const int present = Season::At(call.now, lengthInDays).number;
    if (present <= record.number) return 0;
    const Placing placing = FindPlacing(call, board, Season::Numbered(record.number, lengthInDays).end);
    record.previous = placing.standing;
    record.unannounced = placing.standing.rank > 0 ? RankRewards(board, record.number, placing) : Stacks();
    record.previousNumber = std::exchange(record.number, present);
    SendPost(call, postTitle, record.unannounced);
    return present - record.previousNumber;
}

void SettleDungeon(Call& call) {
    DungeonProgress& dungeons = call.account.dungeons;
    if (CloseSeason(call, dungeons.season, TYPE_RANKING::DUNGEON, Tuning::kDungeonSeasonDays,
                    "post_title_dungeon_ranking") == 0)
        return;
    dungeons.defenseFloor = 0;
    dungeons.defenseHp = 0;
}

void SettleArena(Call& call) {
    ArenaProgress& arena = call.account.arena;
    const int ended =
        CloseSeason(call, arena.season, TYPE_RANKING::PVP, Tuning::kArenaSeasonDays, "post_title_arena_ranking");
    if (ended == 0) return;
    const bool fought = arena.season.previous.rank > 0;
    arena.unannouncedLeagueRewards =
        fought ? ToStacks(GetTable<Zun::Arena>().GetData(arena.league).SeasonRewards()) : Stacks();
    SendPost(call, "post_title_arena_season", arena.unannouncedLeagueRewards);
    arena.previousLeague = arena.league;
    // Each season's end halves the league, those that ended while the player was away too.
    for (int season = 0; season < ended && arena.league > 0; ++season) arena.league /= 2;
    arena.leagueWins = arena.seasonWins = arena.seasonLosses = 0;
}

}  // namespace

void SettleSeasons(Call& call) {
    SettleDungeon(call);
    SettleArena(call);
}

}  // namespace Backend
