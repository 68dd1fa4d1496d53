#include "engine/render/Atlas.h"

#include "engine/host/LeakExemption.h"
#include "engine/host/Window.h"
#include "support/HarnessTest.h"

namespace {

class AtlasTest : public EngineTest {
protected:
    /// A frame that shows these pictures, each filling a page of its own, as the renderer shows them: from the atlas
    /// where they are, else added; then the atlas's work between frames.
    void ShowFrame(std::initializer_list<int> pictures) {
        for (const int picture : pictures) {
            const AtlasKey key{this, static_cast<uint64_t>(picture)};
            if (!atlas_.Find(key)) atlas_.Add(key, pageFilling_);
        }
        atlas_.ReservePage();
        atlas_.Trim();
    }

    const LeakExemption graphicsDriver_;
    Atlas atlas_{GetWindow().Device()};
    const Bitmap pageFilling_{Atlas::kMaxSide, Atlas::kMaxSide};
};

TEST_F(AtlasTest, EveryPageAFrameNeedsIsMadeAheadOneAtATimeAndTheOldOnesAreKeptForReuse) {
    struct Frame {
        const char* what;
        std::initializer_list<int> shown;
        size_t pagesHeld;
    };
    for (const Frame& frame : {
             // The first page is made for the first frame; nothing is in use before it. Then a few are made, one
             // after each frame.
             Frame{"the title", {0}, 2},
             Frame{"a screen opens", {0, 1}, 3},
             // A third page beyond the title's starts moving the pictures in use onto a page made ahead.
             Frame{"a popup over it", {0, 2}, 4},
             // The old pages are kept for reuse once the picture still shown has moved.
             Frame{"the popup has closed", {0}, 4},
             Frame{"the battle goes on", {0}, 5},
             Frame{"the pages held are enough", {0}, 5},
         }) {
        ShowFrame(frame.shown);
        EXPECT_EQ(atlas_.PagesMadeInFrames(), 1) << frame.what;
        EXPECT_EQ(atlas_.PagesHeld(), frame.pagesHeld) << frame.what;
    }
}

}  // namespace
