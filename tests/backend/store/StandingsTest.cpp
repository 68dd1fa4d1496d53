#include <gtest/gtest.h>

#include <fmt/core.h>

#include <ranges>
#include <span>

#include "backend/store/Store.h"
#include "engine/core/Files.h"
#include "engine/core/Random.h"

namespace Backend {
namespace {

using Config::TYPE_RANKING;

constexpr std::array kBoards{TYPE_RANKING::STAGE, TYPE_RANKING::LEVEL, TYPE_RANKING::PLAYTIME, TYPE_RANKING::DUNGEON,
                             TYPE_RANKING::PVP};
constexpr int kRegion = 1;
constexpr int kOtherRegion = 2;
constexpr int kLeaders = 50;

/// Small ranges, so that many accounts tie, and a few huge numbers, so that every byte of a score counts.
Account MakeAccount(Random& random, int number) {
    Account account;
    account.userId = fmt::format("user{}", number);
    account.name = fmt::format("Player{}", number);
    account.region = random.Range(0, 8) == 0 ? kOtherRegion : kRegion;
    account.stages.highest = {random.Range(1, 4), random.Range(1, 3)};
    account.build.level = random.Range(0, 5);
    account.build.power = random.Range(0, 6) == 0 ? (1ull << 63) + static_cast<std::uint64_t>(random.Range(0, 3))
                                                  : static_cast<std::uint64_t>(random.Range(0, 40));
    account.presence.playedSeconds = random.Range(0, 3) * 1000;
    account.dungeons.defenseFloor = random.Range(0, 3);
    account.dungeons.defenseHp = static_cast<std::uint64_t>(random.Range(0, 3)) << 40;
    account.dungeons.season = {random.Range(3, 5), {{1, 2}, 1}, random.Range(2, 4)};
    account.arena.league = random.Range(0, 3);
    account.arena.seasonWins = random.Range(0, 3);
    account.arena.seasonLosses = random.Range(0, 2);
    account.arena.season = {
        random.Range(3, 5), {{static_cast<std::uint64_t>(random.Range(0, 3)), 1}, 1}, random.Range(2, 4)};
    return account;
}

/// What the board shows of `other` to a viewer in `season`: its seasons are settled only when its owner plays, and a
/// season that it has left keeps the last score that it stood there with, in the account as it is or, before that, in
/// the forms of it that were stored earlier, latest last in `earlier`.
Score ScoreInSeason(const Account& other, std::span<const Account> earlier, TYPE_RANKING board, int season) {
    const SeasonRecord* held = SeasonOf(other, board);
    if (!held || held->number == season) return ScoreOf(other, board);
    if (season > held->number) return {};
    std::vector<const Account*> forms{&other};
    for (const Account& form : earlier | std::views::reverse)
        if (form.id == other.id) forms.push_back(&form);
    for (const Account* form : forms) {
        const SeasonRecord* record = SeasonOf(*form, board);
        if (record->number == season) return ScoreOf(*form, board);
        if (record->previousNumber == season && record->previous.score != Score{}) return record->previous.score;
    }
    return {};
}

/// Every account read and sorted, as the rankings once were.
struct FullScan {
    std::vector<Account> accounts;
    /// The forms that accounts were stored in before they were changed, in the order of the changes.
    std::vector<Account> earlier;

    std::vector<std::pair<int, Score>> Board(const BoardView& view) const {
        std::vector<std::pair<int, Score>> rows;
        for (const Account& other : accounts) {
            const Score score = ScoreInSeason(other, earlier, view.board, view.season);
            if (other.region == view.region && other.id != view.viewer && score != Score{})
                rows.emplace_back(other.id, score);
        }
        std::ranges::stable_sort(rows, std::greater(), &std::pair<int, Score>::second);
        return rows;
    }

