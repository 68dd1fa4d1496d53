#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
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
    std::int64_t Integer(int column) const;
    std::string Bytes(int column) const;

private:
    sqlite3_stmt* prepared_;
    int bound_ = 0;
};

/// An SQLite file in write-ahead mode: what was committed survives the death of the process.
/// Every operation throws `DamagedDatabase` when it finds the file damaged; opening throws `DamagedLog` when its log
/// is damaged, before SQLite reads the log and drops what follows the damage.
class Database {
public:
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    void RunScript(const char* sql);
    /// Checks the structure of the whole file and that every index holds exactly the rows of its table, which takes a
    /// moment for each megabyte. An index that disagrees would hide an account from the lookups that go through it.
    void CheckStructure();
    /// Each text is compiled once and kept.
    Statement Prepare(std::string_view sql);

private:
    sqlite3* connection_ = nullptr;
    std::map<std::string, sqlite3_stmt*, std::less<>> prepared_;
};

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
