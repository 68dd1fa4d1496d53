#include "backend/store/Database.h"

#include <sqlite3.h>

#include <array>
#include <bit>
#include <cmath>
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

/// The bits of a hash spread over all of it, so that sums of hashes that differ in a few bits differ in many: each
/// step folds the high bits into the low ones and multiplies by an odd number, which is one to one.
std::uint64_t Spread(std::uint64_t hash) {
    constexpr int kFirstFold = 30;
    constexpr std::uint64_t kFirstOdd = 0xbf58476d1ce4e5b9;
    constexpr int kSecondFold = 27;
    constexpr std::uint64_t kSecondOdd = 0x94d049bb133111eb;
    constexpr int kLastFold = 31;
    hash = (hash ^ (hash >> kFirstFold)) * kFirstOdd;
    hash = (hash ^ (hash >> kSecondFold)) * kSecondOdd;
    return hash ^ (hash >> kLastFold);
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

/// How an index's entries follow one another, which a pass over them in the order stored reports.
enum class Sequence : std::int64_t { kInOrder, kOutOfOrder, kKeyRepeated };

/// Checks the entries of an index, read in the order stored, against the order that the index keeps: each must come
/// after the one before it, and in a unique index no two may have the same key unless a column of it is NULL.
constexpr char kEntrySequence[] = "store_entry_sequence";

/// A value of an entry as SQLite orders values: NULL first, then numbers, then texts, then blobs.
struct OrderedValue {
    enum Class { kNull, kNumber, kText, kBlob };
    Class kind = kNull;
    bool integral = true;
    std::int64_t integer = 0;
    double real = 0;
    std::string bytes;

    void Take(sqlite3_value* value) {
        const int type = sqlite3_value_type(value);
        kind = type == SQLITE_NULL                              ? kNull
               : type == SQLITE_INTEGER || type == SQLITE_FLOAT ? kNumber
               : type == SQLITE_TEXT                            ? kText
                                                                : kBlob;
        integral = type == SQLITE_INTEGER;
        if (type == SQLITE_INTEGER) integer = sqlite3_value_int64(value);
        if (type == SQLITE_FLOAT) real = sqlite3_value_double(value);
        if (kind == kText || kind == kBlob) {
            // Texts compare by their bytes, as the binary collation compares them.
            const auto* data = static_cast<const char*>(
                kind == kText ? static_cast<const void*>(sqlite3_value_text(value)) : sqlite3_value_blob(value));
            bytes.assign(data ? data : "", static_cast<std::size_t>(sqlite3_value_bytes(value)));
        }
    }

    /// Negative, zero or positive as this value comes before, with or after `other`.
    int Compare(const OrderedValue& other) const {
        if (kind != other.kind) return kind < other.kind ? -1 : 1;
        if (kind == kNull) return 0;
        if (kind != kNumber) {
            const int order = bytes.compare(other.bytes);
            return (order > 0) - (order < 0);
        }
        if (integral && other.integral) return (integer > other.integer) - (integer < other.integer);
        if (!integral && !other.integral) return (real > other.real) - (real < other.real);
        return integral ? -other.CompareReal(integer) : CompareReal(other.integer);
    }

private:
    /// This real number against an integer, exactly, where a conversion of either could round.
    int CompareReal(std::int64_t number) const {
        constexpr double kBeyondIntegers = 9223372036854775808.0;
        // SQLite never stores one, and orders it as NULL, before every number.
        if (std::isnan(real)) return -1;
        if (real < -kBeyondIntegers) return -1;
        if (real >= kBeyondIntegers) return 1;
        const auto whole = static_cast<std::int64_t>(real);
        if (whole != number) return whole < number ? -1 : 1;
        const double fraction = real - static_cast<double>(whole);
        return (fraction > 0) - (fraction < 0);
    }
};

/// What the pass has seen: the entry before, and the verdict so far.
struct EntrySequence {
    std::vector<OrderedValue> previous;
    std::vector<OrderedValue> current;
    Sequence verdict = Sequence::kInOrder;
    bool started = false;
};

/// Arguments: the number of columns of the key that must be unique (0 when the index need not be), the directions of
/// the columns that order the entries ('+' for ascending, '-' for descending), then those columns.
void AddToSequence(sqlite3_context* context, int count, sqlite3_value** values) {
    auto** sequence = static_cast<EntrySequence**>(sqlite3_aggregate_context(context, sizeof(EntrySequence*)));
    if (!sequence) return sqlite3_result_error_nomem(context);
    if (!*sequence) *sequence = new EntrySequence;
    EntrySequence& seen = **sequence;
    if (seen.verdict != Sequence::kInOrder) return;
    const auto uniqueColumns = static_cast<std::size_t>(sqlite3_value_int64(values[0]));
    const std::string_view directions(reinterpret_cast<const char*>(sqlite3_value_text(values[1])),
                                      static_cast<std::size_t>(sqlite3_value_bytes(values[1])));
    constexpr int kFirstColumn = 2;
    const auto columns = static_cast<std::size_t>(count - kFirstColumn);
    seen.current.resize(columns);
    for (std::size_t at = 0; at < columns; ++at) seen.current[at].Take(values[kFirstColumn + at]);
    if (seen.started) {
        std::size_t differing = 0;
        int order = 0;
        for (; differing < columns && order == 0; ++differing)
            order = seen.current[differing].Compare(seen.previous[differing]);
        if (order != 0 && directions.at(--differing) == '-') order = -order;
        bool keyHasNull = false;
        for (std::size_t at = 0; at < uniqueColumns; ++at)
            keyHasNull = keyHasNull || seen.current[at].kind == OrderedValue::kNull;
        if (uniqueColumns > 0 && (order == 0 || differing >= uniqueColumns) && !keyHasNull)
            seen.verdict = Sequence::kKeyRepeated;
        else if (order <= 0)
            seen.verdict = Sequence::kOutOfOrder;
    }
    seen.started = true;
    std::swap(seen.previous, seen.current);
}

void FinishSequence(sqlite3_context* context) {
    auto** sequence = static_cast<EntrySequence**>(sqlite3_aggregate_context(context, 0));
    const Sequence verdict = sequence && *sequence ? (*sequence)->verdict : Sequence::kInOrder;
    if (sequence) delete *sequence;
    sqlite3_result_int64(context, static_cast<std::int64_t>(verdict));
}

/// A column of an index entry, as SQL reads it, and how the index orders it.
struct IndexColumn {
    std::string name;
    bool descending = false;
    /// A column of the key, rather than one that leads to the row.
    bool key = false;
};

/// What an index holds of each row of its table: the columns that it orders by, then those that lead to the row.
struct IndexedColumns {
    std::string index;
    std::vector<IndexColumn> columns;
    /// No two entries may have the same key, unless a column of it is NULL.
    bool unique = false;
    /// The primary key of a table without row ids, which is the table itself: its entries are ordered by the key
    /// alone, and the other columns follow them.
    bool holdsTheRows = false;

    std::string Columns() const {
        std::string list;
        for (const IndexColumn& column : columns) list += (list.empty() ? "" : ", ") + column.name;
        return list;
    }

    /// The arguments of `kEntrySequence`.
    std::string SequenceArguments() const {
        std::size_t keyColumns = 0;
        std::string directions;
        std::string ordering;
        for (const IndexColumn& column : columns) {
            keyColumns += column.key;
            if (!column.key && holdsTheRows) continue;
            directions += column.descending ? '-' : '+';
            ordering += ", " + column.name;
        }
        return fmt::format("{}, '{}'{}", unique ? keyColumns : 0, directions, ordering);
    }
};

IndexedColumns ColumnsOf(Database& database, const std::string& table, const std::string& index) {
    constexpr int kRowId = -1;
    constexpr int kExpression = -2;
    IndexedColumns indexed{index, {}};
    Statement kind =
        database.Prepare("SELECT \"unique\", origin FROM pragma_index_list(?) WHERE name = CAST(? AS TEXT)");
    if (!kind.Bind(table).Bind(index).Step())
        throw DamagedDatabase(fmt::format("the index {} is not one of those of {}", index, table));
    indexed.unique = kind.Integer(0) != 0;
    indexed.holdsTheRows = kind.Bytes(1) == "pk";
    Statement columns = database.Prepare("SELECT cid, name, \"desc\", coll, key FROM pragma_index_xinfo(?)");
    for (columns.Bind(index); columns.Step();) {
        const std::int64_t column = columns.Integer(0);
        // The store makes no index on an expression or with a collation of its own, so one is a schema that it
        // never wrote; the order of the entries is checked as the binary collation orders them.
        if (column == kExpression) throw DamagedDatabase(fmt::format("the index {} is on an expression", index));
        if (columns.Bytes(3) != "BINARY")
            throw DamagedDatabase(fmt::format("the index {} has the collation {}", index, columns.Bytes(3)));
        // An index that leads to its rows by their ids is not the table itself.
        if (column == kRowId) indexed.holdsTheRows = false;
        indexed.columns.push_back({column == kRowId ? "_rowid_" : fmt::format("\"{}\"", columns.Bytes(1)),
                                   columns.Integer(2) != 0, columns.Integer(4) != 0});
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
    const int access = use == Use::kWriting ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
    int code = sqlite3_open_v2(file.c_str(), &connection_, access, nullptr);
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
    Check(sqlite3_create_function_v2(connection_, kEntrySequence, -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                                     nullptr, AddToSequence, FinishSequence, nullptr));
    std::map<std::string, std::vector<IndexedColumns>> indexesByTable;
    for (Statement indexes = Prepare("SELECT name, tbl_name FROM sqlite_schema WHERE type = 'index'"); indexes.Step();)
        indexesByTable[indexes.Bytes(1)].push_back(ColumnsOf(*this, indexes.Bytes(1), indexes.Bytes(0)));
    for (const auto& [table, indexes] : indexesByTable) {
        // One pass over the table gives the sums for all of its indexes.
        std::string sums;
        for (const IndexedColumns& index : indexes) sums += fmt::format(", {}({})", kEntrySum, index.Columns());
        const std::vector<std::int64_t> rows =
            RowOf(*this, fmt::format("SELECT count(*){} FROM \"{}\" NOT INDEXED", sums, table));
        for (std::size_t i = 0; i < indexes.size(); ++i) {
            const IndexedColumns& index = indexes[i];
            const std::vector<std::int64_t> entries = RowOf(
                *this, fmt::format("SELECT count(*), {}({}), {}({}) FROM \"{}\" INDEXED BY \"{}\"", kEntrySum,
                                   index.Columns(), kEntrySequence, index.SequenceArguments(), table, index.index));
            if (entries[0] != rows[0] || entries[1] != rows[i + 1])
                throw DamagedDatabase(
                    fmt::format("the index {} does not hold exactly the rows of {}", index.index, table));
            // A search passes over the half of the entries that the order says cannot hold its key.
            const auto sequence = static_cast<Sequence>(entries[2]);
            if (sequence == Sequence::kOutOfOrder)
                throw DamagedDatabase(fmt::format("the index {} is out of order", index.index));
            if (sequence == Sequence::kKeyRepeated)
                throw DamagedDatabase(fmt::format("the unique index {} holds a key twice", index.index));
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

void CheckAtOnce(std::span<const std::function<void()>> checks) {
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
