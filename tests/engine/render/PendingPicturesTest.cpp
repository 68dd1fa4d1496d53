#include "engine/render/PendingPictures.h"

#include <chrono>
#include <condition_variable>
#include <mutex>

#include "engine/host/LeakExemption.h"
#include "engine/host/Window.h"
#include "engine/render/SpriteSource.h"
#include "support/HarnessTest.h"

namespace {

/// Opens once, and lets all who wait through from then on.
class Gate {
public:
    void Open() {
        {
            const std::scoped_lock locked(lock_);
            open_ = true;
        }
        opened_.notify_all();
    }
    void Wait() {
        std::unique_lock locked(lock_);
        opened_.wait(locked, [&] { return open_; });
    }

private:
    std::mutex lock_;
    std::condition_variable opened_;
    bool open_ = false;
};

/// A picture whose rasterising starts and then waits for the test, so that the test knows it is under way.
class HeldPicture : public SpriteSource {
public:
    ~HeldPicture() override { letGo.Open(); }

    Bitmap RasteriseRows(int width, int, int, int rows, std::string&) const override {
        started.Open();
        letGo.Wait();
        return Bitmap(width, rows, Pixel{255, 255, 255, 255});
    }
    int BandsFor(int, int) const override { return 1; }

    mutable Gate started;
    mutable Gate letGo;
};

/// A picture in bands whose first band, which the thread ahead starts, holds until every other band has been
/// rasterised: a frame that waits for the thread ahead to do them after it never gets it in time.
class BandedPicture : public SpriteSource {
public:
    static constexpr int kBands = 4;

    Bitmap RasteriseRows(int width, int, int top, int rows, std::string&) const override {
        std::unique_lock locked(lock_);
        if (top == 0) {
            started.Open();
            // Bounded, so that a fault fails the test rather than hanging it.
            heldAlone = !othersDone_.wait_for(locked, std::chrono::seconds(30), [&] { return others_ == kBands - 1; });
        } else {
            ++others_;
            othersDone_.notify_all();
        }
        return Bitmap(width, rows, Pixel{255, 255, 255, 255});
    }
    int BandsFor(int, int) const override { return kBands; }

    mutable Gate started;
    mutable bool heldAlone = false;

private:
    mutable std::mutex lock_;
    mutable std::condition_variable othersDone_;
    mutable int others_ = 0;
};

using PicturesAheadTest = EngineTest;

// A frame that must show a picture whose first band is under way rasterises the bands not yet started itself rather
// than wait for one thread to do them one after another; the thread ahead then goes on to the next picture.
TEST_F(PicturesAheadTest, AFrameThatMustShowAPictureUnderWayRasterisesTheBandsNotYetStarted) {
    const LeakExemption graphicsDriver;
    Atlas atlas(GetWindow().Device());
    BandedPicture banded;
    HeldPicture next;
    next.letGo.Open();
    PicturesAhead ahead;
    const PictureRequest request{{&banded, 1}, &banded, 64, 64};
    ahead.Ask(request);
    banded.started.Wait();
    const AtlasRegion* taken = ahead.Take(atlas, request.key);
    ASSERT_NE(taken, nullptr);
    EXPECT_FALSE(banded.heldAlone) << "the frame waited for the thread ahead to rasterise every band";
    EXPECT_EQ(taken->box.Size(), (Vec2{64, 64}));
    EXPECT_EQ(ahead.Count(), 0u);

    const PictureRequest following{{&next, 1}, &next, 16, 16};
    ahead.Ask(following);
    next.started.Wait();
    EXPECT_NE(ahead.Take(atlas, following.key), nullptr) << "the thread ahead stopped after a picture taken over";
}

// Forgetting, as for another density, drops a picture that was being rasterised then, once it is done: it is of the
// old size, and the atlas must not get it.
TEST_F(PicturesAheadTest, APictureUnderWayWhenAllIsForgottenIsDroppedOnceDone) {
    const LeakExemption graphicsDriver;
    Atlas atlas(GetWindow().Device());
    for (const bool forgotten : {false, true}) {
        HeldPicture picture;
        PicturesAhead ahead;
        const PictureRequest request{{&picture, 1}, &picture, 64, 64};
        ahead.Ask(request);
        picture.started.Wait();
        if (forgotten) ahead.Forget();
        picture.letGo.Open();
        // Waits for it to be done.
        const AtlasRegion* taken = ahead.Take(atlas, request.key);
        EXPECT_EQ(taken != nullptr, !forgotten) << (forgotten ? "forgotten" : "kept");
        EXPECT_EQ(ahead.Count(), 0u);
    }
}

}  // namespace
