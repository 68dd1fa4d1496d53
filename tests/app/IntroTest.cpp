#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "app/intro/PageIntro.h"
#include "battle/controller/InGameController.h"
#include "engine/core/FrameCosts.h"
#include "engine/host/Application.h"
#include "engine/host/LeakExemption.h"
#include "engine/host/Window.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Renderer.h"
#include "engine/scene/FrameAllowance.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layouts.h"
#include "framework/GameRoot.h"
#include "framework/screens/UISystem.h"
#include "player/UserDataSystem.h"
#include "screens/main/hud/HUDMain.h"
#include "screens/main/hud/HUDTop.h"
#include "screens/main/pages/HUDBottom.h"
#include "support/GameTest.h"
#include "tables/rows/Define.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class IntroTest : public GameTest {
protected:
    std::vector<std::string> RequestsSince(size_t start) const {
        return {Requests().begin() + start, Requests().end()};
    }

    void WaitForTapToStart() {
        WaitUntil([this] { return TextOf("TextTabToStart") == "TAP TO START"; }, "TAP TO START");
    }
    void ExpectOfferToRetry() {
        WaitForTapToStart();
        EXPECT_EQ(TextOf("TextDownloadData"), "Loading failed. Tap to try again.");
    }
};

TEST_F(IntroTest, ASecondStartLoadsTheSameAccountInOrder) {
    SignIn();
    const int account = LoginManager::Instance().UserIDX;
    Restart();
    EXPECT_EQ(TextOf("TextTabToStart"), "TAP TO START");
    const size_t start = Requests().size();
    SignIn();

    std::vector<std::string> chain;
    const auto add = [&](int times, const char* endpoint) { chain.insert(chain.end(), times, endpoint); };
    for (const char* endpoint : {"GetUserAccountData", "GetUserAbilityData", "GetUserHeroData", "GetUserItemList",
                                 "GetUserEquipmentData", "GetUserHeroLinkData", "GetAdvancementOptionList"})
        add(1, endpoint);
    add(4, "GetUserQuestList");
    for (const char* endpoint : {"GetUserSummonDataList", "GetUserEventList", "GetUserShopDataList",
                                 "GetLevelUPPackageList", "GetUserShopDataList", "GetUserBuffList"})
        add(1, endpoint);
    add(5, "GetUserDugeontList");
    add(5, "GetRankingDataList");
    for (const char* endpoint : {"GetArenaInfo", "GetUserSoulData", "GetArousalPassiveList"}) add(1, endpoint);

    // Replies may slip requests of their own in between.
    std::vector<std::string> sent = RequestsSince(start);
    std::erase_if(sent, [&](const std::string& endpoint) { return std::ranges::count(chain, endpoint) == 0; });
    sent.resize(chain.size());
    EXPECT_EQ(sent, chain);
    EXPECT_EQ(LoginManager::Instance().UserIDX, account);
    EXPECT_THAT(Errors().Lines(), Not(Contains(HasSubstr(LoginManager::Instance().UserId()))));
}

// Each of them is large: built in one frame together, they held that frame up for a tenth of a second, and even one
// built in a frame of its own went over the frame's budget. Built a piece a frame (its file, each of its root's
// children, its root), they kept the battle waiting for thirty frames. So each frame builds pieces for a few
// milliseconds; each part is started in the frame after its last piece, and followed by the next part.
TEST_F(IntroTest, TheMainScreensPartsAreBuiltOverAFewFramesAndStartedInTheirOrder) {
    SignIn();
    Restart();
    Tap("BtnTabToStart");
    const Zun::UISystem& screens = GameRoot::Instance().UISystem();
    WaitUntil([&] { return screens.GetUI<HUDTop>() != nullptr; }, "the top bar");
    constexpr int kMostFrames = 100;
    const auto framesUntil = [&](const std::function<bool()>& started) {
        int frames = 0;
        for (; !started() && frames < kMostFrames; ++frames) Step();
        return frames;
    };
    // A frame a piece, and one to start it: small pieces share frames, so the two parts take fewer.
    const auto framePerPiece = [](std::string_view layout) { return Layouts::Build(layout)->ChildCount() + 3; };
    const int bottom = framesUntil([&] { return screens.GetUI<HUDBottom>() != nullptr; });
    EXPECT_EQ(screens.GetUI<HUDMain>(), nullptr) << "the main screen came before the bottom menu";
    const int main = framesUntil([&] { return screens.GetUI<HUDMain>() != nullptr; });
    // Each is built in one frame at least, and started in a later one.
    EXPECT_GE(bottom, 2);
    EXPECT_GE(main, 2);
    EXPECT_LT(bottom + main, framePerPiece("HUDBottom") + framePerPiece("HUDMain"));
}

