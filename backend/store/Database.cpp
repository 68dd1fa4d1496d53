#include "backend/store/Database.h"

#include <sqlite3.h>

#include <array>
#include <fstream>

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

std::string Statement::Bytes(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(prepared_, column));
    return bytes ? std::string(bytes, sqlite3_column_bytes(prepared_, column)) : std::string();
}

Database::Database(const std::filesystem::path& file) {
    CheckLog(file);
    int code = sqlite3_open(file.c_str(), &connection_);
    if (code == SQLITE_OK)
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
    Statement verdicts = Prepare("PRAGMA integrity_check");
    std::string problems;
    while (verdicts.Step()) problems += (problems.empty() ? "" : "; ") + verdicts.Bytes(0);
    if (problems != "ok") throw DamagedDatabase(problems);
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
