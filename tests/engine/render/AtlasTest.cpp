#include "engine/render/Atlas.h"

#include <chrono>
#include <cmath>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

#include "engine/host/LeakExemption.h"
#include "engine/host/Window.h"
#include "engine/render/PendingPictures.h"
#include "engine/render/SpriteSource.h"
#include "support/HarnessTest.h"
#include "support/VirtualDisplay.h"

namespace {

/// Where the atlas makes its pages, and how long a frame of the title page takes there.
struct Device {
    const char* name;
    /// In a window on the display, with the renderer that a player's window gets; else off screen on SDL's own
    /// software renderer, as a player's window gets it when asked for, whose pages keep the usual side at any density.
    bool onDisplay;
    /// Window pixels to a design unit.
    float density;
    double frameSeconds;

    friend void PrintTo(const Device& device, std::ostream* out) { *out << device.name; }
};

/// A window 540 wide, one 1080 wide, whose pictures take four times the pixels, and one 2160 wide.
constexpr float kUsualDensity = 540.f / 720;
constexpr float kDenseWindow = 1080.f / 720;
constexpr float kVeryDenseWindow = 2160.f / 720;

constexpr Device kGl{"InAWindowOnTheDisplay", true, kDenseWindow, 1.0 / 64};
constexpr Device kSoftware{"OnSdlsOwnRenderer", false, kUsualDensity, 1.0 / 16};
constexpr Device kDenseSoftware{"OnSdlsOwnRendererInALargeWindow", false, kDenseWindow, 1.0 / 8};
constexpr Device kVeryDenseGl{"InAVeryLargeWindowOnTheDisplay", true, kVeryDenseWindow, 1.0 / 24};
constexpr Device kVeryDenseSoftware{"OnSdlsOwnRendererInAVeryLargeWindow", false, kVeryDenseWindow, 1.0 / 3};

/// The display comes first, so that it outlasts the window.
class AtlasTest : protected VirtualDisplay, public EngineTest, public testing::WithParamInterface<Device> {
protected:
    AtlasTest() {
        if (GetParam().onDisplay)
            UseDisplay();
        else
            UseRenderer("software");
        OpenAtlas(GetParam().density);
    }

    /// A fresh atlas at that density, whose pictures grow with it.
    void OpenAtlas(float density) {
        atlas_.emplace(GetWindow().Device());
        atlas_->CheckRule(true);
        atlas_->SetDensity(density);
        SetPictureDensity(density);
        now_ = 0;
    }

    /// From now on the pictures shown are rasterised for that density.
    void SetPictureDensity(float density) {
        const float growth = density / kUsualDensity;
        bitmapsPerPicture_ = static_cast<int>(std::lround(growth * growth));
    }

    bool HasLargePages() const { return atlas_->PageSide() > Atlas::kUsualPageSide; }

    /// A frame that shows these pictures, each of which fills a page of the usual side in a window 540 wide and grows
    /// with the density, as the renderer shows them: from the atlas where they are, else added; then the atlas's work
    /// between frames, once the frame has taken its time.
    void ShowFrame(std::initializer_list<int> pictures) {
        for (const int picture : pictures) {
            for (int part = 0; part < bitmapsPerPicture_; ++part) {
                const AtlasKey key{this, static_cast<uint64_t>(picture * bitmapsPerPicture_ + part)};
                if (!atlas_->Find(key)) atlas_->Add(key, largest_);
            }
        }
        now_ += GetParam().frameSeconds;
        atlas_->ReservePage(now_);
        atlas_->Trim();
    }

    /// Shows the same pictures, frame after frame, for that long.
    void Show(std::initializer_list<int> pictures, double seconds) {
        for (double shown = 0; shown < seconds; shown += GetParam().frameSeconds) ShowFrame(pictures);
    }

    /// Frames of the device that last a second.
    int FramesInASecond() const { return static_cast<int>(std::lround(1 / GetParam().frameSeconds)); }

