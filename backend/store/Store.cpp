#include "backend/store/Store.h"

#include "backend/store/Archive.h"
#include "engine/core/Unicode.h"

namespace Backend {
namespace {

constexpr int kRepliesKept = 1024;

constexpr char kSchema[] = R"(
    CREATE TABLE IF NOT EXISTS world (founded INTEGER NOT NULL);
    CREATE TABLE IF NOT EXISTS accounts (
        id INTEGER PRIMARY KEY AUTOINCREMENT, user_id BLOB NOT NULL, region INTEGER NOT NULL, name BLOB NOT NULL,
        token INTEGER NOT NULL, state BLOB NOT NULL, folded_name BLOB NOT NULL,
        UNIQUE (user_id, region), UNIQUE (folded_name, region));
    CREATE TABLE IF NOT EXISTS orders (id BLOB PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS replies (serial INTEGER PRIMARY KEY, request BLOB NOT NULL UNIQUE, reply BLOB NOT NULL);
)";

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

}  // namespace

Store::Store(const std::filesystem::path& folder, Moment now) : lock_(folder), database_(folder / "world.db") {
    database_.RunScript(kSchema);
    database_.Prepare("INSERT INTO world SELECT ? WHERE NOT EXISTS (SELECT 1 FROM world)").Bind(now).Step();
    Statement world = database_.Prepare("SELECT founded FROM world");
    if (world.Step()) founded_ = world.Integer(0);
    RefoldNames();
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

std::vector<Account> Store::Neighbours(const Account& account) {
    Statement rows = database_.Prepare(SelectAccounts("region = ? AND id != ? ORDER BY id"));
    rows.Bind(account.region).Bind(account.id);
    std::vector<Account> neighbours;
    while (auto neighbour = NextAccount(rows)) neighbours.push_back(std::move(*neighbour));
    return neighbours;
}

int Store::NewestId() {
    Statement rows = database_.Prepare("SELECT max(id) FROM accounts");
    return rows.Step() ? static_cast<int>(rows.Integer(0)) : 0;
}

void Store::Insert(Account& account) {
    Statement insert = database_.Prepare(
        "INSERT INTO accounts (user_id, region, name, folded_name, token, state) VALUES (?, ?, ?, ?, ?, ?) "
        "RETURNING id");
    insert.Bind(account.userId).Bind(account.region).Bind(account.name).Bind(Unicode::FoldLookalikes(account.name));
    insert.Bind(account.token).Bind(Archive::Write(account).ToMessagePack()).Step();
    account.id = static_cast<int>(insert.Integer(0));
}

void Store::Save(const Account& account) {
    Statement update = database_.Prepare("UPDATE accounts SET user_id = ?, token = ?, state = ? WHERE id = ?");
    update.Bind(account.userId).Bind(account.token).Bind(Archive::Write(account).ToMessagePack());
    update.Bind(account.id).Step();
}

void Store::Delete(int id) {
    database_.Prepare("DELETE FROM accounts WHERE id = ?").Bind(id).Step();
}

void Store::RefoldNames() {
    std::vector<std::pair<std::int64_t, std::string>> changed;
    Statement rows = database_.Prepare("SELECT id, name, folded_name FROM accounts");
    while (rows.Step()) {
        std::string folded = Unicode::FoldLookalikes(rows.Bytes(1));
        if (folded != rows.Bytes(2)) changed.emplace_back(rows.Integer(0), std::move(folded));
    }
    // Of two older names that now fold alike, the later keeps its old form: both stay, and a new name that looks
    // like either is refused.
    Transaction transaction = Begin();
    for (const auto& [id, folded] : changed)
        database_.Prepare("UPDATE OR IGNORE accounts SET folded_name = ? WHERE id = ?").Bind(folded).Bind(id).Step();
    transaction.Commit();
}

bool Store::RedeemOrder(std::string_view orderId) {
    return database_.Prepare("INSERT OR IGNORE INTO orders VALUES (?) RETURNING 1").Bind(orderId).Step();
}

std::optional<std::string> Store::FindReply(std::string_view requestKey) {
    Statement rows = database_.Prepare("SELECT reply FROM replies WHERE request = ?");
    if (!rows.Bind(requestKey).Step()) return std::nullopt;
    return rows.Bytes(0);
}

void Store::SaveReply(std::string_view requestKey, std::string_view reply) {
    database_.Prepare("INSERT INTO replies (request, reply) VALUES (?, ?)").Bind(requestKey).Bind(reply).Step();
    database_.Prepare("DELETE FROM replies WHERE serial <= last_insert_rowid() - ?").Bind(kRepliesKept).Step();
}

}  // namespace Backend
