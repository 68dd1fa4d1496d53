/*
 * Runs DownloadManager against a loopback server with scripted replies, and checks the rows in
 * memory, the cached files and the reported outcome. Each test begins with shipped rows of speed 1
 * and version 1. Start only begins a run, while Download also serves it until it reports. The
 * cache folder and the server last for the whole test, so later runs meet what earlier ones left.
 */
#include "tables/download/DownloadManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Files.h"
#include "framework/config/Config.h"
#include "support/LoopbackServer.h"
#include "support/SceneTest.h"
#include "tables/download/TableFileCache.h"
#include "tables/rows/Define.h"
#include "tables/rows/HeroTables.h"

namespace {

using namespace std::string_literals;
using Reply = LoopbackServer::Reply;
using testing::ElementsAre;
using Zun::Define;

constexpr int kShippedVersion = 1;
constexpr int kListedVersion = 5;
constexpr char kSpeedTwo[] = R"([{"idx":"speed","value":2}])";

class TableDownloadTest : public SceneTest {
protected:
    TableDownloadTest() { StartWithShippedRows(); }
    ~TableDownloadTest() override { Zun::Tables::Release(); }

    // Puts new tables in place but leaves the cache folder alone, as a restart of the game would.
    // A speed other than 1 after the next run must then come from the cache or a download.
    void StartWithShippedRows() {
        auto& defines = Zun::Tables::CreateEmpty().GetTable<Define>();
        defines.Set(Config::TABLE_VERSION, kShippedVersion);
        defines.Set("speed", 1);
    }

    // Scripts the reply as a side effect, so the server is ready by the time the returned entry is
    // passed to a run.
    Value Listed(const std::string& name, Reply reply) {
        server.Script("/" + name, {std::move(reply)});
        return {{"Name", name}, {"URL", server.Url() + "/" + name}};
    }

    void Start(std::initializer_list<Value> entries) {
        // Only the outcomes are cleared; `progress` grows over all runs of a test.
        outcomes.clear();
        // A run with entries is expected to leave this version in Define if it succeeds, and the
        // shipped one if it fails. A run without entries raises nothing.
        if (entries.size() > 0) Zun::GetTable<Define>().RaiseTableVersion(kListedVersion);
        DownloadManager::Instance().TableLoad(
            {{"TableList", Value::List(entries)}}, [this](bool succeeded) { outcomes.push_back(succeeded); },
            [this](int64_t processed, int64_t total) { progress.emplace_back(processed, total); });
    }

    bool Download(std::initializer_list<Value> entries) {
        Start(entries);
        server.RunUntil([this] { return !outcomes.empty(); }, 1);
        // Exactly one report is expected: a second one, or a late one from a replaced run, would
        // show here.
        EXPECT_EQ(outcomes.size(), 1u);
        // A run that fails may say why.
        if (!outcomes.front()) TakeErrors();
        return outcomes.front();
    }

    std::filesystem::path CacheFile(const std::string& name) const { return data.Path() / name; }

    // Stands before `data`, which is built from its path and, as members are destroyed in reverse
    // order, is gone before the folder is.
    TemporaryFolder folder;
    DataFolder data{folder.Path() / "data"};
    LoopbackServer server;
    std::vector<bool> outcomes;
    std::vector<std::pair<int64_t, int64_t>> progress;
};

TEST_F(TableDownloadTest, FilesAreCachedAndLaidOverTheShippedRowsAtEveryStart) {
    // The name ends in the byte 0xFF, which is never valid in UTF-8; it is expected to load as
    // U+FFFD further down.
    const std::string units = R"([{"idx":7,"name":"bad byte )"s + "\xFF\"}]";
    // The bare 3 is not an entry, yet the run must succeed. The downloaded version 99 must give
    // way to the listed 5.
    ASSERT_TRUE(Download({Listed("Define", {R"([{"idx":"speed","value":2},{"idx":"table_version","value":99}])"}), 3,
                          Listed("Filtering", {R"([{"text":"darn"}])"}), Listed("Character", {units})}));
    EXPECT_EQ(Define::Int("speed"), 2);
    EXPECT_EQ(Define::Int(Config::TABLE_VERSION), kListedVersion);
    EXPECT_TRUE(SaveLoadHelper::FileExists("Filtering"));
    EXPECT_EQ(progress.front(), (std::pair<int64_t, int64_t>{0, 0}));
    // The total is the size of the last file alone, not the sum over the run.
    EXPECT_EQ(progress.back(), (std::pair<int64_t, int64_t>{units.size(), units.size()}));

