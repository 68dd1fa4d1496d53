#include "backend/store/Store.h"

#include <algorithm>
#include <functional>
#include <iterator>
#include <thread>
#include <vector>

#include "backend/store/Archive.h"
#include "backend/store/StoreRefused.h"
#include "engine/core/Digest.h"
#include "engine/core/Log.h"
#include "engine/core/Unicode.h"

namespace Backend {
namespace {

/// The game sends an account's requests one at a time, so a retry has at most a few of the account's own requests
/// between it and its first attempt. Requests made without an account share one allowance.
constexpr int kRepliesKept = 64;
constexpr int kAccountlessRepliesKept = 1024;

constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS world (founded INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, user_id BLOB NOT NULL, region INTEGER NOT NULL, name BLOB NOT NULL,
        token INTEGER NOT NULL, state BLOB NOT NULL, folded_name BLOB NOT NULL, digest BLOB,
        UNIQUE (user_id, region), UNIQUE (folded_name, region));
    CREATE TABLE IF NOT EXISTS orders (id BLOB PRIMARY KEY);
    DROP TABLE IF EXISTS replies;
    CREATE TABLE IF NOT EXISTS account_replies (
        serial INTEGER PRIMARY KEY, account INTEGER NOT NULL, request BLOB NOT NULL UNIQUE, reply BLOB NOT NULL);
    CREATE INDEX IF NOT EXISTS account_replies_by_account ON account_replies (account, serial);
)";

constexpr char kWorldFile[] = "world.db";

bool HasDigests(Database& database) {
    return database.Prepare("SELECT 1 FROM pragma_table_info('accounts') WHERE name = 'digest'").Step();
}

/// Stores made before rows had digests get the column; their rows are trusted until they are next saved.
void AddDigests(Database& database) {
    if (!HasDigests(database)) database.RunScript("ALTER TABLE accounts ADD COLUMN digest BLOB");
}

/// What tells a damaged row from the one that was written: it covers all that `Store::Save` writes. `scratch` holds
/// what is digested, so that checking every row reuses one buffer.
std::string RowDigest(std::string_view userId, std::int64_t token, std::string_view state, std::string& scratch) {
    scratch.clear();
    fmt::format_to(std::back_inserter(scratch), "{}:{} {} {}:", userId.size(), userId, token, state.size());
    scratch += state;
    return Sha256Hex(scratch);
}

std::string RowDigest(std::string_view userId, std::int64_t token, std::string_view state) {
    std::string scratch;
    return RowDigest(userId, token, state, scratch);
}

[[noreturn]] void RefuseDamaged(const std::filesystem::path& folder, std::string_view problem) {
    const std::filesystem::path store = folder / kWorldFile;
    throw StoreRefused(
        StoreRefused::kDamagedStore, store,
        fmt::format("The store {} is damaged ({}), so the server will not serve it. Stop the server, then put "
                    "back a copy of {} (with its -wal file, if any) saved before the damage, or move it out "
                    "of the folder to start again with no accounts.",
                    store.string(), problem, kWorldFile));
}

[[noreturn]] void RefuseDamagedLog(const std::filesystem::path& folder, std::string_view problem) {
    const std::string log = (folder / kWorldFile).string() + "-wal";
    throw StoreRefused(
        StoreRefused::kDamagedLog, log,
        fmt::format("The store's log {} is damaged ({}), so the server will not serve it: opening it would "
                    "drop those changes without a word. Stop the server, then put back a copy of {} with "
                    "its -wal file saved before the damage, or move {} out of the folder to go back to the "
                    "store as it was before the changes that its log holds.",
                    log, problem, kWorldFile, log));
}

struct StoredName {
    std::int64_t id;
    std::string name;
    std::string folded;
};

/// The names whose folded form is not the one stored, with the new form. Folding takes some microseconds a name, so
/// the names of a large store are shared between threads.
std::vector<StoredName> Refolded(std::vector<StoredName> names) {
    constexpr std::size_t kNamesForAThread = 4096;
    constexpr unsigned kMostThreads = 8;
    const std::size_t threads = std::clamp<std::size_t>(
        names.size() / kNamesForAThread, 1, std::max(1U, std::min(kMostThreads, std::thread::hardware_concurrency())));
    std::vector<char> changed(names.size());
    const auto fold = [&](std::size_t first) {
        for (std::size_t at = first; at < names.size(); at += threads) {
            std::string folded = Unicode::FoldLookalikes(names[at].name);
            changed[at] = folded != names[at].folded;
            names[at].folded = std::move(folded);
        }
    };
    // A failure on any thread is thrown here, once all of them have stopped using the names.
    std::vector<std::function<void()>> workers;
    for (std::size_t first = 0; first < threads; ++first) workers.emplace_back([&fold, first] { fold(first); });
    CheckAtOnce(workers);
    std::vector<StoredName> refolded;
    for (std::size_t at = 0; at < names.size(); ++at)
        if (changed[at]) refolded.push_back(std::move(names[at]));
    return refolded;
}

std::string SelectAccounts(std::string_view condition) {
    return "SELECT id, user_id, region, name, token, state FROM accounts WHERE " + std::string(condition);
}

std::optional<Account> NextAccount(Statement& rows) {
    if (!rows.Step()) return std::nullopt;
    auto account = Archive::Read<Account>(Value::FromMessagePack(rows.Bytes(5)));
    account.id = static_cast<int>(rows.Integer(0));
    account.userId = rows.Bytes(1);
    account.region = static_cast<int>(rows.Integer(2));
    account.name = rows.Bytes(3);
    account.token = static_cast<int>(rows.Integer(4));
    return account;
}

/// Throws `DamagedDatabase` when an account's row is not what was written.
void CheckAccounts(Database& database) {
    // A store made before rows had digests trusts all of them, and a new one has no accounts yet.
    if (!HasDigests(database)) return;
    Statement rows = database.Prepare("SELECT id, user_id, token, state, digest FROM accounts");
    std::string scratch;
    while (rows.Step()) {
        const std::string_view digest = rows.View(4);
        if (digest.empty()) continue;
        if (digest != RowDigest(rows.View(1), rows.Integer(2), rows.View(3), scratch))
            throw DamagedDatabase(fmt::format("account {} is not as it was written", rows.Integer(0)));
    }
}

}  // namespace

