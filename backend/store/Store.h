#pragma once

#include <filesystem>
#include <optional>

#include "backend/store/Account.h"
#include "backend/store/Database.h"
#include "backend/store/FolderLock.h"
#include "backend/store/Standings.h"

namespace Backend {

/// The server's lasting state: accounts with their standings, used store receipts and the latest replies.
class Store {
public:
    /// Opens the store in `folder`, or founds it there at `now`. Fails when another server has it open, and when the
    /// store is damaged, with a message that says what to do.
    Store(const std::filesystem::path& folder, Moment now);

    Transaction Begin() { return Transaction(database_); }
    Moment Founded() const { return founded_; }

    std::optional<Account> FindById(int id);
    std::optional<Account> FindByUser(std::string_view userId, int region);
    /// Names are compared as `Unicode::FoldLookalikes` has them.
    std::optional<Account> FindByName(std::string_view name, int region);
    /// The rankings and the players' power, in step with every account saved.
    Standings& Boards() { return standings_; }
    /// The id of the account that was made last; 0 when there is none.
    int NewestId();

    /// Gives `account` its id. Ids are never used twice.
    void Insert(Account& account);
    void Save(const Account& account);
    void Delete(int id);

    /// Records a store order and returns whether it was new.
    bool RedeemOrder(std::string_view orderId);

    std::optional<std::string> FindReply(std::string_view requestKey);
    /// Keeps `reply` for as long as its request could plausibly be sent again: among the latest replies to its account
    /// (0 for requests made without one), however busy the other accounts are.
    void SaveReply(int accountId, std::string_view requestKey, std::string_view reply);

private:
    /// Brings the compared form of every name up to the folding in use, which may have changed since it was stored.
    void RefoldNames();
    /// Adds the standings where they are missing, and fills them from the accounts of a store made before them.
    void EnterStandings();

    FolderLock lock_;
    Database database_;
    Standings standings_;
    Moment founded_ = 0;
};

}  // namespace Backend
