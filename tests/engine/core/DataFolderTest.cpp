#include "engine/core/DataFolder.h"

#include <gtest/gtest.h>

#include "engine/core/Files.h"

namespace fs = std::filesystem;

TEST(DataFolderTest, TheDraftsThatAStoppedWriteLeftAreRemovedOnlyWhenAsked) {
    const TemporaryFolder folder;
    const struct {
        const char* file;
        bool stale;
        bool kept;
    } files[] = {
        {".0123456789abcdef.tmp", true, false},
        {"tables/.fedcba9876543210.tmp", true, false},
        // A draft that was written to just now may belong to a write that is still going on.
        {".0123456789abcdee.tmp", false, true},
        // Files of other names are not ours to remove.
        {".notadraft.tmp", true, true},
        {"0123456789abcdef.tmp", true, true},
        {".0123456789abcdef.tmp.keep", true, true},
    };
    for (const auto& [file, stale, kept] : files) {
        Files::WriteAtomically(folder.Path() / file, "draft");
        if (stale) fs::last_write_time(folder.Path() / file, fs::file_time_type::clock::now() - std::chrono::hours(1));
    }

    const DataFolder opened(folder.Path());
    for (const auto& [file, stale, kept] : files)
        EXPECT_TRUE(fs::exists(folder.Path() / file)) << file << " on opening";
    opened.RemoveStaleDrafts();
    for (const auto& [file, stale, kept] : files) EXPECT_EQ(fs::exists(folder.Path() / file), kept) << file;
}
