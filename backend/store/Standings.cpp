/*
 * Keeps each account's scores and power in two SQL tables, and counts of the same values in
 * `tallies_`, grouped by board or by region. `Enter` compares what an account should have with the
 * rows stored for it, then writes the differences to the tables and gathers them as
 * `TallyChanges`. The stored rows are the record of which keys were counted, so they are read
 * before they are overwritten or deleted. Lists of players come from the tables, while ranks and
 * places in the power order come from the tallies, whose keys are byte strings that sort as their
 * numbers do.
 */
#include "backend/store/Standings.h"

#include <fmt/core.h>

#include <bit>
#include <limits>

#include "engine/core/Log.h"

namespace Backend {
namespace {

using Config::TYPE_RANKING;

// The key of `standings` leaves out the region, so an account has one row for each board and
// season wherever it is. The index has the order that `Leaders` asks for.
constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS players (
        id INTEGER PRIMARY KEY, region INTEGER NOT NULL, name BLOB NOT NULL, power INTEGER NOT NULL,
        wins INTEGER NOT NULL, losses INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS standings (
        account INTEGER NOT NULL, board INTEGER NOT NULL, season INTEGER NOT NULL, region INTEGER NOT NULL,
        score BLOB NOT NULL, PRIMARY KEY (account, board, season)) WITHOUT ROWID;
    CREATE INDEX IF NOT EXISTS standings_order ON standings (region, board, season, score DESC, account);
)";

constexpr std::array kBoards{TYPE_RANKING::STAGE, TYPE_RANKING::LEVEL, TYPE_RANKING::PLAYTIME, TYPE_RANKING::DUNGEON,
                             TYPE_RANKING::PVP};

/// Its count of bytes, then the bytes without leading zeros, most significant first: the codes compare as the
/// numbers do, and none starts with another, so neither do keys made of several.
void AppendNumber(std::string& key, std::uint64_t number) {
    // 0 becomes the single byte 00, 255 becomes 01 FF and 300 becomes 02 01 2C. A longer number
    // has the greater first byte, so it sorts later.
    const int bytes = (std::bit_width(number) + 7) / 8;
    key.push_back(static_cast<char>(bytes));
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        key.push_back(static_cast<char>((number >> shift) & 0xFF));
}

/// Reads a number that `AppendNumber` wrote at the start of `key`, and moves past it.
std::uint64_t TakeNumber(std::string_view& key) {
    const auto bytes = static_cast<std::size_t>(key.at(0));
    std::uint64_t number = 0;
    // The cast to `unsigned char` matters where `char` is signed: a byte such as C8 would
    // otherwise set all the higher bits of the number.
    for (const char byte : key.substr(1, bytes)) number = (number << 8) | static_cast<unsigned char>(byte);
    key.remove_prefix(1 + bytes);
    return number;
}

// Joins the codes of both parts, the first deciding before the second: {3, 12} gives 01 03 01 0C,
// which sorts below {3, 200} with 01 03 01 C8.
std::string ScoreKey(Score score) {
    std::string key;
    for (const std::uint64_t part : score) AppendNumber(key, part);
    return key;
}

Score ReadScore(std::string_view key) {
    Score score;
    for (std::uint64_t& part : score) part = TakeNumber(key);
    return score;
}

/// The same power goes to the older account first.
std::string PowerKey(std::uint64_t power, std::uint64_t id) {
    // The id makes each key unique within its region, so an account has exactly one place in the
    // power order.
    std::string key;
    AppendNumber(key, power);
    AppendNumber(key, id);
    return key;
}

// The spaces keep the numbers apart: region 1 with board 12 cannot be taken for region 11 with
// board 2.
std::string BoardGroup(int region, TYPE_RANKING board, int season) {
    return fmt::format("board {} {} {}", region, Config::ToInt(board), season);
}

std::string PowerGroup(int region) {
    return fmt::format("power {}", region);
}

// SQLite integers are signed, so a power from 2^63 up is stored as a negative number and
// `Restored` gives back the same bits. The column therefore does not sort by power; `PowerKey`
// does.
std::int64_t Stored(std::uint64_t power) {
    return std::bit_cast<std::int64_t>(power);
}

std::uint64_t Restored(std::int64_t power) {
    return std::bit_cast<std::uint64_t>(power);
}

Score MakeScore(std::uint64_t first, std::uint64_t second = 0) {
    return {first, second};
}

}  // namespace

Score ScoreOf(const Account& account, TYPE_RANKING board) {
    const ArenaProgress& arena = account.arena;
    switch (board) {
        // A new account starts at chapter 1, stage 1 and level 1, so it is on those two boards at
        // once. Its played time and defense progress start at zero, which keeps it off the other
        // two.
        case TYPE_RANKING::STAGE: return MakeScore(account.stages.highest.chapter, account.stages.highest.stage);
        case TYPE_RANKING::LEVEL: return MakeScore(account.build.level);
        case TYPE_RANKING::PLAYTIME: return MakeScore(account.presence.playedSeconds);
        case TYPE_RANKING::DUNGEON: return MakeScore(account.dungeons.defenseFloor, account.dungeons.defenseHp);
        // Counting leagues from 1 keeps a player who has only lost on the board.
        default:
            return arena.seasonWins + arena.seasonLosses > 0 ? MakeScore(arena.league + 1, arena.seasonWins) : Score{};
    }
}

// One row of `standings` without its account, the score in the form that `ScoreKey` gives.
struct Standings::Entry {
    int region = 0;
    TYPE_RANKING board = TYPE_RANKING::STAGE;
    int season = 0;
    std::string score;

