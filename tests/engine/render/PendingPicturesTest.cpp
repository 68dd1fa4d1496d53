#include "engine/render/PendingPictures.h"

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

using PicturesAheadTest = EngineTest;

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
