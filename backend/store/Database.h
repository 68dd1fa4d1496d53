#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace Backend {

/// What SQLite reports when a file holds something that it never wrote.
class DamagedDatabase : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A write-ahead log that SQLite would read only in part, dropping changes that were committed.
class DamagedLog : public DamagedDatabase {
public:
    using DamagedDatabase::DamagedDatabase;
};

/// One use of a prepared statement. Every operation fails when SQLite reports an error.
class Statement {
public:
    explicit Statement(sqlite3_stmt* prepared) : prepared_(prepared) {}
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    /// Binds the next parameter. Strings are bound as blobs, so they may hold any bytes.
    Statement& Bind(std::int64_t number);
    Statement& Bind(std::string_view bytes);

    /// Runs the statement up to its next row and returns whether there is one.
    bool Step();
    int Columns() const;
    std::int64_t Integer(int column) const;
    std::string Bytes(int column) const;
    /// The same bytes in place, until the next step.
    std::string_view View(int column) const;

private:
    sqlite3_stmt* prepared_;
    int bound_ = 0;
};

/// An SQLite file in write-ahead mode: what was committed survives the death of the process.
/// Every operation throws `DamagedDatabase` when it finds the file damaged; opening throws `DamagedLog` when its log
/// is damaged, before SQLite reads the log and drops what follows the damage.
class Database {
public:
    /// A reader only reads, beside the one connection that writes, which is opened first.
    enum class Use { kWriting, kReading };

    explicit Database(const std::filesystem::path& file, Use use = Use::kWriting);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void RunScript(const char* sql);
    /// Checks the structure of the whole file, that every index holds the rows of its table, in its order and with no
    /// key of a unique index twice, which takes a moment for each megabyte. An index that disagrees would hide an
    /// account from the lookups that go through it, or let a key that must be unique be stored twice.
    void CheckStructure();
    /// Each text is compiled once and kept.
    Statement Prepare(std::string_view sql);

private:
    /// Every page, its cells and the free list, and each row's NOT NULL and CHECK constraints.
    void CheckPages();
    /// Each index against its table, by a sum over the entries of each, and the order of its entries: one pass over
    /// each, in the order stored.
    void CheckIndexes();

    std::filesystem::path file_;
    sqlite3* connection_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> prepared_;
};

/// While it lives, the database reads its file through a map of it, which spares a copy of each page read: for the
/// passes over every page that the checks at start make. A page that the disk cannot read raises SIGBUS there.
class MappedReads {
public:
    explicit MappedReads(Database& database);
    ~MappedReads();
    MappedReads(const MappedReads&) = delete;
    MappedReads& operator=(const MappedReads&) = delete;

private:
    Database& database_;
};

/// Runs `read` on a connection of its own to `file`, which reads through a map of it.
void ReadOnItsOwn(const std::filesystem::path& file, const std::function<void(Database&)>& read);

/// Runs each check on a thread of its own, all at once, and then throws what the first of them to fail threw, in the
/// order given. A check that uses a connection has it to itself until they are all done.
void CheckAtOnce(std::span<const std::function<void()>> checks);
inline void CheckAtOnce(std::initializer_list<std::function<void()>> checks) {
    CheckAtOnce(std::span(checks.begin(), checks.size()));
}

/// Undoes everything done during its life unless it was committed. Transactions may nest.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    void Commit();

private:
    Database& database_;
    bool committed_ = false;
};

}  // namespace Backend
