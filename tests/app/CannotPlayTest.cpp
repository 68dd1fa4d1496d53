#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/core/Files.h"
#include "engine/host/Application.h"
#include "support/ApiPlayer.h"
#include "support/GameTest.h"
#include "support/NodeQuery.h"

using testing::HasSubstr;

namespace {

/// Every file under `folder`, with its bytes.
std::map<std::filesystem::path, std::string> FilesUnder(const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path()] = Files::Read(entry.path()).value_or("");
    return files;
}

class CannotPlayTest : public GameTest {
protected:
    /// The game's own server starts in real time, whatever the virtual clock does.
    void WaitForThePanel() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (!IsVisible("PopupCannotPlay/BtnQuit")) {
            if (std::chrono::steady_clock::now() > deadline) Fail("The player was never told");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Step();
        }
        Wait(1);  // The popup eases in.
    }

    /// A player's own server folder, as a kill during play leaves it: with a log of changes not yet in the store.
    std::filesystem::path PlayedFolder() {
        const std::filesystem::path folder = DataPath() / "server";
        ServerProcess server({.dataFolder = folder, .test = false});
        ApiPlayer(server.Port(), "Ada").SignUp();
        server.Kill();
        return folder;
    }
};

// The game started from the desktop used to close at once, with the server's reason on standard error only.
TEST_F(CannotPlayTest, AServerThatRefusesItsSaveIsExplainedInTheWindowAndNothingIsChanged) {
    const std::filesystem::path folder = PlayedFolder();
    const std::filesystem::path log = folder / "world.db-wal";
    std::string bytes = Files::Read(log).value();
    bytes.at(17) ^= 0x10;  // in the log's header
    Files::WriteAtomically(log, bytes);
    const auto before = FilesUnder(DataPath());

    LaunchOnItsOwnServer();
    WaitForThePanel();
    EXPECT_EQ(TextOf("PopupCannotPlay/TextTitle"), "Saved game damaged");
    EXPECT_THAT(TextOf("PopupCannotPlay/TextWhat"), HasSubstr("has changed nothing"));
    EXPECT_THAT(TextOf("PopupCannotPlay/TextFix"), HasSubstr("put back a copy of this file and world.db"));
    EXPECT_EQ(TextOf("PopupCannotPlay/TextFile"), log.string());
    EXPECT_THAT(NodeQuery::MisfitLabels(Find("PopupCannotPlay")), testing::IsEmpty());

    Tap("PopupCannotPlay/BtnQuit");
    EXPECT_TRUE(Application::Current().QuitRequested());
    Quit();
    EXPECT_EQ(FilesUnder(DataPath()), before);
}

TEST_F(CannotPlayTest, ASaveThatAnotherCopyOfTheGamePlaysOnIsExplained) {
    const std::filesystem::path folder = PlayedFolder();
    ServerProcess other({.dataFolder = folder, .test = false});
    LaunchOnItsOwnServer();
    WaitForThePanel();
    EXPECT_EQ(TextOf("PopupCannotPlay/TextTitle"), "Already running");
    EXPECT_EQ(TextOf("PopupCannotPlay/TextFile"), folder.string());
}

}  // namespace
