#include <gmock/gmock.h>

#include <algorithm>
#include <ostream>

#include "engine/host/Window.h"
#include "server/requests/EquipmentRequests.h"
#include "support/GameTest.h"

namespace {

/// A player's window: SDL's renderer, its size, and how long a frame of the title page takes there on a quiet machine.
struct PlayersWindow {
    const char* name;
    const char* renderer;
    WindowSize size;
    double frameSeconds;

    friend void PrintTo(const PlayersWindow& window, std::ostream* out) { *out << window.name; }
};

/// The title page stands some seconds from its first frame while it downloads the tables, signs the player in and
/// loads the account, about four in a real window on a quiet machine, and a player who taps at once goes on then;
/// here its requests take no time, so it is held that long, and no longer.
constexpr double kTitleSeconds = 4;
/// The veteran's start opens the day's popups over the battle, which a player reads a while before closing them.
constexpr double kPopupsSeconds = 5;
/// Long enough for a second of quiet frames, and more, in the battle.
constexpr double kBattleSeconds = 5;
constexpr int kLinkHeroes[] = {41201, 42101, 43201, 52201};
constexpr char kMakingAPage[] = "Making an atlas page";

/// Whether the line says that a page was made.
bool MakesAPage(const std::string& line) {
    return line.find(kMakingAPage) != std::string::npos;
}

/// A veteran: level 200 in chapter 6, with four link heroes.
class TitleMakesAtlasPagesTest : public GameTest, public testing::WithParamInterface<PlayersWindow> {
protected:
    // Each frame is drawn once, as the game draws it: what is counted is the pages made, not how they are drawn from.
    TitleMakesAtlasPagesTest() { CheckKeptDrawing(false); }
    ~TitleMakesAtlasPagesTest() override { CheckKeptDrawing(true); }

    void MakeVeteran() {
        SetProgress({{"level", 200}, {"chapter", 6}, {"stage", 1}, {"tier", 5}, {"stats", 300}, {"skills", 10}});
        SignIn();
        for (int slot = 0; slot < static_cast<int>(std::size(kLinkHeroes)); ++slot) {
            Grant(Config::TYPE_ITEM::CARD, kLinkHeroes[slot], 1);
            ::Server<EquipmentRequests>().SendSetLinkHero(Config::LINK_MOUNT::MOUNT, Config::LINK_SLOT{slot},
                                                          kLinkHeroes[slot]);
        }
        WaitForRequests();
    }

    /// Runs frames of the window's length for that long.
    void Play(double seconds) {
        for (double played = 0; played < seconds; played += GetParam().frameSeconds) Step(GetParam().frameSeconds);
    }

    /// Starts the game and runs its title page in frames of the window's length for as long as a player's stands, and
    /// on until it offers its way in if it has not yet.
    void StandTitle() {
        Launch();
        Play(kTitleSeconds);
        for (double waited = 0; !TitleAwaitsPlayer(); waited += GetParam().frameSeconds) {
            ASSERT_LT(waited, kUsualPatience) << "the title page never offered its way in";
            Step(GetParam().frameSeconds);
        }
    }
};

// Making a page holds a frame up, on a software driver for longer than a frame, so the title page makes every page
// that the battle after it needs, whatever the window's renderer and size.
TEST_P(TitleMakesAtlasPagesTest, NoPageIsMadeFromTheTopBarOn) {
    MakeVeteran();
    Quit();
    // A fresh window for the next start, as a player's game opens, drawing and showing every frame as the game does:
    // one that stayed open would hand the start the atlas pages that the last one made.
    UseRenderer(GetParam().renderer);
    SetWindowSize(GetParam().size);
    PresentFrames();
    const size_t startsAt = Errors().Lines().size();
    StandTitle();
    SignIn({.popups = true});
    Play(kPopupsSeconds);
    CloseOpeningPopups();
    Play(kBattleSeconds);

    const std::vector<std::string> lines = Errors().Lines();
    const auto from = lines.begin() + static_cast<std::ptrdiff_t>(startsAt);
    ASSERT_GT(std::count_if(from, lines.end(), MakesAPage), 0) << "the start made no page, so this run shows nothing";
    const auto topBar = std::find_if(
        from, lines.end(), [](const std::string& line) { return line.find("Opening HUDTop") != std::string::npos; });
    ASSERT_NE(topBar, lines.end()) << "the top bar never opened";
    EXPECT_THAT(std::vector<std::string>(topBar, lines.end()),
                testing::Not(testing::Contains(testing::HasSubstr(kMakingAPage))));
}

INSTANTIATE_TEST_SUITE_P(Windows, TitleMakesAtlasPagesTest,
                         testing::Values(PlayersWindow{"Gl540", "opengles2", {540, 960}, 1.0 / 50},
                                         PlayersWindow{"Gl1080", "opengles2", {1080, 1920}, 1.0 / 24},
                                         PlayersWindow{"Software540", "software", {540, 960}, 1.0 / 19},
                                         PlayersWindow{"Software1080", "software", {1080, 1920}, 1.0 / 7}),
                         [](const auto& window) { return window.param.name; });

}  // namespace
