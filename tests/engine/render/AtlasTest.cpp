#include "engine/render/Atlas.h"

#include <optional>
#include <ostream>
#include <vector>

#include "engine/host/LeakExemption.h"
#include "engine/host/Window.h"
#include "support/HarnessTest.h"
#include "support/VirtualDisplay.h"

namespace {

/// On SDL's own renderer, whose pages keep the usual side, or in a window on the display at the density of one 1080
/// wide, whose pages are larger. The display comes first, so that it outlasts the window.
class AtlasTest : protected VirtualDisplay, public EngineTest, public testing::WithParamInterface<bool> {
protected:
    static constexpr float kDenseWindow = 1.5f;

    AtlasTest() {
        if (GetParam()) UseDisplay();
        atlas_.emplace(GetWindow().Device());
        atlas_->CheckRule(true);
        if (GetParam()) atlas_->SetDensity(kDenseWindow);
        const int perSide = atlas_->PageSide() / Atlas::kUsualPageSide;
        bitmapsPerPage_ = perSide * perSide;
    }

    /// A frame that shows these pictures, each filling a page of its own, as the renderer shows them: from the atlas
    /// where they are, else added; then the atlas's work between frames.
    void ShowFrame(std::initializer_list<int> pictures) {
        for (const int picture : pictures) {
            for (int part = 0; part < bitmapsPerPage_; ++part) {
                const AtlasKey key{this, static_cast<uint64_t>(picture * bitmapsPerPage_ + part)};
                if (!atlas_->Find(key)) atlas_->Add(key, largest_);
            }
        }
        atlas_->ReservePage();
        atlas_->Trim();
    }

    const LeakExemption graphicsDriver_;
    std::optional<Atlas> atlas_;
    const Bitmap largest_{Atlas::kMaxSide, Atlas::kMaxSide};
    int bitmapsPerPage_ = 1;
};

TEST_P(AtlasTest, EveryPageAFrameNeedsIsMadeAheadOneAtATimeAndTheOldOnesAreKeptForReuse) {
    ASSERT_EQ(atlas_->PageSide() > Atlas::kUsualPageSide, GetParam());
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

TEST_P(AtlasTest, PagesHeldBeyondTheNextAreMadeOnlyInQuietFrames) {
    constexpr int kQuiet = Atlas::kQuietFramesBeforePageHeld;
    const auto quietFramesUntilAnotherPage = [&](std::initializer_list<int> shown) {
        const size_t held = atlas_->PagesHeld();
        int frames = 0;
        for (; atlas_->PagesHeld() == held && frames <= 3 * kQuiet; ++frames) ShowFrame(shown);
        return frames;
    };
    ShowFrame({0});
    ShowFrame({0});
    EXPECT_EQ(atlas_->PagesHeld(), 2u) << "the first frames make their page and the next";
    for (int frame = 0; frame < kQuiet / 2; ++frame) ShowFrame({0});
    // A frame that rasterises much has no time to spare, and the quiet frames are counted again after it.
    atlas_->CountRasterised(Atlas::kRasterisedPixelsPerFrame);
    ShowFrame({0});
    EXPECT_EQ(atlas_->PagesHeld(), 2u) << "a page beyond the next was made in the first frames";
    EXPECT_EQ(quietFramesUntilAnotherPage({0}), kQuiet);
    // Once a second of frames has had time to spare, as the title page's have while it waits for the player, each
    // frame that stays so makes one of the rest, so that the title page has made them all before the battle plays.
    EXPECT_EQ(quietFramesUntilAnotherPage({0}), 1) << "a page held was left for a later quiet second";
    EXPECT_GT(quietFramesUntilAnotherPage({0}), 3 * kQuiet) << "more than the few pages are held";
    EXPECT_EQ(atlas_->PagesHeld(), 4u);
    EXPECT_EQ(atlas_->PagesMadeInFrames(), 1);

    // A frame that makes a page for itself makes no other. With room on its page for the largest picture, the next
    // page too waits for frames with time to spare; a page of the usual side has that room only while it is empty.
    atlas_->Clear();
    atlas_->Add({nullptr, 0}, Bitmap(16, 16));
    ShowFrame({});
    EXPECT_EQ(atlas_->PagesHeld(), 1u) << "a frame that made a page for itself made another";
    EXPECT_EQ(quietFramesUntilAnotherPage({}), GetParam() ? kQuiet : 1);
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
    for (int part = 0; part < bitmapsPerPage_; ++part) atlas_->Add({this, static_cast<uint64_t>(part)}, largest_);
    EXPECT_EQ(atlas_->PagesHeld(), 1u);
    EXPECT_EQ(atlas_->PagesMadeInFrames(), 1);
    EXPECT_TRUE(atlas_->MakesPageFor(16, 16)) << "the page is full";
}

TEST_P(AtlasTest, APictureDrawnFromItsOldPageStaysThereForTheFrameThoughALaterOneMakesRoom) {
    if (!GetParam()) GTEST_SKIP() << "A page of the usual side that holds a small picture has no room for a large one";
    // The pictures in use lie on three pages, so that a move onto the one page made ahead begins.
    for (const auto& shown : {std::initializer_list<int>{0}, {0, 1}, {0, 2}, {0}, {0}, {0, 1}, {0, 2}})
        ShowFrame(shown);
    // The picture moved first fills the page made ahead; the next finds no room and is drawn from its old page.
    for (int part = 0; part < bitmapsPerPage_; ++part) {
        const AtlasKey key{this, static_cast<uint64_t>(part)};
        if (!atlas_->Find(key)) atlas_->Add(key, largest_);
    }
    const AtlasKey moving{this, static_cast<uint64_t>(2 * bitmapsPerPage_)};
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
            for (int part = 0; part < bitmapsPerPage_; ++part) {
                const AtlasKey key{this, static_cast<uint64_t>(picture * bitmapsPerPage_ + part)};
                EXPECT_EQ(atlas_->Find(key), nullptr) << "a picture of the frame before was kept";
                const AtlasRegion& region = atlas_->Add(key, largest_);
                laid.push_back({region.texture, region.lowerLeft});
            }
        }
        const AtlasRegion& region = atlas_->Add({nullptr, last}, small);
        laid.push_back({region.texture, region.lowerLeft});
        atlas_->ReservePage();
        atlas_->Trim();
        EXPECT_NE(atlas_->Generation(), generation);
        return laid;
    };
    const std::vector<Laid> first = lay(1);
    EXPECT_EQ(lay(2), first);
    EXPECT_EQ(lay(1), first);
}

INSTANTIATE_TEST_SUITE_P(Devices, AtlasTest, testing::Bool(), [](const auto& device) {
    return device.param ? "InAWindowOnTheDisplay" : "OnSdlsOwnRenderer";
});

}  // namespace
