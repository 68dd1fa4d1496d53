#include "backend/store/Database.h"

#include <sqlite3.h>

#include <array>
#include <bit>
#include <cstring>
#include <fstream>
#include <future>
#include <vector>

#include "backend/store/WriteAheadLog.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace Backend {
namespace {

bool IsDamage(int code) {
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

void Check(int code) {
    if (IsDamage(code)) throw DamagedDatabase(sqlite3_errstr(code));
    if (code != SQLITE_OK) Fail("Database error: {}", sqlite3_errstr(code));
}

/// The page size that the file's header gives, or 0 when the file has none yet.
std::size_t PageSizeOf(const std::filesystem::path& file) {
    constexpr std::size_t kPageSizeAt = 16;
    // Pages of 64 KiB do not fit the field, which holds 1 for them.
    constexpr std::size_t kLargestPage = 65536;
    std::array<char, kPageSizeAt + 2> header{};
    if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size())) return 0;
    const std::size_t size =
        (static_cast<std::uint8_t>(header[kPageSizeAt]) << 8) | static_cast<std::uint8_t>(header[kPageSizeAt + 1]);
    return size == 1 ? kLargestPage : size;
}

void CheckLog(const std::filesystem::path& file) {
    const std::optional<std::string> log = Files::Read(file.string() + "-wal");
    if (!log) return;
    if (const auto damage = FindLogDamage(*log, PageSizeOf(file))) throw DamagedLog(*damage);
}

/// The sum of a hash of each entry, so that an index and its table, read in any order, give the same sum when they
/// hold the same entries, and differ but for a chance of one in 2^64 when they do not.
constexpr char kEntrySum[] = "store_entry_sum";

constexpr std::uint64_t kHashStart = 0xcbf29ce484222325;

/// Each step is one to one, so a changed word always changes the hash.
std::uint64_t HashWord(std::uint64_t hash, std::uint64_t word) {
    constexpr std::uint64_t kOdd = 0x9e3779b97f4a7c15;
    constexpr int kTurn = 29;
    return std::rotl((hash ^ word) * kOdd, kTurn);
}

/// The bits of a hash spread over all of it, so that sums of hashes that differ in a few bits differ in many.
std::uint64_t Spread(std::uint64_t hash) {
    hash = (hash ^ (hash >> 30)) * 0xbf58476d1ce4e5b9;
    hash = (hash ^ (hash >> 27)) * 0x94d049bb133111eb;
    return hash ^ (hash >> 31);
}

/// Adds a value's type, size and bytes to `hash`.
std::uint64_t HashValue(std::uint64_t hash, sqlite3_value* value) {
    const int type = sqlite3_value_type(value);
    hash = HashWord(hash, static_cast<std::uint64_t>(type));
    if (type == SQLITE_INTEGER) return HashWord(hash, static_cast<std::uint64_t>(sqlite3_value_int64(value)));
    if (type == SQLITE_FLOAT) return HashWord(hash, std::bit_cast<std::uint64_t>(sqlite3_value_double(value)));
    if (type == SQLITE_NULL) return hash;
    const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
    const auto size = static_cast<std::size_t>(sqlite3_value_bytes(value));
    hash = HashWord(hash, size);
    std::uint64_t word = 0;
    for (std::size_t at = 0; at < size; at += sizeof word) {
        word = 0;
        std::memcpy(&word, bytes + at, std::min(sizeof word, size - at));
        hash = HashWord(hash, word);
    }
    return hash;
}

void AddEntry(sqlite3_context* context, int count, sqlite3_value** values) {
    auto* sum = static_cast<std::uint64_t*>(sqlite3_aggregate_context(context, sizeof(std::uint64_t)));
    if (!sum) return sqlite3_result_error_nomem(context);
    std::uint64_t hash = kHashStart;
    for (int i = 0; i < count; ++i) hash = HashValue(hash, values[i]);
    *sum += Spread(hash);
}

void FinishEntrySum(sqlite3_context* context) {
    const auto* sum = static_cast<const std::uint64_t*>(sqlite3_aggregate_context(context, 0));
    sqlite3_result_int64(context, sum ? std::bit_cast<std::int64_t>(*sum) : 0);
}

/// What an index holds of each row of its table: the columns that it orders by, then those that lead to the row.
struct IndexedColumns {
    std::string index;
    std::string columns;
};

IndexedColumns ColumnsOf(Database& database, const std::string& index) {
    constexpr int kRowId = -1;
    constexpr int kExpression = -2;
    IndexedColumns indexed{index, ""};
    Statement columns = database.Prepare("SELECT cid, name FROM pragma_index_xinfo(?)");
    for (columns.Bind(index); columns.Step();) {
        const std::int64_t column = columns.Integer(0);
        // The store makes no index on an expression, so one is a schema that it never wrote.
        if (column == kExpression) throw DamagedDatabase(fmt::format("the index {} is on an expression", index));
        indexed.columns += indexed.columns.empty() ? "" : ", ";
        indexed.columns += column == kRowId ? "_rowid_" : fmt::format("\"{}\"", columns.Bytes(1));
    }
    return indexed;
}

/// The numbers of the one row that `sql` gives.
std::vector<std::int64_t> RowOf(Database& database, const std::string& sql) {
    Statement row = database.Prepare(sql);
    if (!row.Step()) Fail("The check {} gave no row", sql);
    std::vector<std::int64_t> numbers;
    for (int column = 0; column < row.Columns(); ++column) numbers.push_back(row.Integer(column));
    return numbers;
}

}  // namespace

Statement::~Statement() {
    sqlite3_reset(prepared_);
    sqlite3_clear_bindings(prepared_);
}

Statement& Statement::Bind(std::int64_t number) {
    Check(sqlite3_bind_int64(prepared_, ++bound_, number));
    return *this;
}

