/*
 * Checks that preferences reach the disk as they are set and outlast a damaged file, a failed
 * write and a killed process, and that asset names stay within their folders. Where a test asks
 * what the disk holds, it opens the file again through a new Preferences, since the one that wrote
 * could answer from memory.
 */
#include "engine/core/Preferences.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "support/ErrorWatch.h"

namespace fs = std::filesystem;

class PreferencesTest : public testing::Test {
protected:
    ErrorWatch errors;
    TemporaryFolder folder;
    // Built from the folder's path, so it has to be declared after the folder.
    fs::path file = folder.Path() / "preferences.json";
};

TEST_F(PreferencesTest, ValuesAreOnDiskAtOnceAndOnlyTheOwnerCanReadThem) {
    Preferences written(file);
    written.SetString("name", "한");
    written.SetInt("count", -3);

    const Preferences read(file);
    EXPECT_EQ(read.GetString("name"), "한");
    EXPECT_EQ(read.GetInt("count"), -3);
    // A value of another kind reads as the fallback: the name holds text, so 9 comes back.
    EXPECT_EQ(read.GetInt("name", 9), 9);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    Files::WriteAtomically(file, "{\"name\": ");
    EXPECT_FALSE(Preferences(file).HasKey("name"));
    EXPECT_EQ(Files::Read(file.string() + ".damaged"), "{\"name\": ");
}

TEST_F(PreferencesTest, AFailedWriteIsLoggedAndTheValueHolds) {
    Files::WriteAtomically(file, "");
    // The path runs through a plain file as if it were a folder, so the write cannot succeed.
    Preferences preferences(file / "under-a-file");
    preferences.SetInt("count", 1);
    EXPECT_EQ(preferences.GetInt("count"), 1);
    EXPECT_EQ(errors.Take().size(), 1u);
}

TEST_F(PreferencesTest, AKillDuringAWriteLosesNothingSavedBefore) {
    Preferences(file).SetString("kept", std::string(10'000, 'x'));
    for (int round = 1; round <= 10; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            Preferences preferences(file);
            // The child never leaves this loop, so it cannot run on into the test framework's
            // code; only the kill ends it.
            for (int count = 0;; ++count) preferences.SetInt("count", count);
        }
        // The wait grows from 4 to 40 milliseconds over the rounds, so that the kill falls at
        // different points of the writing.
        usleep(round * 4000);
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        ASSERT_EQ(Preferences(file).GetString("kept").size(), 10'000u);
    }
}

TEST(Assets, ANameCannotLeadOutOfTheAssetFolders) {
    EXPECT_TRUE(Assets::Find("layouts"));
    EXPECT_FALSE(Assets::Find("layouts/../../bin"));
    EXPECT_FALSE(Assets::Find("/etc"));
}
