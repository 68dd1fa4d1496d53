#include "engine/render/PendingPictures.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Parallel.h"
#include "engine/render/SpriteSource.h"
#include "engine/text/FontFace.h"

namespace {

void Recolour(Bitmap& bitmap, SpriteForm form) {
    if (form == SpriteForm::Normal) return;
    for (Pixel& pixel : bitmap.pixels) {
        const int brightness = (77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8;
        pixel.r = pixel.g = pixel.b = form == SpriteForm::Grey ? brightness : 255;
    }
}

Bitmap RasteriseRows(const PictureRequest& request, int top, int rows, std::string& error) {
    Bitmap band = request.source->RasteriseRows(request.width, request.height, top, rows, error);
    Recolour(band, request.form);
    return band;
}

/// The first row and the number of rows of a picture's band, when its rows are shared out among `count` bands.
std::pair<int, int> RowsOfBand(int height, int band, int count) {
    const int top = height * band / count;
    return {top, height * (band + 1) / count - top};
}

/// Rasterises those rows of the request into their place in `picture`.
void RasteriseRowsInto(Bitmap& picture, const PictureRequest& request, int top, int rows, std::string& error) {
    const Bitmap band = RasteriseRows(request, top, rows, error);
    std::memcpy(&picture.At(0, top), band.pixels.data(), band.pixels.size() * sizeof(Pixel));
}

const AtlasRegion& AddRasterised(Atlas& atlas, const PictureRequest& request, const AtlasBitmap& bitmap,
                                 const std::string& error) {
    if (!error.empty()) Log::Error("Cannot draw the sprite \"{}\": {}", request.source->name, error);
    return atlas.Add(request.key, bitmap);
}

/// About a millisecond of uploading.
constexpr int kUploadedPixelsPerFrame = 512 * 512;
/// A glyph takes a few hundredths of a millisecond, so a thread takes this many at a time.
constexpr size_t kGlyphsPerTask = 16;

/// Rows of one picture, for one thread to rasterise.
struct Band {
    size_t picture;
    int top;
    int rows;
};

AtlasBitmap RasteriseGlyph(const GlyphRequest& request, std::string& error) {
    const GlyphBitmap glyph = request.face->Rasterise(request.id, request.size, request.outline, error);
    return AtlasBitmap(glyph.bitmap, glyph.lowerLeft);
}

void LogIfFailed(const std::string& error) {
    if (!error.empty()) Log::Error("{}", error);
}

/// The bands that each picture is best rasterised in, the largest first, so that no thread is left with a large one
/// at the end.
std::vector<Band> BandsOf(const std::vector<PictureRequest>& requests) {
    std::vector<Band> bands;
    for (size_t picture = 0; picture < requests.size(); ++picture) {
        const PictureRequest& request = requests[picture];
        const int count = request.source->BandsFor(request.width, request.height);
        for (int band = 0; band < count; ++band) {
            const auto [top, rows] = RowsOfBand(request.height, band, count);
            bands.push_back({picture, top, rows});
        }
    }
    std::stable_sort(bands.begin(), bands.end(), [&](const Band& a, const Band& b) {
        return a.rows * requests[a.picture].width > b.rows * requests[b.picture].width;
    });
    return bands;
}

/// What a frame lacked, rasterised: the pictures as they are, the glyphs made ready for the atlas.
struct Rasterised {
    std::vector<Bitmap> pictures;
    std::vector<std::string> pictureErrors;
    std::vector<std::optional<AtlasBitmap>> glyphs;
    std::vector<std::string> glyphErrors;
};

/// Whether the atlas makes a page for them, which the calling thread can then have made while the others rasterise.
bool MakesPageFor(Atlas& atlas, const std::vector<PictureRequest>& pictures, const std::vector<GlyphRequest>& glyphs) {
    // The smallest glyph needs a page only where nothing has room.
    return (!glyphs.empty() && atlas.MakesPageFor(1, 1)) || std::ranges::any_of(pictures, [&](const auto& picture) {
               return atlas.MakesPageFor(picture.width, picture.height);
           });
}

/// Rasterises the pictures in bands and the glyphs a few at a time, all on several threads at once, while the calling
/// thread makes the page that they need, if any. The glyphs come after the bands, which are the longer tasks.
Rasterised RasteriseTogether(Atlas& atlas, const std::vector<PictureRequest>& pictures,
                             const std::vector<GlyphRequest>& glyphs) {
    const std::vector<Band> bands = BandsOf(pictures);
    Rasterised done{{},
                    std::vector<std::string>(pictures.size()),
                    std::vector<std::optional<AtlasBitmap>>(glyphs.size()),
                    std::vector<std::string>(glyphs.size())};
    for (const PictureRequest& request : pictures) done.pictures.emplace_back(request.width, request.height);
    std::vector<std::string> bandErrors(bands.size());
    const size_t glyphTasks = (glyphs.size() + kGlyphsPerTask - 1) / kGlyphsPerTask;
    // Making a page takes a driver about as long as rasterising a screen: the two go on side by side.
    std::function<void()> makePage;
    if (MakesPageFor(atlas, pictures, glyphs)) makePage = [&atlas] { atlas.MakePageForFrame(); };
    Parallel::For(
        static_cast<int>(bands.size() + glyphTasks),
        [&](int index) {
            if (static_cast<size_t>(index) >= bands.size()) {
                const size_t first = (index - bands.size()) * kGlyphsPerTask;
                for (size_t glyph = first; glyph < std::min(first + kGlyphsPerTask, glyphs.size()); ++glyph)
                    done.glyphs[glyph].emplace(RasteriseGlyph(glyphs[glyph], done.glyphErrors[glyph]));
                return;
            }
            const Band& band = bands[index];
            RasteriseRowsInto(done.pictures[band.picture], pictures[band.picture], band.top, band.rows,
                              bandErrors[index]);
        },
        makePage);
    for (size_t index = 0; index < bands.size(); ++index) {
        if (!bandErrors[index].empty()) done.pictureErrors[bands[index].picture] = bandErrors[index];
    }
    return done;
}

/// Pads and measures the pictures on several threads, freeing each once it is padded.
std::vector<std::optional<AtlasBitmap>> MadeReady(std::vector<Bitmap>& pictures) {
    std::vector<std::optional<AtlasBitmap>> ready(pictures.size());
    Parallel::For(static_cast<int>(pictures.size()), [&](int picture) {
        ready[picture].emplace(pictures[picture]);
        pictures[picture] = {};
    });
    return ready;
}

}  // namespace

const AtlasRegion& AddPicture(Atlas& atlas, const PictureRequest& request) {
    std::string error;
    const Bitmap bitmap = RasteriseRows(request, 0, request.height, error);
    return AddRasterised(atlas, request, AtlasBitmap(bitmap), error);
}

const AtlasRegion& AddGlyph(Atlas& atlas, const GlyphRequest& request) {
    std::string error;
    const AtlasBitmap glyph = RasteriseGlyph(request, error);
    LogIfFailed(error);
    return atlas.Add(request.key, glyph);
}

bool PendingPictures::Has(AtlasKey key) const {
    return std::ranges::find(requests_, key, &PictureRequest::key) != requests_.end() ||
           std::ranges::find(glyphs_, key, &GlyphRequest::key) != glyphs_.end();
}

bool PendingPictures::Add(const PictureRequest& request) {
    if (Has(request.key)) return false;
    requests_.push_back(request);
    return true;
}

bool PendingPictures::Add(const GlyphRequest& request) {
    if (Has(request.key)) return false;
    glyphs_.push_back(request);
    return true;
}

void PendingPictures::AddTo(Atlas& atlas) {
    Rasterised rasterised = RasteriseTogether(atlas, requests_, glyphs_);
    const std::vector<std::optional<AtlasBitmap>> pictures = MadeReady(rasterised.pictures);
    std::ranges::for_each(rasterised.glyphErrors, LogIfFailed);
    // Glyphs first, as when text rasterised them while it was drawn: a page that the pictures would fill then takes
    // the text's glyphs beside those it already holds, and the pictures go on, rather than splitting a screen's text
    // and pictures over two pages that its frames then draw from by turns.
    for (size_t glyph = 0; glyph < glyphs_.size(); ++glyph) atlas.Add(glyphs_[glyph].key, *rasterised.glyphs[glyph]);
    for (size_t picture = 0; picture < requests_.size(); ++picture)
        AddRasterised(atlas, requests_[picture], *pictures[picture], rasterised.pictureErrors[picture]);
    requests_.clear();
    glyphs_.clear();
}

PicturesAhead::~PicturesAhead() {
    if (!worker_.joinable()) return;
    worker_.request_stop();
    changed_.notify_all();
}

void PicturesAhead::Ask(const PictureRequest& request) {
    {
        const std::scoped_lock locked(lock_);
        if (Knows(request.key)) {
            // A frame about to show it wants it whether or not the pages in use have room.
            if (!request.spare) NoLongerSpare(request.key);
            return;
        }
        queued_.push_back(request);
    }
    if (!worker_.joinable()) worker_ = std::jthread([this](const std::stop_token& stop) { Work(stop); });
    changed_.notify_all();
}

void PicturesAhead::AddReady(Atlas& atlas) {
    std::vector<Ready> ready;
    {
        const std::scoped_lock locked(lock_);
        if (ready_.empty()) return;
        ready = std::move(ready_);
        ready_.clear();
    }
    std::vector<Ready> waiting;
    int added = 0;
    for (Ready& picture : ready) {
        if (atlas.Holds(picture.request.key)) continue;
        const Vec2 size = picture.bitmap.box.Size();
        const int width = static_cast<int>(size.x);
        const int height = static_cast<int>(size.y);
        // Uploading takes time too: a frame adds one picture, and more while they stay within the budget.
        const bool room = picture.request.spare ? atlas.HasRoomInPagesInUse(width, height)
                                                : atlas.HasRoomWithoutMaking(width, height);
        if ((added == 0 || added + width * height <= kUploadedPixelsPerFrame) && room) {
            AddTo(atlas, picture);
            added += width * height;
        } else {
            picture.waitsForRoom = !room && picture.request.spare;
            waiting.push_back(std::move(picture));
        }
    }
    const std::scoped_lock locked(lock_);
    for (Ready& picture : waiting) ready_.push_back(std::move(picture));
}

const AtlasRegion* PicturesAhead::Take(Atlas& atlas, AtlasKey key, bool wait) {
    std::unique_lock locked(lock_);
    if (wait) {
        const auto queued = std::ranges::find(queued_, key, &PictureRequest::key);
        if (queued != queued_.end()) {
            queued_.erase(queued);
            return nullptr;
        }
        // One forgotten since it was started is of another size, and is left to be dropped once done.
        if (underWay_ && underWay_->request.key == key && underWay_->round == round_ &&
            underWay_->started < underWay_->bands) {
            std::string error;
            const int bands = underWay_->bands;
            const int bandsLeft = bands - underWay_->started;
            const AtlasBitmap bitmap = FinishUnderWay(locked, error);
            const PictureRequest request = underWay_->request;
            underWay_.reset();
            locked.unlock();
            changed_.notify_all();
            // The bands left are rasterised within the frame.
            atlas.CountRasterised(static_cast<int>(int64_t{request.width} * request.height * bandsLeft / bands));
            return &AddRasterised(atlas, request, bitmap, error);
        }
        changed_.wait(locked, [&] { return !underWay_ || !(underWay_->request.key == key); });
    }
    const auto found = std::ranges::find(ready_, key, [](const Ready& ready) { return ready.request.key; });
    if (found == ready_.end()) return nullptr;
    const Ready picture = std::move(*found);
    ready_.erase(found);
    locked.unlock();
    return &AddTo(atlas, picture);
}

AtlasBitmap PicturesAhead::FinishUnderWay(std::unique_lock<std::mutex>& locked, std::string& error) {
    UnderWay& picture = *underWay_;
    picture.takenOver = true;
    std::vector<int> left;
    while (const std::optional<int> band = picture.StartBand()) left.push_back(*band);
    locked.unlock();
    Parallel::For(static_cast<int>(left.size()), [&](int index) { picture.RasteriseBand(left[index]); });
    locked.lock();
    picture.done += static_cast<int>(left.size());
    changed_.wait(locked, [&] { return picture.done == picture.bands; });
    error = picture.Error();
    return AtlasBitmap(picture.pixels);
}

void PicturesAhead::Forget() {
    const std::scoped_lock locked(lock_);
    queued_.clear();
    ready_.clear();
    ++round_;
}

size_t PicturesAhead::Count() const {
    const std::scoped_lock locked(lock_);
    return queued_.size() + (underWay_ ? 1 : 0) +
           std::ranges::count_if(ready_, [](const Ready& ready) { return !ready.waitsForRoom; });
}

void PicturesAhead::Work(const std::stop_token& stop) {
    std::unique_lock locked(lock_);
    while (changed_.wait(locked, stop, [&] { return !queued_.empty() && !underWay_; })) {
        UnderWay& picture = underWay_.emplace(queued_.front(), round_);
        queued_.pop_front();
        while (const std::optional<int> band = stop.stop_requested() ? std::nullopt : picture.StartBand()) {
            locked.unlock();
            picture.RasteriseBand(*band);
            locked.lock();
            ++picture.done;
            changed_.notify_all();
        }
        // A frame that took it over finishes it, and lets the next be started.
        if (picture.takenOver || stop.stop_requested()) continue;
        // Every band is done, and a frame takes over only a picture with bands not yet started.
        locked.unlock();
        AtlasBitmap bitmap(picture.pixels);
        locked.lock();
        if (picture.round == round_) ready_.push_back({picture.request, std::move(bitmap), picture.Error()});
        underWay_.reset();
        changed_.notify_all();
    }
}

void PicturesAhead::NoLongerSpare(AtlasKey key) {
    if (underWay_ && underWay_->request.key == key) underWay_->request.spare = false;
    for (PictureRequest& queued : queued_) queued.spare = queued.spare && queued.key != key;
    for (Ready& ready : ready_) {
        if (ready.request.key != key) continue;
        ready.request.spare = false;
        ready.waitsForRoom = false;
    }
}

bool PicturesAhead::Knows(AtlasKey key) const {
    return (underWay_ && underWay_->request.key == key) ||
           std::ranges::find(queued_, key, &PictureRequest::key) != queued_.end() ||
           std::ranges::find(ready_, key, [](const Ready& ready) { return ready.request.key; }) != ready_.end();
}

PicturesAhead::UnderWay::UnderWay(const PictureRequest& request, int round)
    : request(request),
      round(round),
      pixels(request.width, request.height),
      bands(request.source->BandsFor(request.width, request.height)),
      errors(bands) {}

std::optional<int> PicturesAhead::UnderWay::StartBand() {
    return started < bands ? std::optional(started++) : std::nullopt;
}

void PicturesAhead::UnderWay::RasteriseBand(int band) {
    const auto [top, rows] = RowsOfBand(request.height, band, bands);
    RasteriseRowsInto(pixels, request, top, rows, errors[band]);
}

std::string PicturesAhead::UnderWay::Error() const {
    const auto failed = std::ranges::find_if(errors, [](const std::string& error) { return !error.empty(); });
    return failed == errors.end() ? "" : *failed;
}

const AtlasRegion& PicturesAhead::AddTo(Atlas& atlas, const Ready& ready) {
    return AddRasterised(atlas, ready.request, ready.bitmap, ready.error);
}
