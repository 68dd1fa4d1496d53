#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/render/Atlas.h"
#include "engine/render/Paint.h"

class FontFace;
class SpriteSource;

/// A picture that the atlas lacks, at the size that a frame draws it.
struct PictureRequest {
    AtlasKey key;
    const SpriteSource* source = nullptr;
    int width = 0;
    int height = 0;
    SpriteForm form = SpriteForm::Normal;
    /// Asked for ahead for a node that may never be shown: it goes into the atlas only where the pages in use have
    /// room, never onto a page made ahead, and waits until then, or until a frame shows it.
    bool spare = false;
};

/// A glyph that the atlas lacks, at the size that a frame draws it; lengths are in pixels.
struct GlyphRequest {
    AtlasKey key;
    FontFace* face = nullptr;
    unsigned id = 0;
    float size = 0;
    float outline = 0;
};

/// Rasterises the picture here and now, and adds it to the atlas.
const AtlasRegion& AddPicture(Atlas& atlas, const PictureRequest& request);
/// Likewise for a glyph.
const AtlasRegion& AddGlyph(Atlas& atlas, const GlyphRequest& request);

/// The pictures and glyphs that a frame lacks, gathered while it is drawn and then rasterised all at once on several
/// threads, large pictures in bands. A screen that opens needs dozens of pictures and a hundred glyphs or more, which
/// one after another would hold its first frame up.
class PendingPictures {
public:
    bool Empty() const { return requests_.empty() && glyphs_.empty(); }
    /// Whether a picture or a glyph is asked for under that key.
    bool Has(AtlasKey key) const;
    /// Hands the pictures over in the order in which they were asked for, and forgets them.
    std::vector<PictureRequest> TakeAll() { return std::exchange(requests_, {}); }
    /// False for a picture already asked for, which is rasterised once.
    bool Add(const PictureRequest& request);
    /// Likewise for a glyph.
    bool Add(const GlyphRequest& request);
    /// Rasterises them and adds them to the atlas, glyphs and then pictures, each in the order in which they were
    /// asked for, then forgets them.
    void AddTo(Atlas& atlas);

private:
    std::vector<PictureRequest> requests_;
    std::vector<GlyphRequest> glyphs_;
};

/// Pictures that frames ask for before they show them, rasterised one after another on a thread of their own over the
/// frames that follow, so that no frame waits for them: pictures drawn wholly transparent, which are about to be seen,
/// and large ones that a move of the atlas takes to a fresh page. That thread rasterises a picture in the bands that a
/// frame would. A frame that comes to show one before it is ready takes it back when it has not been started, and
/// otherwise rasterises the bands not yet started itself, on several threads, and waits only for those under way.
class PicturesAhead {
public:
    PicturesAhead() = default;
    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;
    ~PicturesAhead();

    /// Queues it, unless it is queued, under way or ready already.
    void Ask(const PictureRequest& request);
    /// Adds those that are ready to the atlas, as far as it has room for them without making a page. Call it between
    /// frames, after the atlas's trim, so that a picture that moves gets its fresh region in a generation of its own.
    void AddReady(Atlas& atlas);
    /// For a frame that must show it now: none when it was not asked for or had not been started, which is then the
    /// caller's to rasterise; otherwise it finishes it with the thread ahead and adds it to the atlas. Without `wait`,
    /// only one that is ready is added, and one that is not is left as it is.
    const AtlasRegion* Take(Atlas& atlas, AtlasKey key, bool wait = true);
    /// Drops every picture asked for, as when the atlas is cleared for another density; one under way is dropped when
    /// it is done.
    void Forget();
    /// How many pictures are queued, under way or ready, but for spares that wait for room.
    size_t Count() const;

private:
    struct Ready {
        PictureRequest request;
        AtlasBitmap bitmap;
        std::string error;
        /// A spare that the pages in use had no room for.
        bool waitsForRoom = false;
    };
    /// The picture being rasterised. Its bands are started one at a time, under the lock, and each is written into
    /// `pixels` by whoever started it, without the lock: no two write the same rows.
    struct UnderWay {
        UnderWay(const PictureRequest& request, int round);
        /// None once every band has been started.
        std::optional<int> StartBand();
        void RasteriseBand(int band);
        /// The first error of any band.
        std::string Error() const;

        PictureRequest request;
        int round;
        Bitmap pixels;
        int bands;
        int started = 0;
        int done = 0;
        /// Whether a frame that must show it has started the bands left, and finishes it.
        bool takenOver = false;
        std::vector<std::string> errors;
    };

    void Work(const std::stop_token& stop);
    /// Rasterises the bands of the picture under way that are not yet started, then waits for the rest; the lock is
    /// held on the call and on the return.
    AtlasBitmap FinishUnderWay(std::unique_lock<std::mutex>& locked, std::string& error);
    bool Knows(AtlasKey key) const;
    /// Makes the spare under that key an ordinary picture asked for ahead; the lock is held.
    void NoLongerSpare(AtlasKey key);
    static const AtlasRegion& AddTo(Atlas& atlas, const Ready& ready);

    mutable std::mutex lock_;
    std::condition_variable_any changed_;
    std::deque<PictureRequest> queued_;
    std::optional<UnderWay> underWay_;
    std::vector<Ready> ready_;
    /// Grows with each `Forget`, so that the picture under way then is dropped when it is done.
    int round_ = 0;
    std::jthread worker_;
};