    std::string Group() const { return BoardGroup(region, board, season); }
    // The region is left out, as in the table's key, so that a change of region shows up as the
    // same slot with another region.
    bool SameSlot(const Entry& other) const { return board == other.board && season == other.season; }
};

std::vector<Standings::Entry> Standings::EntriesFor(const Account& account) {
    std::vector<Standings::Entry> entries;
    const auto add = [&](TYPE_RANKING board, int season, Score score) {
        if (score != Score{}) entries.push_back({account.region, board, season, ScoreKey(score)});
    };
    for (const TYPE_RANKING board : kBoards) {
        const SeasonRecord* season = SeasonOf(account, board);
        add(board, season ? season->number : 0, ScoreOf(account, board));
        // Both numbers are 0 in a new account. Without this check one slot could get two entries.
        if (season && season->previousNumber != season->number)
            add(board, season->previousNumber, season->previous.score);
    }
    return entries;
}

bool Standings::Create() {
    // Has to be asked before the script runs, since that creates the table.
    const bool missing =
        !database_.Prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'players'").Step();
    database_.RunScript(kSchema);
    tallies_.Create();
    return missing;
}

std::vector<Standings::Entry> Standings::EntriesOf(int id) {
    Statement rows = database_.Prepare("SELECT region, board, season, score FROM standings WHERE account = ?");
    rows.Bind(id);
    std::vector<Entry> entries;
    while (rows.Step())
        entries.push_back({static_cast<int>(rows.Integer(0)), static_cast<TYPE_RANKING>(rows.Integer(1)),
                           static_cast<int>(rows.Integer(2)), rows.Bytes(3)});
    return entries;
}

void Standings::Enter(const Account& account) {
    TallyChanges changes;
    Enter(account, changes);
    tallies_.Apply(changes);
}

void Standings::Enter(const Account& account, TallyChanges& changes) {
    EnterPower(account, changes);
    // The scores as last entered: the tallies need the old key to take it out again.
    const std::vector<Entry> before = EntriesOf(account.id);
    const std::vector<Entry> after = EntriesFor(account);
    for (const Entry& old : before) {
        // In season 3 with previous season 2, a stored row of season 1 matches nothing in `after`
        // but is kept by the check below. A row of the present season whose score is now zero is
        // removed.
        if (std::ranges::any_of(after, [&](const Entry& entry) { return entry.SameSlot(old); })) continue;
        // The board of a season that has ended stays as it ended: its scores are final, and each player who stood on
        // it is ranked on it when they next play, however late, among all who stood there, those who have played on
        // through later seasons since included.
        if (const SeasonRecord* season = SeasonOf(account, old.board); season && old.season < season->number) continue;
        changes.Remove(old.Group(), old.score);
        database_.Prepare("DELETE FROM standings WHERE account = ? AND board = ? AND season = ?")
            .Bind(account.id)
            .Bind(Config::ToInt(old.board))
            .Bind(old.season)
            .Step();
    }
    for (const Entry& entry : after) {
        const auto old = std::ranges::find_if(before, [&](const Entry& other) { return other.SameSlot(entry); });
        if (old == before.end()) {
            changes.Add(entry.Group(), entry.score);
        } else if (old->region != entry.region) {
            // `Move` works within one group, and the region is part of the group, so a change of
            // region takes a removal and an addition.
            changes.Remove(old->Group(), old->score);
            changes.Add(entry.Group(), entry.score);
        } else if (old->score != entry.score) {
            changes.Move(entry.Group(), old->score, entry.score);
        } else {
            // An unchanged entry needs neither a count nor a write.
            continue;
        }
        database_.Prepare("INSERT OR REPLACE INTO standings VALUES (?, ?, ?, ?, ?)")
            .Bind(account.id)
            .Bind(Config::ToInt(entry.board))
            .Bind(entry.season)
            .Bind(entry.region)
            .Bind(entry.score)
            .Step();
    }
}

void Standings::EnterPower(const Account& account, TallyChanges& changes) {
    // The new key is compared with one rebuilt from the stored row, so the row must be read before
    // it is replaced below.
    const std::string key = PowerKey(account.build.power, account.id);
    Statement old = database_.Prepare("SELECT region, power FROM players WHERE id = ?");
    if (!old.Bind(account.id).Step()) {
        changes.Add(PowerGroup(account.region), key);
    } else if (const int region = static_cast<int>(old.Integer(0)); region == account.region) {
        changes.Move(PowerGroup(region), PowerKey(Restored(old.Integer(1)), account.id), key);
    } else {
        changes.Remove(PowerGroup(region), PowerKey(Restored(old.Integer(1)), account.id));
        changes.Add(PowerGroup(account.region), key);
    }
    // Written even when the power is the same, because `Leaders` also reads the name, wins and
    // losses from this row.
    database_.Prepare("INSERT OR REPLACE INTO players VALUES (?, ?, ?, ?, ?, ?)")
        .Bind(account.id)
        .Bind(account.region)
        .Bind(account.name)
        .Bind(Stored(account.build.power))
        .Bind(account.arena.seasonWins)
        .Bind(account.arena.seasonLosses)
        .Step();
}

void Standings::Leave(int id) {
    TallyChanges changes;
    // The keys to take out are read from the rows, so this comes before the deletes. An id without
    // rows changes nothing.
    for (const Entry& entry : EntriesOf(id)) changes.Remove(entry.Group(), entry.score);
    Statement player = database_.Prepare("SELECT region, power FROM players WHERE id = ?");
    if (player.Bind(id).Step())
        changes.Remove(PowerGroup(static_cast<int>(player.Integer(0))), PowerKey(Restored(player.Integer(1)), id));
    database_.Prepare("DELETE FROM standings WHERE account = ?").Bind(id).Step();
    database_.Prepare("DELETE FROM players WHERE id = ?").Bind(id).Step();
    tallies_.Apply(changes);
}

std::vector<RankedPlayer> Standings::Leaders(const BoardView& view, int count) {
    // Scores compare byte by byte as their keys, and a lower id is an older account. Leaving out
    // the viewer in the query means that `count` other players still fit.
    Statement rows = database_.Prepare(
        "SELECT s.account, s.score, p.name, p.power, p.wins, p.losses FROM standings s JOIN players p ON p.id = "
        "s.account "
        "WHERE s.region = ? AND s.board = ? AND s.season = ? AND s.account != ? ORDER BY s.score DESC, s.account "
        "LIMIT ?");
    rows.Bind(view.region).Bind(Config::ToInt(view.board)).Bind(view.season).Bind(view.viewer).Bind(count);
    std::vector<RankedPlayer> leaders;
    while (rows.Step())
        leaders.push_back({static_cast<int>(rows.Integer(0)), ReadScore(rows.Bytes(1)), rows.Bytes(2),
                           Restored(rows.Integer(3)), static_cast<int>(rows.Integer(4)),
                           static_cast<int>(rows.Integer(5))});
    return leaders;
}

// The viewer's score as last entered, which may differ from the score that a caller asks about;
// null when the viewer has no row on this board in this region.
std::optional<std::string> Standings::StoredScore(const BoardView& view) {
    Statement row =
        database_.Prepare("SELECT score FROM standings WHERE account = ? AND board = ? AND season = ? AND region = ?");
    if (!row.Bind(view.viewer).Bind(Config::ToInt(view.board)).Bind(view.season).Bind(view.region).Step())
        return std::nullopt;
    return row.Bytes(0);
}

std::int64_t Standings::CountAbove(const BoardView& view, Score score) {
    const std::string group = BoardGroup(view.region, view.board, view.season);
    const std::string key = ScoreKey(score);
    const std::optional<std::string> own = StoredScore(view);
    // All, less those below and those level. The viewer is counted in the tallies, and is taken
    // off here if the stored score is higher. With scores 10, 20, 20 and the viewer's 30, asking
    // about 20 gives 4 - 1 - 2 - 1 = 0.
    return tallies_.Total(group) - tallies_.CountBelow(group, key) - tallies_.CountOf(group, key) -
           (own && *own > key ? 1 : 0);
}

std::int64_t Standings::CountOnBoard(const BoardView& view) {
    return tallies_.Total(BoardGroup(view.region, view.board, view.season)) - (StoredScore(view) ? 1 : 0);
}

std::vector<std::int64_t> Standings::PlacesWithin(int region, std::uint64_t least, std::uint64_t most,
                                                  std::span<const int> without) {
    std::vector<std::int64_t> places;
    for (const int id : without) {
        Statement player = database_.Prepare("SELECT power FROM players WHERE id = ? AND region = ?");
        // Ids that are unknown or belong to another region have no place in this order.
        if (!player.Bind(id).Bind(region).Step()) continue;
        const std::uint64_t power = Restored(player.Integer(0));
        if (power < least || power > most) continue;
        // The number of keys below is the account's place, counted from 0.
        places.push_back(tallies_.CountBelow(PowerGroup(region), PowerKey(power, id)));
    }
    // An id listed twice would otherwise be taken off twice in `CountByPower` and skipped twice in
    // `AccountByPower`, which also needs ascending order.
    std::ranges::sort(places);
    places.erase(std::ranges::unique(places).begin(), places.end());
    return places;
}

std::int64_t Standings::CountByPower(int region, std::uint64_t least, std::uint64_t most,
                                     std::span<const int> without) {
    const std::string group = PowerGroup(region);
    // Id 0 sorts before the accounts of the same power, so those with exactly `least` are counted
    // in.
    const std::int64_t from = tallies_.CountBelow(group, PowerKey(least, 0));
    // `most + 1` would wrap to 0 at the largest power, so the whole group is the upper end there.
    // With powers 100, 200, 200, 300 and both limits at 200, `to` is 3 and `from` is 1, which
    // gives 2.
    const std::int64_t to = most == std::numeric_limits<std::uint64_t>::max()
                                ? tallies_.Total(group)
                                : tallies_.CountBelow(group, PowerKey(most + 1, 0));
    return to - from - std::ssize(PlacesWithin(region, least, most, without));
}

int Standings::AccountByPower(int region, std::uint64_t least, std::uint64_t most, std::span<const int> without,
                              std::int64_t place) {
    const std::string group = PowerGroup(region);
    // `place` counts from 0 and has to be below what `CountByPower` returns for the same
    // arguments: `most` serves here only to choose the places to skip.
    std::int64_t wanted = tallies_.CountBelow(group, PowerKey(least, 0)) + place;
    // Each skipped place at or before the wanted one pushes it on by one, and the next is compared
    // with the new value. Starting at 1 with `place` 1 and skipped places 1 and 3, `wanted` goes
    // from 2 to 3 to 4.
    for (const std::int64_t skipped : PlacesWithin(region, least, most, without))
        if (skipped <= wanted) ++wanted;
    const std::optional<std::string> key = tallies_.KeyAt(group, wanted);
    if (!key) Fail("There is no player at place {} of the power order", wanted);
    std::string_view rest = *key;
    // The power comes first in the key and is passed over to reach the id.
    TakeNumber(rest);
    return static_cast<int>(TakeNumber(rest));
}

}  // namespace Backend