Store::Store(const std::filesystem::path& folder, Moment now) try
    : lock_(folder), database_(folder / kWorldFile), standings_(database_) {
    // The checks and the folding below read every account.
    const MappedReads mapped(database_);
    // Nothing is written before the store has passed every check.
    CheckAtOnce(
        {[this] { database_.CheckStructure(); }, [&folder] { ReadOnItsOwn(folder / kWorldFile, CheckAccounts); }});
    database_.RunScript(kSchema);
    AddDigests(database_);
    EnterStandings();
    database_.Prepare("INSERT INTO world SELECT ? WHERE NOT EXISTS (SELECT 1 FROM world)").Bind(now).Step();
    Statement world = database_.Prepare("SELECT founded FROM world");
    if (world.Step()) founded_ = world.Integer(0);
    RefoldNames();
} catch (const DamagedLog& damage) {
    RefuseDamagedLog(folder, damage.what());
} catch (const DamagedDatabase& damage) {
    RefuseDamaged(folder, damage.what());
}

std::optional<Account> Store::FindById(int id) {
    return NextAccount(database_.Prepare(SelectAccounts("id = ?")).Bind(id));
}

std::optional<Account> Store::FindByUser(std::string_view userId, int region) {
    return NextAccount(database_.Prepare(SelectAccounts("user_id = ? AND region = ?")).Bind(userId).Bind(region));
}

std::optional<Account> Store::FindByName(std::string_view name, int region) {
    Statement rows = database_.Prepare(SelectAccounts("folded_name = ? AND region = ?"));
    return NextAccount(rows.Bind(Unicode::FoldLookalikes(name)).Bind(region));
}