    StartWithShippedRows();
    // Lists nothing, so speed 2 and unit 7 can come only from the cache; the request count below
    // stays at the 3 of the first run.
    ASSERT_TRUE(Download({}));
    EXPECT_EQ(Define::Int("speed"), 2);
    EXPECT_EQ(Zun::GetTable<Zun::Character>().GetData(7).name, "bad byte \uFFFD");
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(TableDownloadTest, AFailedFileEndsTheRunAndSparesTheCacheAndTheVersion) {
    SaveLoadHelper::DataSave(kSpeedTwo, "Define");
    // Each reply fails in its own way: by its status, by its delivery, or by a body that is not a
    // JSON list.
    const Reply failures[] = {
        {.body = "[]", .status = 404},
        {.body = R"([{"idx":"speed","value":3}])", .delivery = Reply::Delivery::Truncated},
        {.delivery = Reply::Delivery::Never},
        {R"([{"idx":"speed","val)"},
        {"<html>Sign in to this network</html>"},
        {"{}"},
        {" "},
    };
    for (const Reply& failure : failures) {
        SCOPED_TRACE(failure.body);
        EXPECT_FALSE(Download({Listed("Define", failure), Listed("Character", {"[]"})}));
        EXPECT_EQ(SaveLoadHelper::DataLoad("Define"), kSpeedTwo);
        // Listed after the failing file, this one must not reach the cache although its own reply
        // is good.
        EXPECT_FALSE(SaveLoadHelper::FileExists("Character"));
        EXPECT_EQ(Define::Int(Config::TABLE_VERSION), kShippedVersion);
    }
    // A good reply still succeeds after all the failures, so a failed run blocks nothing that
    // follows.
    EXPECT_TRUE(Download({Listed("Define", {R"([{"idx":"speed","value":4}])"})}));
    EXPECT_EQ(Define::Int("speed"), 4);
}

TEST_F(TableDownloadTest, UnsafeEntriesAreRefused) {
    // The address is a good one, so a refusal below can only be due to the name.
    const std::string url = Listed("Define", {kSpeedTwo})["URL"].AsString();
    for (const char* name : {"../escaped", "/tmp/escaped", "preferences.json", ""}) {
        EXPECT_FALSE(Download({Value{{"Name", name}, {"URL", url}}})) << name;
    }
    Files::WriteAtomically(folder.Path() / "local", kSpeedTwo);
    EXPECT_FALSE(Download({Value{{"Name", "Define"}, {"URL", "file://" + (folder.Path() / "local").string()}}}));
    EXPECT_FALSE(Download({Value{{"Name", "Define"}}}));
    // Refusal must come before any request is sent, not after the reply.
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
}

TEST_F(TableDownloadTest, AFileThatCannotBeSavedIsAFailure) {
    // A folder that is not empty stands where the file belongs, so the file cannot be put in its
    // place.
    std::filesystem::create_directories(CacheFile("Define") / "in the way");
    EXPECT_FALSE(Download({Listed("Define", {kSpeedTwo})}));
    EXPECT_EQ(Define::Int(Config::TABLE_VERSION), kShippedVersion);
}

TEST_F(TableDownloadTest, ABadRowFailsOneRunAndNotTheNext) {
    // The first row is sound and sets the version to 99 before the second, which lacks its value,
    // fails; the version must still end up as 1.
    EXPECT_FALSE(Download({Listed("Define", {R"([{"idx":"table_version","value":99},{"idx":"speed"}])"})}));
    EXPECT_EQ(Define::Int(Config::TABLE_VERSION), kShippedVersion);
    // Succeeds with the shipped speed, which shows that the bad rows are not met again in the
    // cache.
    EXPECT_TRUE(Download({}));
    EXPECT_EQ(Define::Int("speed"), 1);
}

TEST_F(TableDownloadTest, CorruptCacheFilesAreDiscarded) {
    // The record around this text is whole, but the text is broken JSON.
    SaveLoadHelper::DataSave("[{", "Character");
    SaveLoadHelper::DataSave(kSpeedTwo, "Define");
    const std::string whole = *Files::Read(CacheFile("Define"));
    // The 22 bytes that precede the length of the text, as the test of the record below spells
    // out.
    const std::string header = whole.substr(0, 22);
    // In turn: nothing at all, text without a record, a header alone, a missing last byte, a byte
    // too many, a length far beyond the data, and a length whose bytes never end.
    for (const std::string& corrupt :
         {""s, std::string(kSpeedTwo), header, whole.substr(0, whole.size() - 1), whole + "\x0B",
          header + "\xFF\xFF\xFF\xFF\x7F[]\x0B", header + std::string(12, '\x80')}) {
        Files::WriteAtomically(CacheFile("Define"), corrupt);
        // Damage in the cache costs only the cached rows: the run succeeds, the files go and the
        // shipped speed stands.
        EXPECT_TRUE(Download({}));
        EXPECT_EQ(Define::Int("speed"), 1);
        EXPECT_TRUE(std::filesystem::is_empty(data.Path()));
    }
}

TEST_F(TableDownloadTest, TheCacheHoldsOneStringRecord) {
    const std::string text(300, 'x');
    SaveLoadHelper::DataSave(text, "Soul");
    // The length takes seven bits a byte, lowest first: 300 is 44 + 2 * 128, so 0xAC (44 with the
    // high bit set), then 0x02. The `s` suffix keeps the zero bytes, at the first of which a plain
    // literal would end.
    EXPECT_EQ(Files::Read(CacheFile("Soul")),
              "\0\x01\0\0\0\xFF\xFF\xFF\xFF\x01\0\0\0\0\0\0\0\x06\x01\0\0\0\xAC\x02"s + text + "\x0B");
    EXPECT_EQ(SaveLoadHelper::DataLoad("Soul"), text);
}

TEST_F(TableDownloadTest, ARunCanBeReplacedOrCancelled) {
    // Nothing serves this run before the next one starts, so it is still open when it is replaced.
    Start({Listed("Character", {R"([{"idx":7}])"})});
    EXPECT_TRUE(Download({Listed("Define", {kSpeedTwo})}));
    EXPECT_FALSE(SaveLoadHelper::FileExists("Character"));

    Start({Listed("Character", {"[]"})});
    DownloadManager::Instance().Cancel();
    // No server loop runs in between, so Cancel itself must report the failure before it returns.
    EXPECT_THAT(outcomes, ElementsAre(false));
}

}  // namespace
