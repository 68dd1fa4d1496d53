#include <gmock/gmock.h>

#include <chrono>
#include <functional>
#include <thread>

#include "app/notices/PopupCannotPlay.h"
#include "engine/core/Assets.h"
#include "engine/core/Files.h"
#include "engine/host/Application.h"
#include "framework/config/EnumNames.h"
#include "support/ApiPlayer.h"
#include "support/GameTest.h"
#include "support/NodeQuery.h"
#include "support/ScreenTest.h"
#include "support/TemporaryInstall.h"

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
    EXPECT_EQ(TextOf("PageIntro/TextTabToStart"), "") << "nothing is loading";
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

namespace {

/// What a drive script printed, and whether every line of it held.
struct DriveRun {
    bool held;
    std::string output;
};

/// Plays `script` with the drive program in a process of its own, with `environment` ("NAME=value ..." or empty)
/// before it, on the data folder `data` when one is given.
DriveRun Drive(const std::filesystem::path& program, const std::string& script, const std::string& environment = "",
               const std::filesystem::path& data = {}) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "script.drive";
    const std::filesystem::path output = folder.Path() / "output";
    Files::WriteAtomically(file, script);
    const std::string dataOption = data.empty() ? "" : fmt::format("--data-dir '{}'", data.string());
    const int status = std::system(fmt::format("{} '{}' {} '{}' > '{}' 2>&1", environment, program.string(), dataOption,
                                               file.string(), output.string())
                                       .c_str());
    return {status == 0, Files::Read(output).value_or("")};
}

/// Boots and waits for the panel, then checks what it says and that the button closes the game. An error that names
/// the damage is logged first.
std::string ExpectPanel(std::string_view error, std::string_view title, const std::filesystem::path& file) {
    return fmt::format(
        "expect-error {}\nlaunch\nwait-for PopupCannotPlay/BtnQuit\nwait 1\nexpect PopupCannotPlay/TextTitle {}\n"
        "expect PopupCannotPlay/TextFile {}\nexpect-fits PopupCannotPlay\ntap PopupCannotPlay/BtnQuit\n",
        error, title, file.string());
}

/// Of a file's bytes, what is left when it is cut in half.
void CutInHalf(const std::filesystem::path& file) {
    std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
}

// The rig that the hero and most monsters share, cut in half: the title page used to stay at "Loading…" and the
// battle to run with no hero and no monsters, with nothing said.
TEST(CannotPlayFileTest, AGameFileCutInHalfIsNamedToThePlayerAndLeftAsItIs) {
    TemporaryInstall install;
    const std::filesystem::path rig = install.OwnCopy("generated/skeletons/rigs/fighter.json");
    CutInHalf(rig);
    const std::string damaged = Files::Read(rig).value();

    const DriveRun run =
        Drive(install.Program("gorvane-drive"), ExpectPanel("cannot be read", "Game file damaged", rig));
    EXPECT_TRUE(run.held) << run.output;
    EXPECT_EQ(Files::Read(rig), damaged);
}

/// The system's fonts, with one face in a folder of the test's own. The system's list of fonts is made while the face
/// is sound, as when it was installed, so that it still names the face once the file is damaged.
class FontsWithOneOfOurOwn {
public:
    explicit FontsWithOneOfOurOwn(std::string_view face) {
        const std::string system = Listed(face, "");
        fontFile = folder_.Path() / "fonts" / std::filesystem::path(system).filename();
        std::filesystem::create_directories(fontFile.parent_path());
        std::filesystem::copy_file(system, fontFile);
        Files::WriteAtomically(folder_.Path() / "fonts.conf", fmt::format(kConfig, folder_.Path().string(), system));
        environment = fmt::format("FONTCONFIG_FILE='{}'", (folder_.Path() / "fonts.conf").string());
        if (std::system(fmt::format("{} fc-cache '{}'", environment, fontFile.parent_path().string()).c_str()) != 0 ||
            Listed(face, environment) != fontFile.string())
            Fail("The test's own copy of {} is not listed", face);
    }

    std::filesystem::path fontFile;
    /// For the programs that are to use these fonts.
    std::string environment;

private:
    /// The system's own fonts and caches, less the one file, and a folder and a cache of the test's own, written first.
    static constexpr const char* kConfig = R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <cachedir>{0}/cache</cachedir>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>{0}/fonts</dir>
  <selectfont><rejectfont><glob>{1}</glob></rejectfont></selectfont>
</fontconfig>
)";

    /// The file of the face that the fonts list first under that PostScript name.
    static std::string Listed(std::string_view face, const std::string& environment) {
        const TemporaryFolder folder;
        const auto output = folder.Path() / "listed";
        std::system(
            fmt::format("{} fc-list ':postscriptname={}' file > '{}'", environment, face, output.string()).c_str());
        const std::string line = Files::Read(output).value_or("");
        return line.substr(0, line.find(':'));
    }

    TemporaryFolder folder_;
};

// The game's display face cut in half, where the system's list of fonts still names it: the game used to log that
// the font was not installed, and drew its words in another face with nothing said.
TEST(CannotPlayFileTest, ADamagedFontIsNamedToThePlayerAndLeftAsItIs) {
    const FontsWithOneOfOurOwn fonts("Dosis-ExtraBold");
    CutInHalf(fonts.fontFile);
    const std::string damaged = Files::Read(fonts.fontFile).value();

    const DriveRun run = Drive(Assets::ProgramFolder() / "gorvane-drive",
                               ExpectPanel("is damaged", "Font damaged", fonts.fontFile), fonts.environment);
    EXPECT_TRUE(run.held) << run.output;
    EXPECT_EQ(Files::Read(fonts.fontFile), damaged);
}