class BottomPagesTest : public IntroTest {
protected:
    /// Up to the frame in which the menu has started.
    void StartTheMenu() {
        SignIn();
        Restart();
        Tap("BtnTabToStart");
        WaitUntil([&] { return Screens().GetUI<HUDBottom>() != nullptr; }, "the bottom menu");
        ASSERT_FALSE(EquipmentSetUp()) << "the equipment page was set up as the menu started";
    }
    /// The frames stepped until the equipment page, which is not shown, has been set up; the last is its frame.
    int FramesUntilTheEquipmentIsSetUp() {
        constexpr int kMostFrames = 200;
        int frames = 0;
        for (; !EquipmentSetUp() && frames < kMostFrames; ++frames) {
            FrameCosts::TakeSummary();
            Step();
        }
        return frames;
    }
    bool EquipmentSetUp() const { return Root().Find("PageEquipment/Equipment111") != nullptr; }
    static const Zun::UISystem& Screens() { return GameRoot::Instance().UISystem(); }
};

/// Times the kinds of work in each frame while it lives.
struct FrameCostsOn {
    FrameCostsOn() { FrameCosts::Enable(true); }
    ~FrameCostsOn() { FrameCosts::Enable(false); }
};

// The bottom pages that are not shown and the main screen's pieces each took what a frame could spare, and in the frame
// after the menu started they both did, which held that frame up for both. Now such a page waits for a frame that
// builds nothing else, neither pieces nor a screen loaded ahead, and opens no screen, which rasterises what it shows.
TEST_F(BottomPagesTest, AHiddenPageIsSetUpInAFrameThatNeitherBuildsNorOpensAScreen) {
    StartTheMenu();
    const FrameCostsOn timed;
    FramesUntilTheEquipmentIsSetUp();
    ASSERT_TRUE(EquipmentSetUp()) << "the equipment page was never set up";
    EXPECT_EQ(FrameCosts::Milliseconds("building HUD pieces"), 0) << "its frame also built the main screen's pieces";
    EXPECT_EQ(FrameCosts::Milliseconds("opening screens"), 0) << "its frame also opened a screen";
    EXPECT_EQ(FrameCosts::Milliseconds("building screens"), 0) << "its frame also built a screen loaded ahead";
    EXPECT_NE(Screens().GetUI<HUDMain>(), nullptr) << "it came before the main screen was built";
}

// A screen that opens late in a frame, as the tutorial's do, leaves that frame no time either: the page waits. However
// busy the frames, it waits only so long, and the menu takes up the account.
TEST_F(BottomPagesTest, AHiddenPageWaitsOnlySoLongForAFrameWithTimeToSpare) {
    StartTheMenu();
    Lifetime test;
    Scene::Current().On(Phase::Late).Subscribe(&test, [] { FrameAllowance::Current().UseUp(); });
    const int frames = FramesUntilTheEquipmentIsSetUp();
    ASSERT_TRUE(EquipmentSetUp()) << "the equipment page was never set up";
    EXPECT_GE(frames, HUDBottom::kMostFramesAPageWaits) << "it was set up in a frame that had no time to spare";
    EXPECT_LE(frames, HUDBottom::kMostFramesAPageWaits + 1);
}

// The bottom pages are set up over the first frames after the menu starts; a tab used before then finds its page whole.
TEST_F(IntroTest, ABottomPageOpenedWhileThePagesAreStillBeingSetUpIsWhole) {
    SignIn();
    Restart();
    Tap("BtnTabToStart");
    const Zun::UISystem& screens = GameRoot::Instance().UISystem();
    // It starts in the frame that makes it known.
    WaitUntil([&] { return screens.GetUI<HUDBottom>() != nullptr; }, "the bottom menu");
    screens.GetUI<HUDBottom>()->OpenPage(HUDBottom::TYPE_BOTTOM::EQUIPMENT, false);
    EXPECT_NE(Root().Find("PageEquipment/Equipment111"), nullptr);
    Step();
    EXPECT_TRUE(IsVisible("PageEquipment/Equipment111"));
}