Statement& Statement::Bind(std::string_view bytes) {
    // A null pointer would bind NULL rather than an empty blob.
    Check(sqlite3_bind_blob64(prepared_, ++bound_, bytes.empty() ? "" : bytes.data(), bytes.size(), SQLITE_TRANSIENT));
    return *this;
}

bool Statement::Step() {
    const int code = sqlite3_step(prepared_);
    if (code != SQLITE_ROW && code != SQLITE_DONE) Check(code);
    return code == SQLITE_ROW;
}

std::int64_t Statement::Integer(int column) const {
    return sqlite3_column_int64(prepared_, column);
}

int Statement::Columns() const {
    return sqlite3_column_count(prepared_);
}

std::string Statement::Bytes(int column) const {
    return std::string(View(column));
}

std::string_view Statement::View(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(prepared_, column));
    return bytes ? std::string_view(bytes, sqlite3_column_bytes(prepared_, column)) : std::string_view();
}

Database::Database(const std::filesystem::path& file, Use use) : file_(file) {
    // The readers and the writer of the store's start, which are all that ever open it, wait for each other's locks.
    constexpr int kLockWaitMilliseconds = 10'000;
    // A reader opens beside the writer, which has checked the log and set the journal.
    if (use == Use::kWriting) CheckLog(file);
    int code = sqlite3_open(file.c_str(), &connection_);
    if (code == SQLITE_OK) code = sqlite3_busy_timeout(connection_, kLockWaitMilliseconds);
    if (code == SQLITE_OK && use == Use::kWriting)
        code =
            sqlite3_exec(connection_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK) return;
    sqlite3_close(connection_);
    if (IsDamage(code)) throw DamagedDatabase(sqlite3_errstr(code));
    Fail("Cannot open {}: {}", file.string(), sqlite3_errstr(code));
}

Database::~Database() {
    for (const auto& [sql, statement] : prepared_) sqlite3_finalize(statement);
    sqlite3_close(connection_);
}

void Database::RunScript(const char* sql) {
    Check(sqlite3_exec(connection_, sql, nullptr, nullptr, nullptr));
}

void Database::CheckStructure() {
    // A damaged page says more than the index that it spoils, so it is the one reported.
    CheckAtOnce(
        {[this] { ReadOnItsOwn(file_, [](Database& reader) { reader.CheckPages(); }); }, [this] { CheckIndexes(); }});
}

void Database::CheckPages() {
    Statement verdicts = Prepare("PRAGMA quick_check");
    std::string problems;
    while (verdicts.Step()) problems += (problems.empty() ? "" : "; ") + verdicts.Bytes(0);
    if (problems != "ok") throw DamagedDatabase(problems);
}

void Database::CheckIndexes() {
    Check(sqlite3_create_function_v2(connection_, kEntrySum, -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, nullptr,
                                     AddEntry, FinishEntrySum, nullptr));
    std::map<std::string, std::vector<IndexedColumns>> indexesByTable;
    for (Statement indexes = Prepare("SELECT name, tbl_name FROM sqlite_schema WHERE type = 'index'"); indexes.Step();)
        indexesByTable[indexes.Bytes(1)].push_back(ColumnsOf(*this, indexes.Bytes(0)));
    for (const auto& [table, indexes] : indexesByTable) {
        // One pass over the table gives the sums for all of its indexes.
        std::string sums;
        for (const IndexedColumns& index : indexes) sums += fmt::format(", {}({})", kEntrySum, index.columns);
        const std::vector<std::int64_t> rows =
            RowOf(*this, fmt::format("SELECT count(*){} FROM \"{}\" NOT INDEXED", sums, table));
        for (std::size_t i = 0; i < indexes.size(); ++i) {
            const IndexedColumns& index = indexes[i];
            const std::vector<std::int64_t> entries =
                RowOf(*this, fmt::format("SELECT count(*), {}({}) FROM \"{}\" INDEXED BY \"{}\"", kEntrySum,
                                         index.columns, table, index.index));
            if (entries[0] != rows[0] || entries[1] != rows[i + 1])
                throw DamagedDatabase(
                    fmt::format("the index {} does not hold exactly the rows of {}", index.index, table));
        }
    }
}

Statement Database::Prepare(std::string_view sql) {
    auto found = prepared_.find(sql);
    if (found == prepared_.end()) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection_, sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
        found = prepared_.emplace(sql, statement).first;
    }
    return Statement(found->second);
}

MappedReads::MappedReads(Database& database) : database_(database) {
    // Up to a gigabyte; the pages of a larger file beyond it are read as usual.
    database_.RunScript("PRAGMA mmap_size = 1073741824");
}

MappedReads::~MappedReads() {
    Guarded([this] { database_.RunScript("PRAGMA mmap_size = 0"); });
}

void ReadOnItsOwn(const std::filesystem::path& file, const std::function<void(Database&)>& read) {
    Database reader(file, Database::Use::kReading);
    const MappedReads mapped(reader);
    read(reader);
}

void CheckAtOnce(std::initializer_list<std::function<void()>> checks) {
    std::vector<std::future<void>> running;
    for (const std::function<void()>& check : checks) running.push_back(std::async(std::launch::async, check));
    for (std::future<void>& check : running) check.wait();
    for (std::future<void>& check : running) check.get();
}

Transaction::Transaction(Database& database) : database_(database) {
    database_.Prepare("SAVEPOINT work").Step();
}

Transaction::~Transaction() {
    if (committed_) return;
    Guarded([this] {
        database_.Prepare("ROLLBACK TO work").Step();
        database_.Prepare("RELEASE work").Step();
    });
}

void Transaction::Commit() {
    database_.Prepare("RELEASE work").Step();
    committed_ = true;
}

}  // namespace Backend
