// The table files that the server hands out, and the copies of them that the game keeps between runs.

#include "engine/core/Assets.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Value.h"
#include "fuzz/Fuzz.h"
#include "fuzz/Seeds.h"
#include "tables/Tables.h"
#include "tables/download/TableFileCache.h"

namespace {

// Feeds arbitrary bytes to the game's tables along two routes: straight in as JSON rows, and
// through a cache file that is written, loaded and saved again. Both routes end in Overlay, with a
// table picked by a number taken from the input itself. The tables and the data folder live from
// SetUp to TearDown, and the seed functions need them as much as the runs do.
constexpr std::string_view kCacheName = "Fuzzed_Table";
constexpr std::size_t kRowsPerSeed = 4;

struct Folder {
    TemporaryFolder temporary;
    // Declared after the folder whose path it uses, so it is built after that folder and destroyed
    // before it.
    DataFolder data{temporary.Path()};
};

std::unique_ptr<Folder>& OpenFolder() {
    static std::unique_ptr<Folder> folder;
    return folder;
}

void SetUp() {
    Zun::Tables::Create();
    OpenFolder() = std::make_unique<Folder>();
}

void TearDown() {
    OpenFolder().reset();
    Zun::Tables::Release();
}

const std::vector<Zun::Tables::Entry>& Entries() {
    return Zun::Tables::Instance().Entries();
}

/// Lays rows over a table as a download does: they fail, row by row, or are taken.
void Overlay(std::size_t entry, std::string_view json) {
    // Text that does not decode, or decodes to something other than an array, ends here without
    // touching a table.
    const std::optional<Value> rows = Decoded([&] { return Value::FromJson(json); });
    if (!rows || !rows->IsArray()) return;
    Decoded([&] {
        // The remainder turns any number into a valid index: with 10 tables, 13 picks the one at
        // 3.
        Entries()[entry % Entries().size()].table->Overlay(*rows);
        return true;
    });
}

/// The first byte picks the table.
void FuzzTableFile(std::string_view bytes) {
    if (bytes.empty()) return;
    // Without the cast, a byte from 0x80 up could be negative and turn into a huge index.
    Overlay(static_cast<unsigned char>(bytes.front()), bytes.substr(1));
}

void FuzzTableCache(std::string_view record) {
    // Written past DataSave, so that DataLoad meets bytes that DataSave might never produce.
    Files::WriteAtomically(DataFolder::Current().Path() / kCacheName, record);
    const std::optional<std::string> text = SaveLoadHelper::DataLoad(kCacheName);
    if (!text || text->empty()) return;
    if (!SaveLoadHelper::DataSave(*text, kCacheName)) return;
    // Both sides are optional, so a second load that gives nothing counts as a difference too.
    if (SaveLoadHelper::DataLoad(kCacheName) != text) FuzzFail("A cached table reads differently once saved again");
    // All of the record belongs to the cache file, so its length picks the table instead of a
    // first byte.
    Overlay(record.size(), *text);
}

std::vector<std::string> TableFileSeeds() {
    std::vector<std::string> seeds;
    for (std::size_t entry = 0; entry < Entries().size(); ++entry) {
        const std::string name(Entries()[entry].name);
        // Tables without a shipped file give no seed. The leading byte is the index that
        // FuzzTableFile takes off again.
        if (Assets::Find(fmt::format("tables/{}.json", name)))
            seeds.push_back(char(entry) + Seeds::TableRows(name, kRowsPerSeed).ToJson());
    }
    return seeds;
}

std::vector<std::string> TableCacheSeeds() {
    std::vector<std::string> seeds;
    for (const std::string& file : TableFileSeeds()) {
        // Drops the table byte, then lets DataSave encode the rows; the raw file read back is the
        // seed.
        SaveLoadHelper::DataSave(std::string_view(file).substr(1), kCacheName);
        seeds.push_back(*Files::Read(DataFolder::Current().Path() / kCacheName));
    }
    return seeds;
}

}  // namespace

FUZZ_TARGET(table_file, {.run = FuzzTableFile,
                         .seeds = TableFileSeeds,
                         .words = {"{\"Index\":", "\"Value\":", "[", "],", "null", "1e40", "-2147483649", "\"\""},
                         .setUp = SetUp,
                         .tearDown = TearDown});
FUZZ_TARGET(table_cache, {.run = FuzzTableCache,
                          .seeds = TableCacheSeeds,
                          .words = {"\x80", "\xff\xff\xff\xff\x0f", "\x0b", "\x06\x01\0\0\0"},
                          .setUp = SetUp,
                          .tearDown = TearDown});