// The logo zooms in from large as it fades in, larger than anything else on the title page. Left out of the frames
// while it waited, it was rasterised in the frame that first showed it, which it held up by a tenth of a second at
// 1080x1920. It waits drawn wholly transparent, so that its pictures are rasterised ahead meanwhile, and that frame
// finds them.
TEST_F(IntroTest, TheLogoFadesInWithPicturesRasterisedWhileItWaited) {
    constexpr int kMostFrames = 500;
    const LeakExemption graphicsDriver;
    Launch();
    Renderer& renderer = GetWindow().GetRenderer();
    const auto drawnFrame = [&](double seconds) {
        Step(seconds);
        renderer.DrawFrame();
    };
    const auto logoAlpha = [&] {
        const std::vector<Node*> title = NodeQuery::FindVisible("PageIntro");
        const Node* logo = title.empty() ? nullptr : title.front()->Find("SkeletonBg/Logo");
        const CanvasGroup* group = logo ? logo->GetComponent<CanvasGroup>() : nullptr;
        return group ? std::optional(group->Alpha()) : std::nullopt;
    };
    for (int frame = 0; !logoAlpha() && frame < kMostFrames; ++frame) drawnFrame(kFrameSeconds);
    ASSERT_TRUE(logoAlpha()) << "the title page's logo never began its opening";
    const float waiting = *logoAlpha();
    // The game's clock stands still while the thread ahead finishes what it was asked for, however loaded the machine.
    constexpr int kMostLooks = 6000;
    for (int look = 0; renderer.PicturesAheadOfNeed() > 0 && look < kMostLooks; ++look) {
        drawnFrame(0);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    while (*logoAlpha() <= waiting) drawnFrame(kFrameSeconds);
    EXPECT_LE(renderer.PixelsRasterisedInLastFrame(), Atlas::kRasterisedPixelsPerFrame)
        << "the frame that first showed the logo rasterised it";
}

/// Another program's socket, bound to a port as a server that asks for any free one may be given it.
class PortTaker {
public:
    explicit PortTaker(int port) : socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        const sockaddr_in address{.sin_family = AF_INET,
                                  .sin_port = htons(static_cast<std::uint16_t>(port)),
                                  .sin_addr = {htonl(INADDR_LOOPBACK)}};
        took_ = ::bind(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~PortTaker() { ::close(socket_); }
    PortTaker(const PortTaker&) = delete;
    PortTaker& operator=(const PortTaker&) = delete;

    bool Took() const { return took_; }

private:
    int socket_;
    bool took_ = false;
};

TEST_F(IntroTest, AServerThatIsDownComesBackOnItsPortThoughAnotherProgramAskedForIt) {
    const int port = Server().Port();
    StopServer();
    const PortTaker other(port);
    EXPECT_FALSE(other.Took()) << "the port of a server that is down was given away";
    EXPECT_EQ(Server().Port(), port);
}

TEST_F(IntroTest, WithTheServerDownAtTheStartATapTriesAgain) {
    Server();
    StopServer();
    ExpectError("Network Error");
    Boot();
    ExpectOfferToRetry();
    Server();
    SignIn();
    EXPECT_EQ(Player().Name.Get(), "Tester");
}

TEST_F(IntroTest, AFailedTableFileIsFetchedAgain) {
    FailNext("Shop", "status 503");
    Boot();
    ExpectOfferToRetry();
    const int versionAfterFailure = Zun::Define::Int(Config::TABLE_VERSION);
    Tap("BtnTabToStart");
    WaitFor("ObjLoginBg");
    EXPECT_EQ(std::ranges::count(Requests(), "Shop"), 2);
    EXPECT_LT(versionAfterFailure, Zun::Define::Int(Config::TABLE_VERSION));
}

TEST_F(IntroTest, EveryKindOfFailureInTheAccountLoadCanBeRetried) {
    SignIn();
    Restart();
    const std::pair<const char*, const char*> faults[] = {{"GetUserAccountData", "result 1"},
                                                          {"GetUserHeroData", "status 503"},
                                                          {"GetUserDugeontList", "garbage"},
                                                          {"GetArousalPassiveList", "status 503"}};
    for (const auto& [endpoint, how] : faults) {
        SCOPED_TRACE(endpoint);
        FailNext(endpoint, how);
        Tap("BtnTabToStart");
        ExpectOfferToRetry();
    }
    SignIn();
    EXPECT_GT(Player().CombatPower.Get(), 0u);
}

TEST_F(IntroTest, ClearingTheGameWhileItLoadsKeepsTheTitlePage) {
    SignIn();
    Restart();
    Tap("BtnTabToStart");
    WaitUntil([] { return GameRoot::Instance().IsGameLoaded(); });
    InGameController::Instance().ClearGame();
    WaitForTapToStart();
    EXPECT_TRUE(IsVisible("PageIntro"));
}

TEST_F(IntroTest, QuittingReportsTheLinkPresetOnlyFromALoadedGame) {
    SignIn();
    size_t start = Requests().size();
    Restart();
    EXPECT_THAT(RequestsSince(start), Contains("GetUserHeroLinkData"));
    start = Requests().size();
    Quit();
    EXPECT_THAT(RequestsSince(start), Not(Contains("GetUserHeroLinkData")));
}

TEST_F(IntroTest, DecliningToPlayAsAGuestShowsTheLoginPanelAgain) {
    Boot();
    Find("PageIntro").GetComponent<PageIntro>()->OnClickAccount(PageIntro::BTN_TYPE::GUEST);
    Wait(0.5);
    EXPECT_FALSE(IsVisible("ObjLoginBg"));
    Tap("PopupAlert/BtnCancel");
    EXPECT_TRUE(IsVisible("ObjLoginBg"));
}

TEST_F(IntroTest, TheBackKeyExitsASecondAfterItIsConfirmed) {
    Boot();
    Back();
    Wait(0.5);
    Tap("PopupAlert/BtnConfirm");
    Wait(0.9);
    EXPECT_FALSE(Application::Current().QuitRequested());
    Wait(0.2);
    EXPECT_TRUE(Application::Current().QuitRequested());
}