/// A kind of damage to the game's files, and what the player is to be told of it.
struct Damage {
    const char* kind;
    /// Damages a file of the install, or of the fonts, and returns it.
    std::function<std::filesystem::path(TemporaryInstall&, FontsWithOneOfOurOwn&)> damage;
    const char* title;
};

std::filesystem::path CutOwnCopy(TemporaryInstall& install, const char* relative) {
    const std::filesystem::path file = install.OwnCopy(relative);
    CutInHalf(file);
    return file;
}

// Each used to be found only as the game came to need it: a table left a silent "Loading…", the title page's layout
// an empty window, a skeleton a panel without words, a picture only a line in the log, and a face that the title page
// does not draw with a panel after the player had signed in, saying that nothing had changed while the saved game and
// the preferences had. A returning player's game, on its own server as on the desktop, must tell in words before it
// writes anything.
TEST(CannotPlayFileTest, EveryKindOfDamagedFileIsToldInWordsBeforeAnythingIsWritten) {
    const Damage damages[] = {
        {"a damaged table",
         [](TemporaryInstall& install, FontsWithOneOfOurOwn&) {
             return CutOwnCopy(install, "generated/tables/BattleStage.json");
         },
         "Game file damaged"},
        {"a damaged layout",
         [](TemporaryInstall& install, FontsWithOneOfOurOwn&) {
             return CutOwnCopy(install, "assets/layouts/app/intro/PageIntro.xml");
         },
         "Game file damaged"},
        {"a damaged skeleton",
         [](TemporaryInstall& install, FontsWithOneOfOurOwn&) {
             return CutOwnCopy(install, "generated/skeletons/rigs/fighter.json");
         },
         "Game file damaged"},
        {"a damaged picture",
         [](TemporaryInstall& install, FontsWithOneOfOurOwn&) {
             return CutOwnCopy(install, "generated/art/ui/bar_gold.svg");
         },
         "Game file damaged"},
        {"a font cut in half",
         [](TemporaryInstall&, FontsWithOneOfOurOwn& fonts) {
             CutInHalf(fonts.fontFile);
             return fonts.fontFile;
         },
         "Font damaged"},
    };
    // Made once: the font is damaged last.
    FontsWithOneOfOurOwn fonts("NotoSansThai-Bold");
    const TemporaryFolder returning;
    const DriveRun played =
        Drive(Assets::ProgramFolder() / "gorvane-drive", "sign-in\n", fonts.environment, returning.Path());
    ASSERT_TRUE(played.held) << played.output;
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.kind);
        TemporaryInstall install;
        const TemporaryFolder data;
        std::filesystem::copy(returning.Path(), data.Path(), std::filesystem::copy_options::recursive);
        const std::filesystem::path file = damage.damage(install, fonts);
        const std::string damaged = Files::Read(file).value();
        const auto before = FilesUnder(data.Path());
        ASSERT_TRUE(before.contains(data.Path() / "preferences.json"));
        ASSERT_TRUE(before.contains(data.Path() / "server" / "world.db"));

        const DriveRun run =
            Drive(install.Program("gorvane-drive"),
                  fmt::format(
                      "expect-error damaged\nlaunch-on-own-server\nwait 1\nexpect PopupCannotPlay/TextTitle {}\n"
                      "expect-contains PopupCannotPlay/TextWhat nothing has been changed\n"
                      "expect-contains PopupCannotPlay/TextFix Close the game\n"
                      "expect PopupCannotPlay/BtnQuit Close the game\n"
                      "expect PopupCannotPlay/TextFile {}\nexpect-fits PopupCannotPlay\ntap PopupCannotPlay/BtnQuit\n",
                      damage.title, file.string()),
                  fonts.environment, data.Path());
        EXPECT_TRUE(run.held) << run.output;
        EXPECT_EQ(FilesUnder(data.Path()), before);
        EXPECT_EQ(Files::Read(file), damaged);
    }
}

}  // namespace

namespace {

using Trouble = PopupCannotPlay::Trouble;

// Each trouble's words, in every language, with a file named as deep as a player's data folder puts it.
TEST_F(ScreenTest, EveryTroubleFitsItsPanelInEveryLanguage) {
    const std::string file = "/home/a-player-with-a-long-name/.local/share/gorvane/server/world.db-wal";
    for (const Config::Language language : {Config::Language::en, Config::Language::ko, Config::Language::ja,
                                            Config::Language::zh_cht, Config::Language::zh_chs, Config::Language::th,
                                            Config::Language::es, Config::Language::fr, Config::Language::de}) {
        Zun::LocalizeExtention::SetLanguage(language);
        for (const Trouble trouble : {Trouble::DamagedLog, Trouble::DamagedStore, Trouble::SaveInUse, Trouble::NoServer,
                                      Trouble::DamagedGameFile, Trouble::DamagedFont}) {
            PopupCannotPlay::Open(trouble, file);
            Wait(1);
            SCOPED_TRACE(fmt::format("{} {}", Config::ToString(language), static_cast<int>(trouble)));
            EXPECT_THAT(NodeQuery::MisfitLabels(Find("PopupCannotPlay")), testing::IsEmpty());
            for (const char* words : {"TextTitle", "TextWhat", "TextFix"})
                EXPECT_NE(TextOf(fmt::format("PopupCannotPlay/{}", words)), "") << words;
            EXPECT_EQ(TextOf("PopupCannotPlay/TextFile"), file);
        }
    }
}

}  // namespace