    const LeakExemption graphicsDriver_;
    std::optional<Atlas> atlas_;
    const Bitmap largest_{Atlas::kMaxSide, Atlas::kMaxSide};
    int bitmapsPerPicture_ = 1;
    double now_ = 0;
};

TEST_P(AtlasTest, EveryPageAFrameNeedsIsMadeAheadOneAtATimeAndTheOldOnesAreKeptForReuse) {
    ASSERT_EQ(HasLargePages(), GetParam().onDisplay);
    struct Frame {
        const char* what;
        std::initializer_list<int> shown;
        size_t pagesHeld;
    };
    for (const Frame& frame : {
             // The first page is made for the first frame, which makes no other; nothing is in use before it. Then
             // the next is made after each frame, while the largest picture would not fit beside those in use.
             Frame{"the title", {0}, 1},
             Frame{"the title waits", {0}, 2},
             Frame{"a screen opens", {0, 1}, 3},
             // A third page beyond the title's starts moving the pictures in use onto a page made ahead.
             Frame{"a popup over it", {0, 2}, 4},
             // The old pages are kept for reuse once the picture still shown has moved, and no more are made.
             Frame{"the popup has closed", {0}, 4},
             Frame{"the battle goes on", {0}, 4},
             Frame{"another popup over it", {0, 1}, 4},
             // A third page in use starts a second move, which holds all three old pages until it ends and takes its
             // fresh page from those kept.
             Frame{"and a third", {0, 2}, 4},
             Frame{"the pages held are enough", {0}, 4},
         }) {
        ShowFrame(frame.shown);
        EXPECT_EQ(atlas_->PagesMadeInFrames(), 1) << frame.what;
        EXPECT_EQ(atlas_->PagesHeld(), frame.pagesHeld) << frame.what;
    }
}

TEST_P(AtlasTest, ASpareFitsOnlyOnThePagesInUseAndLeavesThoseMadeAheadAlone) {
    ShowFrame({0});
    ShowFrame({0});
    ASSERT_EQ(atlas_->PagesHeld(), 2u);
    EXPECT_TRUE(atlas_->HasRoomWithoutMaking(64, 64));
    EXPECT_FALSE(atlas_->HasRoomInPagesInUse(64, 64));
}

/// A picture of one colour, in one band.
class PlainPicture : public SpriteSource {
public:
    Bitmap RasteriseRows(int width, int, int, int rows, std::string&) const override {
        return Bitmap(width, rows, Pixel{255, 255, 255, 255});
    }
    int BandsFor(int, int) const override { return 1; }
};

// A spare rasterised ahead waits for room on the pages in use. Once a frame asks for the same picture itself, it is no
// longer a spare, and goes onto the page made ahead like any picture a frame is about to show.
TEST_P(AtlasTest, ASpareWaitingForRoomGoesInOnceAFrameAsksForItItself) {
    ShowFrame({0});
    ShowFrame({0});
    ASSERT_FALSE(atlas_->HasRoomInPagesInUse(64, 64));
    ASSERT_TRUE(atlas_->HasRoomWithoutMaking(64, 64));
    const PlainPicture picture;
    PicturesAhead ahead;
    PictureRequest request{{&picture, 1}, &picture, 64, 64};
    request.spare = true;
    ahead.Ask(request);
    // Once rasterised, a spare without room is no longer counted as asked for.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (ahead.Count() > 0 && std::chrono::steady_clock::now() < deadline) {
        ahead.AddReady(*atlas_);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(ahead.Count(), 0u) << "the spare was never rasterised";
    EXPECT_FALSE(atlas_->Holds(request.key)) << "the spare went onto the page made ahead";

    request.spare = false;
    ahead.Ask(request);
    ahead.AddReady(*atlas_);
    EXPECT_TRUE(atlas_->Holds(request.key)) << "the frame's own ask left it waiting for room";
}

TEST_P(AtlasTest, PagesHeldBeyondTheNextAreMadeOnlyAfterAQuietSecond) {
    const int second = FramesInASecond();
    const auto quietFramesUntilAnotherPage = [&](std::initializer_list<int> shown) {
        const size_t held = atlas_->PagesHeld();
        int frames = 0;
        for (; atlas_->PagesHeld() == held && frames <= 3 * second; ++frames) ShowFrame(shown);
        return frames;
    };
    ShowFrame({0});
    ShowFrame({0});
    EXPECT_EQ(atlas_->PagesHeld(), 2u) << "the first frames make their page and the next";
    for (int frame = 0; frame < second / 2; ++frame) ShowFrame({0});
    // A frame that rasterises much has no time to spare, and the quiet second is counted again after it.
    atlas_->CountRasterised(Atlas::kRasterisedPixelsPerFrame);
    ShowFrame({0});
    EXPECT_EQ(atlas_->PagesHeld(), 2u) << "a page beyond the next was made in the first frames";
    EXPECT_EQ(quietFramesUntilAnotherPage({0}), second) << "at " << second << " frames a second";
    // Once a second of frames has had time to spare, as the title page's have while it waits for the player, each
    // frame that stays so makes of the rest as many as take the memory of a page of 4096 pixels, so that the title
    // page has made them all before the battle plays: the two left of the usual side at once.
    if (HasLargePages())
        EXPECT_EQ(quietFramesUntilAnotherPage({0}), 1) << "a page held was left for a later quiet second";
    else
        EXPECT_EQ(atlas_->PagesHeld(), 4u) << "pages of the usual side were left for later quiet frames";
    EXPECT_GT(quietFramesUntilAnotherPage({0}), 3 * second) << "more than the few pages are held";
    EXPECT_EQ(atlas_->PagesHeld(), 4u);
    EXPECT_EQ(atlas_->PagesMadeInFrames(), 1);

    // A frame that makes a page for itself makes no other. With room on its page for the largest picture, the next
    // page too waits for frames with time to spare; a page of the usual side has that room only while it is empty.
    atlas_->Clear();
    atlas_->Add({nullptr, 0}, Bitmap(16, 16));
    ShowFrame({});
    EXPECT_EQ(atlas_->PagesHeld(), 1u) << "a frame that made a page for itself made another";
    EXPECT_EQ(quietFramesUntilAnotherPage({}), HasLargePages() ? second : 1);
}

TEST_P(AtlasTest, TheNextPageWantedSoonWaitsForAFrameThatRasterisesLittle) {
    ShowFrame({0});
    ASSERT_EQ(atlas_->PagesHeld(), 1u);
    // Its first page is full, so the next is wanted soon, but the frame has already spent its time rasterising.
    atlas_->CountRasterised(Atlas::kRasterisedPixelsPerFrame);
    ShowFrame({0});
    EXPECT_EQ(atlas_->PagesHeld(), 1u) << "a frame that rasterised much made a page too";
    ShowFrame({0});
    EXPECT_EQ(atlas_->PagesHeld(), 2u) << "the next frame, which rasterised little, made none";
}

// A frame that is to make a page for its pictures has it made first, while other threads rasterise them: they go on
// that page, and the frame makes no other.
TEST_P(AtlasTest, APageMadeForTheFrameBeforeItsPicturesAreAddedIsTheOneTheyFill) {
    ASSERT_TRUE(atlas_->MakesPageFor(16, 16)) << "the first pictures need a page";
    atlas_->MakePageForFrame();
    EXPECT_FALSE(atlas_->MakesPageFor(Atlas::kMaxSide, Atlas::kMaxSide));
    for (int part = 0; part < bitmapsPerPicture_; ++part) atlas_->Add({this, static_cast<uint64_t>(part)}, largest_);
    EXPECT_EQ(atlas_->PagesHeld(), 1u);
    EXPECT_EQ(atlas_->PagesMadeInFrames(), 1);
    EXPECT_TRUE(atlas_->MakesPageFor(16, 16)) << "the page is full";
}

TEST_P(AtlasTest, APictureDrawnFromItsOldPageStaysThereForTheFrameThoughALaterOneMakesRoom) {
    if (!HasLargePages())
        GTEST_SKIP() << "A page of the usual side that holds a small picture has no room for a large one";
    // The pictures in use lie on three pages, so that a move onto the one page made ahead begins.
    for (const auto& shown : {std::initializer_list<int>{0}, {0, 1}, {0, 2}, {0}, {0}, {0, 1}, {0, 2}})
        ShowFrame(shown);
    // The picture moved first fills the page made ahead; the next finds no room and is drawn from its old page.
    for (int part = 0; part < bitmapsPerPicture_; ++part) {
        const AtlasKey key{this, static_cast<uint64_t>(part)};
        if (!atlas_->Find(key)) atlas_->Add(key, largest_);
    }
    const AtlasKey moving{this, static_cast<uint64_t>(2 * bitmapsPerPicture_)};
    const AtlasRegion* old = atlas_->Find(moving);
    ASSERT_NE(old, nullptr);
    // A new picture of the same frame makes a page, with room to spare.
    atlas_->Add({nullptr, 1}, Bitmap(16, 16));
    // Drawn again, as the frame is once what it lacked is in, the picture is still where the frame drew it from.
    EXPECT_EQ(atlas_->Find(moving), old);
}

/// Where the atlas laid a picture.
struct Laid {
    SDL_Texture* page;
    Vec2 lowerLeft;

