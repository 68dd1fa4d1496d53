#pragma once

#include <optional>
#include <span>

#include "backend/store/Account.h"
#include "backend/store/Tallies.h"

namespace Backend {

using Score = decltype(Standing::score);

/// Where `account` stands on `board` in its own season. All zeros means that it is not on the board.
Score ScoreOf(const Account& account, Config::TYPE_RANKING board);

/// Null for a board without seasons.
template <class AnyAccount>
auto* SeasonOf(AnyAccount& account, Config::TYPE_RANKING board) {
    if (board == Config::TYPE_RANKING::DUNGEON) return &account.dungeons.season;
    return board == Config::TYPE_RANKING::PVP ? &account.arena.season : nullptr;
}

/// One board as a viewer sees it: in the viewer's season, without the viewer.
struct BoardView {
    int region = 0;
    Config::TYPE_RANKING board = Config::TYPE_RANKING::STAGE;
    /// 0 on a board without seasons.
    int season = 0;
    int viewer = 0;
};

/// Another player as a ranking lists them.
struct RankedPlayer {
    int id = 0;
    Score score{};
    std::string name;
    std::uint64_t power = 0;
    int wins = 0;
    int losses = 0;
};

/// The rankings and the players' power, kept beside the accounts and in step with them, so that a board or a match
/// costs the same however many accounts there are. An account's seasons are settled only when its owner next plays,
/// so it stands in the season it is in with its present score, and in each season before with the score it ended
/// that one with: a season's board is kept as it ended, for those who settle it later.
class Standings {
public:
    explicit Standings(Database& database) : database_(database), tallies_(database) {}

    /// Adds the tables to the database where they are missing, and returns whether they were: then the accounts
    /// stored before them still have to be entered.
    bool Create();
    /// Brings the tables in step with `account`, whether or not it was entered before.
    void Enter(const Account& account);
    /// As `Enter`, with the counts left in `changes` for the caller to apply: many accounts are entered faster so.
    void Enter(const Account& account, TallyChanges& changes);
    void Apply(const TallyChanges& changes) { tallies_.Apply(changes); }
    void Leave(int id);

    /// The best `count` of the board, in order: ties go to the older account.
    std::vector<RankedPlayer> Leaders(const BoardView& view, int count);
    /// How many stand higher than `score`.
    std::int64_t CountAbove(const BoardView& view, Score score);
    std::int64_t CountOnBoard(const BoardView& view);

    /// How many players of `region` have a power from `least` to `most`, leaving out the accounts `without`.
    std::int64_t CountByPower(int region, std::uint64_t least, std::uint64_t most, std::span<const int> without);
    /// The account at `place` among those, ordered by power and then by age.
    int AccountByPower(int region, std::uint64_t least, std::uint64_t most, std::span<const int> without,
                       std::int64_t place);

private:
    struct Entry;
    /// Where `account` stands, and where it stood when it was last entered.
    static std::vector<Entry> EntriesFor(const Account& account);
    std::vector<Entry> EntriesOf(int id);
    void EnterPower(const Account& account, TallyChanges& changes);
    std::optional<std::string> StoredScore(const BoardView& view);
    /// The places in the power order of the accounts `without` that lie from `least` to `most`, ascending.
    std::vector<std::int64_t> PlacesWithin(int region, std::uint64_t least, std::uint64_t most,
                                           std::span<const int> without);

    Database& database_;
    Tallies tallies_;
};

}  // namespace Backend