void Store::EnterStandings() {
    Transaction migration = Begin();
    if (standings_.Create()) {
        Statement rows = database_.Prepare(SelectAccounts("1"));
        TallyChanges changes;
        while (auto account = NextAccount(rows)) standings_.Enter(*account, changes);
        standings_.Apply(changes);
    }
    migration.Commit();
}

int Store::NewestId() {
    Statement rows = database_.Prepare("SELECT max(id) FROM accounts");
    return rows.Step() ? static_cast<int>(rows.Integer(0)) : 0;
}

void Store::Insert(Account& account) {
    Statement insert = database_.Prepare(
        "INSERT INTO accounts (user_id, region, name, folded_name, token, state, digest) VALUES (?, ?, ?, ?, ?, ?, ?) "
        "RETURNING id");
    const std::string state = Archive::Write(account).ToMessagePack();
    insert.Bind(account.userId).Bind(account.region).Bind(account.name).Bind(Unicode::FoldLookalikes(account.name));
    insert.Bind(account.token).Bind(state);
    insert.Bind(RowDigest(account.userId, account.token, state)).Step();
    account.id = static_cast<int>(insert.Integer(0));
    standings_.Enter(account);
}

void Store::Save(const Account& account) {
    Statement update =
        database_.Prepare("UPDATE accounts SET user_id = ?, token = ?, state = ?, digest = ? WHERE id = ?");
    const std::string state = Archive::Write(account).ToMessagePack();
    update.Bind(account.userId).Bind(account.token).Bind(state);
    update.Bind(RowDigest(account.userId, account.token, state)).Bind(account.id).Step();
    standings_.Enter(account);
}

void Store::Delete(int id) {
    database_.Prepare("DELETE FROM accounts WHERE id = ?").Bind(id).Step();
    database_.Prepare("DELETE FROM account_replies WHERE account = ?").Bind(id).Step();
    standings_.Leave(id);
}

void Store::RefoldNames() {
    std::vector<StoredName> names;
    Statement rows = database_.Prepare("SELECT id, name, folded_name FROM accounts");
    while (rows.Step()) names.push_back({rows.Integer(0), rows.Bytes(1), rows.Bytes(2)});
    const std::vector<StoredName> changed = Refolded(std::move(names));
    // Of two older names that now fold alike, the later keeps its old form: both stay, and a new name that looks
    // like either is refused.
    Transaction transaction = Begin();
    for (const StoredName& name : changed)
        database_.Prepare("UPDATE OR IGNORE accounts SET folded_name = ? WHERE id = ?")
            .Bind(name.folded)
            .Bind(name.id)
            .Step();
    transaction.Commit();
}

bool Store::RedeemOrder(std::string_view orderId) {
    return database_.Prepare("INSERT OR IGNORE INTO orders VALUES (?) RETURNING 1").Bind(orderId).Step();
}

std::optional<std::string> Store::FindReply(std::string_view requestKey) {
    Statement rows = database_.Prepare("SELECT reply FROM account_replies WHERE request = ?");
    if (!rows.Bind(requestKey).Step()) return std::nullopt;
    return rows.Bytes(0);
}

void Store::SaveReply(int accountId, std::string_view requestKey, std::string_view reply) {
    database_.Prepare("INSERT INTO account_replies (account, request, reply) VALUES (?, ?, ?)")
        .Bind(accountId)
        .Bind(requestKey)
        .Bind(reply)
        .Step();
    database_
        .Prepare(
            "DELETE FROM account_replies WHERE account = ?1 AND serial NOT IN "
            "(SELECT serial FROM account_replies WHERE account = ?1 ORDER BY serial DESC LIMIT ?2)")
        .Bind(accountId)
        .Bind(accountId == 0 ? kAccountlessRepliesKept : kRepliesKept)
        .Step();
}

}  // namespace Backend
