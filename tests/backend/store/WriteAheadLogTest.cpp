// What the store makes of its write-ahead log before SQLite reads it.

#include "backend/store/WriteAheadLog.h"

#include <gtest/gtest.h>

#include "backend/store/Database.h"
#include "engine/core/Files.h"

namespace {

using namespace Backend;

constexpr std::size_t kHeaderBytes = 32;
constexpr std::size_t kFrameHeaderBytes = 24;
constexpr std::size_t kPageSize = 4096;

TEST(WriteAheadLog, AHeaderDamagedBeforeTheOnlyWriteOfItsLogIsDamage) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "world.db";
    std::string log;
    {
        Database database(file);
        database.RunScript(
            "PRAGMA page_size = 4096; CREATE TABLE t (v INTEGER); INSERT INTO t VALUES (1); "
            "PRAGMA wal_checkpoint(TRUNCATE)");
        // One row changed in place: the log starts again and holds a single frame, which commits.
        database.RunScript("UPDATE t SET v = 2");
        log = Files::Read(file.string() + "-wal").value();
    }
    ASSERT_EQ(log.size(), kHeaderBytes + kFrameHeaderBytes + kPageSize);
    ASSERT_FALSE(FindLogDamage(log, kPageSize));

    // SQLite reads no frame of a log whose header fails its checksum, whichever of its bytes the damage hit.
    for (const std::size_t at : {17, 26, 30}) {
        std::string damaged = log;
        damaged.at(at) ^= 0x10;
        EXPECT_TRUE(FindLogDamage(damaged, kPageSize)) << "byte " << at << " of the header";
    }
}

}  // namespace