    friend bool operator==(const Laid&, const Laid&) = default;
    friend void PrintTo(const Laid& laid, std::ostream* out) {
        *out << laid.page << " at " << laid.lowerLeft.x << ", " << laid.lowerLeft.y;
    }
};

// What the drawn scenario of an atlas laid out afresh rests on: each frame's pictures come back, in a new generation,
// to the very places of the frame before on the very pages, over several of them (as long as the atlas holds no more
// pages than it keeps for reuse); so one that takes another's turn
// and is of its size lies exactly where that one did.
TEST_P(AtlasTest, LaidAnewEachFrameAPictureThatTakesAnothersTurnTakesItsPlace) {
    atlas_->LetPagesGoEachFrame(true);
    const Bitmap small(48, 32);
    const auto lay = [&](uint64_t last) {
        const int generation = atlas_->Generation();
        std::vector<Laid> laid;
        for (const int picture : {0, 1}) {
            for (int part = 0; part < bitmapsPerPicture_; ++part) {
                const AtlasKey key{this, static_cast<uint64_t>(picture * bitmapsPerPicture_ + part)};
                EXPECT_EQ(atlas_->Find(key), nullptr) << "a picture of the frame before was kept";
                const AtlasRegion& region = atlas_->Add(key, largest_);
                laid.push_back({region.texture, region.lowerLeft});
            }
        }
        const AtlasRegion& region = atlas_->Add({nullptr, last}, small);
        laid.push_back({region.texture, region.lowerLeft});
        atlas_->ReservePage(now_ += GetParam().frameSeconds);
        atlas_->Trim();
        EXPECT_NE(atlas_->Generation(), generation);
        return laid;
    };
    const std::vector<Laid> first = lay(1);
    EXPECT_EQ(lay(2), first);
    EXPECT_EQ(lay(1), first);
}

/// The title page stands some seconds while it signs the player in and loads the account, at least two on a quiet
/// machine with the account near, and its frames have time to spare once it has drawn itself. The battle then plays
/// under screens and popups that fill two pages' worth of pictures in a window 540 wide, moving them onto fresh pages
/// now and then.
constexpr double kTitleSeconds = 2;
constexpr double kBattleSecondsOfEach = 2;
const std::initializer_list<int> kBattleFrames[] = {{0}, {0, 1}, {0, 2}, {0}, {0, 1}, {0, 2}, {0}};

/// Every device, a large window on SDL's own renderer among them, whose pictures fill four times as many pages.
using TitleAndBattleTest = AtlasTest;

// Making a page holds a frame up, on a software driver for longer than a frame: the title page makes every page that
// the battle will want, however slowly its device draws and whatever the pages' side.
TEST_P(TitleAndBattleTest, TheTitlePageMakesEveryPageTheBattleNeeds) {
    Show({0}, kTitleSeconds);
    const size_t held = atlas_->PagesHeld();
    const int madeInFrames = atlas_->PagesMadeInFrames();
    for (const auto& shown : kBattleFrames) Show(shown, kBattleSecondsOfEach);
    EXPECT_EQ(atlas_->PagesMadeInFrames(), madeInFrames) << "pages made for a frame of the battle";
    EXPECT_EQ(atlas_->PagesHeld(), held) << "pages made ahead while the battle played";
}

// A resize changes the density, so every picture is rasterised afresh; on pages of the same side, those already made
// take the new pictures, and none is made in the frames of the battle.
TEST_P(TitleAndBattleTest, ANewDensityOnPagesOfTheSameSideKeepsThemMade) {
    constexpr float kSlightlySmaller = 0.97f;
    Show({0}, kTitleSeconds);
    Show({0, 1}, kBattleSecondsOfEach);
    const size_t held = atlas_->PagesHeld();
    const int side = atlas_->PageSide();
    const int madeInFrames = atlas_->PagesMadeInFrames();
    atlas_->SetDensity(GetParam().density * kSlightlySmaller);
    ASSERT_EQ(atlas_->PageSide(), side);
    EXPECT_EQ(atlas_->Find({this, 0}), nullptr) << "a picture rasterised at the former density is still found";
    for (const auto& shown : kBattleFrames) Show(shown, kBattleSecondsOfEach);
    EXPECT_EQ(atlas_->PagesMadeInFrames(), madeInFrames) << "pages made for a frame after the resize";
    EXPECT_EQ(atlas_->PagesHeld(), held) << "pages made ahead after the resize";
}

// A smaller window wants fewer pages, and those kept for the larger one beyond them are memory that it never uses.
TEST_P(TitleAndBattleTest, AWindowMadeSmallerHoldsNoMorePagesThanOneOpenedAtItsSize) {
    Show({0}, kTitleSeconds);
    Show({0, 1}, kBattleSecondsOfEach);
    atlas_->SetDensity(kUsualDensity);
    SetPictureDensity(kUsualDensity);
    const size_t heldAfterResize = atlas_->PagesHeld();
    for (const auto& shown : kBattleFrames) Show(shown, kBattleSecondsOfEach);
    const size_t heldInBattleAfterResize = atlas_->PagesHeld();

    OpenAtlas(kUsualDensity);
    Show({0}, kTitleSeconds);
    for (const auto& shown : kBattleFrames) Show(shown, kBattleSecondsOfEach);
    EXPECT_LE(heldAfterResize, atlas_->PagesHeld()) << "pages held as the window was made smaller";
    EXPECT_EQ(heldInBattleAfterResize, atlas_->PagesHeld()) << "pages held in the battle after it";
}

INSTANTIATE_TEST_SUITE_P(Devices, TitleAndBattleTest, testing::Values(kSoftware, kGl, kDenseSoftware),
                         [](const auto& device) { return device.param.name; });

/// What the pages made while the title page waits may take, as much as a player's machine holds beside the game:
/// four pages of 4096 pixels.
constexpr double kBytesOfPagesHeld = 4.0 * 4096 * 4096 * sizeof(Pixel);
constexpr double kLongTitleSeconds = 10;

using DenseWindowTest = AtlasTest;

// However dense the window, the title page makes no more pages than the memory allows, beyond those that its pictures
// fill and the next: the battle's then come when they are needed.
TEST_P(DenseWindowTest, TheTitlePageMakesNoMorePagesThanTheMemoryHolds) {
    ASSERT_EQ(atlas_->PageSide() > Atlas::kUsualPageSide, GetParam().onDisplay);
    Show({0}, kLongTitleSeconds);
    const double page = static_cast<double>(atlas_->PageSide()) * atlas_->PageSide() * sizeof(Pixel);
    const double usualPage = static_cast<double>(Atlas::kUsualPageSide) * Atlas::kUsualPageSide * sizeof(Pixel);
    const double pagesShown = std::ceil(bitmapsPerPicture_ * usualPage / page);
    EXPECT_LE(atlas_->PagesHeld() * page, std::max(kBytesOfPagesHeld, (pagesShown + 1) * page))
        << atlas_->PagesHeld() << " pages of " << atlas_->PageSide();
}

INSTANTIATE_TEST_SUITE_P(Devices, DenseWindowTest, testing::Values(kDenseSoftware, kVeryDenseSoftware, kVeryDenseGl),
                         [](const auto& device) { return device.param.name; });

INSTANTIATE_TEST_SUITE_P(Devices, AtlasTest, testing::Values(kSoftware, kGl),
                         [](const auto& device) { return device.param.name; });

}  // namespace