    std::vector<int> ByPower(int region, std::uint64_t least, std::uint64_t most, std::span<const int> without) const {
        std::vector<std::pair<std::uint64_t, int>> fair;
        for (const Account& other : accounts)
            if (other.region == region && other.build.power >= least && other.build.power <= most &&
                std::ranges::find(without, other.id) == without.end())
                fair.emplace_back(other.build.power, other.id);
        std::ranges::sort(fair);
        std::vector<int> ids;
        for (const auto& [power, id] : fair) ids.push_back(id);
        return ids;
    }
};

void ExpectBoardsAgree(Store& store, const FullScan& scan) {
    for (const Account& viewer : scan.accounts)
        for (const TYPE_RANKING board : kBoards) {
            const SeasonRecord* season = SeasonOf(viewer, board);
            const BoardView view{viewer.region, board, season ? season->number : 0, viewer.id};
            const auto expected = scan.Board(view);
            SCOPED_TRACE(fmt::format("viewer {} board {}", viewer.id, Config::ToInt(board)));

            const std::vector<RankedPlayer> leaders = store.Boards().Leaders(view, kLeaders);
            ASSERT_EQ(leaders.size(), std::min<std::size_t>(expected.size(), kLeaders));
            for (std::size_t row = 0; row < leaders.size(); ++row) {
                EXPECT_EQ(leaders[row].id, expected[row].first) << "row " << row;
                EXPECT_EQ(leaders[row].score, expected[row].second) << "row " << row;
            }
            EXPECT_EQ(store.Boards().CountOnBoard(view), std::ssize(expected));
            // The viewer's stored place is left out even when its score has since changed.
            for (const Score score : {ScoreOf(viewer, board), Score{0, 1}})
                EXPECT_EQ(store.Boards().CountAbove(view, score),
                          std::ranges::count_if(expected, [&](const auto& row) { return row.second > score; }));
        }
}

void ExpectPowerOrderAgrees(Store& store, const FullScan& scan) {
    struct Band {
        std::uint64_t least;
        std::uint64_t most;
    };
    constexpr std::uint64_t kLargest = std::numeric_limits<std::uint64_t>::max();
    for (const Band band : {Band{0, kLargest}, Band{0, 0}, Band{5, 20}, Band{1ull << 63, kLargest}, Band{41, 1000}})
        for (const std::vector<int>& without : {std::vector<int>{}, std::vector<int>{1, 2}, std::vector<int>{3, 3}}) {
            const std::vector<int> expected = scan.ByPower(kRegion, band.least, band.most, without);
            SCOPED_TRACE(fmt::format("powers {} to {}, without {}", band.least, band.most, without.size()));
            ASSERT_EQ(store.Boards().CountByPower(kRegion, band.least, band.most, without), std::ssize(expected));
            for (std::size_t place = 0; place < expected.size(); ++place)
                EXPECT_EQ(store.Boards().AccountByPower(kRegion, band.least, band.most, without,
                                                        static_cast<std::int64_t>(place)),
                          expected[place]);
        }
}

void ExpectAgrees(Store& store, const FullScan& scan) {
    ExpectBoardsAgree(store, scan);
    ExpectPowerOrderAgrees(store, scan);
}

class TheStandings : public testing::Test {
protected:
    static constexpr Moment kFounded = 1'700'000'000;
    static constexpr int kAccounts = 120;

    /// Seeded accounts, some of them changed, moved to the other season and deleted after they were stored.
    void Populate(Store& store) {
        Random random(7);
        for (int number = 0; number < kAccounts; ++number) {
            scan.accounts.push_back(MakeAccount(random, number));
            store.Insert(scan.accounts.back());
        }
        for (Account& account : scan.accounts) {
            if (random.Range(0, 3) != 0) continue;
            scan.earlier.push_back(account);
            const int id = account.id;
            account = MakeAccount(random, id + kAccounts);
            account.id = id;
            account.name = fmt::format("Player{}", id - 1);
            account.region = store.FindById(id)->region;
            store.Save(account);
        }
        for (int id : {5, 17, 60}) {
            store.Delete(id);
            std::erase_if(scan.accounts, [&](const Account& account) { return account.id == id; });
        }
    }

    TemporaryFolder folder;
    FullScan scan;
};

TEST_F(TheStandings, GiveTheSameBoardsAndPowerOrderAsAFullScan) {
    Store store(folder.Path(), kFounded);
    Populate(store);
    ExpectAgrees(store, scan);
}

TEST_F(TheStandings, AreMadeForTheAccountsOfAnOlderStore) {
    {
        Store store(folder.Path(), kFounded);
        Populate(store);
    }
    {
        // A store from before the standings were kept has none of their tables.
        Database old(folder.Path() / "world.db");
        old.RunScript("DROP TABLE players; DROP TABLE standings; DROP TABLE tallies;");
    }
    // The standings made for it know the accounts only as they are now.
    scan.earlier.clear();
    Store store(folder.Path(), kFounded);
    ExpectAgrees(store, scan);
    Account changed = scan.accounts.front();
    changed.build.power = 0;
    store.Save(changed);
    scan.accounts.front() = changed;
    ExpectAgrees(store, scan);
}

}  // namespace
}  // namespace Backend
