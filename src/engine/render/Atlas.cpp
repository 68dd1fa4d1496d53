#include "engine/render/Atlas.h"

#include <SDL_render.h>

#include <cstring>
#include <utility>

#include "engine/core/Log.h"

namespace {

constexpr int kShelfStep = 8;
constexpr size_t kUsualPagesOfUsualSide = 5;
constexpr size_t kFewestUsualPages = 2;
/// The pixel density of a window 540 wide, for which the usual side is made.
constexpr float kUsualDensity = 0.75f;
/// Pages grow in steps of this many pixels.
constexpr int kPageSideStep = 256;
/// A page of this side already takes 256 MB.
constexpr int kLargestPageSide = 8192;
/// Filtering reads this far beyond a pixel.
constexpr int kFilterReach = 1;
/// Lets pictures that are no longer shown fill this many pages more than those in use needed, before those are moved.
constexpr size_t kSparePages = 1;
/// A few milliseconds of rasterising. Pictures are moved only in frames that have not yet rasterised that much, so
/// that a move spreads over frames rather than stalling one, and waits while a screen opens.
constexpr int kRasterisedPixelsPerFrame = 256 * 256;

/// Repeats the outermost pixels once all round, so that filtering never reads a neighbour.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + 2, bitmap.height + 2);
    for (int y = 0; y < padded.height; ++y) {
        const Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.height - 1));
        padded.At(0, y) = row[0];
        std::memcpy(&padded.At(1, y), row, bitmap.width * sizeof(Pixel));
        padded.At(padded.width - 1, y) = row[bitmap.width - 1];
    }
    return padded;
}

/// The bitmap's transparent margins, and whether it has any transparent pixel at all.
struct Coverage {
    Rect shown;
    bool opaque;
    bool white;
};

Coverage CoverageOf(const Bitmap& bitmap) {
    int left = bitmap.width;
    int right = -1;
    int top = bitmap.height;
    int bottom = -1;
    bool opaque = true;
    bool white = true;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Pixel pixel = bitmap.At(x, y);
            const uint8_t alpha = pixel.a;
            opaque &= alpha == 255;
            white &= pixel == Pixel{255, 255, 255, 255};
            if (alpha == 0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {{}, false, false};
    const float width = static_cast<float>(bitmap.width);
    const float height = static_cast<float>(bitmap.height);
    // Rows run downwards; the fractions, upwards.
    const Rect shown{{(left - kFilterReach) / width, 1 - (bottom + 1 + kFilterReach) / height},
                     {(right + 1 + kFilterReach) / width, 1 - (top - kFilterReach) / height}};
    return {shown.Intersection({{0, 0}, {1, 1}}), opaque, white};
}

}  // namespace

const AtlasRegion* Atlas::Find(AtlasKey key) {
    if (const auto found = regions_.find(key); found != regions_.end()) return &found->second;
    const auto left = oldRegions_.find(key);
    if (left == oldRegions_.end()) return nullptr;
    if (rasterisedPixels_ < kRasterisedPixelsPerFrame) return nullptr;
    oldPagesDrawn_ = true;
    return &left->second;
}

const AtlasRegion& Atlas::Add(AtlasKey key, const Bitmap& bitmap, Vec2 lowerLeft) {
    const Bitmap padded = Padded(bitmap);
    Shelf& shelf = ShelfFor(padded.width, padded.height);
    const SDL_Rect place{shelf.used, shelf.top, padded.width, padded.height};
    shelf.used += padded.width;
    SDL_UpdateTexture(shelf.texture, &place, padded.pixels.data(), padded.width * sizeof(Pixel));

    const Vec2 corner{place.x + 1.f, place.y + 1.f};
    const Vec2 size{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};
    const auto side = static_cast<float>(pageSide_);
    const Coverage coverage = CoverageOf(bitmap);
    return regions_[key] = {shelf.texture,
                            (corner + Vec2{0, size.y}) / side,
                            (corner + Vec2{size.x, 0}) / side,
                            {lowerLeft, lowerLeft + size},
                            coverage.shown,
                            coverage.opaque,
                            coverage.white};
}

void Atlas::Clear() {
    LetOldPagesGo();
    for (const Page& page : pages_) SDL_DestroyTexture(page.texture);
    for (SDL_Texture* texture : reserved_) SDL_DestroyTexture(texture);
    pages_.clear();
    reserved_.clear();
    shelves_.clear();
    regions_.clear();
    pagesInUse_ = 0;
    ++generation_;
}

void Atlas::SetDensity(float density) {
    Clear();
    // SDL's own software renderer names no largest size, and fails on textures larger than the usual page.
    SDL_RendererInfo device;
    const int deviceSide = SDL_GetRendererInfo(renderer_, &device) == 0 && device.max_texture_width > 0
                               ? std::min(device.max_texture_width, device.max_texture_height)
                               : kUsualPageSide;
    const float wanted = kUsualPageSide * std::max(density / kUsualDensity, 1.f);
    const int stepped = static_cast<int>(std::ceil(wanted / kPageSideStep)) * kPageSideStep;
    pageSide_ = std::max(kUsualPageSide, std::min({stepped, deviceSide, kLargestPageSide}));
}

size_t Atlas::UsualPages() const {
    const double share = static_cast<double>(kUsualPageSide) * kUsualPageSide / (double{1} * pageSide_ * pageSide_);
    return std::max(kFewestUsualPages, static_cast<size_t>(std::ceil(kUsualPagesOfUsualSide * share)));
}

void Atlas::Trim() {
    rasterisedPixels_ = 0;
    if (!oldPages_.empty()) {
        if (std::exchange(oldPagesDrawn_, false)) {
            // Text keeps its glyphs' regions, so it must look them up again to move them.
            ++generation_;
            return;
        }
        LetOldPagesGo();
        pagesInUse_ = pages_.size();
        return;
    }
    if (pagesInUse_ == 0) pagesInUse_ = pages_.size();
    if (pages_.size() > pagesInUse_ + kSparePages) StartMoving();
}

void Atlas::StartMoving() {
    for (const Page& page : pages_) oldPages_.push_back(page.texture);
    pages_.clear();
    shelves_.clear();
    // Moving the map keeps the addresses of its regions, which text may still hold.
    oldRegions_ = std::move(regions_);
    regions_.clear();
    ++generation_;
}

void Atlas::LetOldPagesGo() {
    if (oldPages_.empty()) return;
    // Making a page takes the driver longer than a frame has, so the usual few are kept for reuse.
    for (SDL_Texture* texture : oldPages_) {
        if (pages_.size() + reserved_.size() < UsualPages())
            reserved_.push_back(texture);
        else
            SDL_DestroyTexture(texture);
    }
    oldPages_.clear();
    oldRegions_.clear();
    oldPagesDrawn_ = false;
    ++generation_;
}

void Atlas::ReservePage() {
    // The pages of a move come back when it ends.
    if (pages_.empty() || !oldPages_.empty() || pages_.size() + reserved_.size() >= UsualPages()) return;
    reserved_.push_back(CreateTexture());
    // Drivers put off the work until the first upload.
    const SDL_Rect corner{0, 0, 1, 1};
    const Pixel clear;
    SDL_UpdateTexture(reserved_.back(), &corner, &clear, sizeof clear);
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    const int rounded = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves_) {
        const bool snug = shelf.height >= height && shelf.height <= rounded + rounded / 3;
        if (snug && shelf.used + width <= pageSide_) return shelf;
    }
    Page& page = PageFor(rounded);
    shelves_.push_back({page.texture, page.used, rounded, 0});
    page.used += rounded;
    return shelves_.back();
}

Atlas::Page& Atlas::PageFor(int height) {
    for (Page& page : pages_) {
        if (page.used + height <= pageSide_) return page;
    }
    if (reserved_.empty()) reserved_.push_back(CreateTexture());
    pages_.push_back({reserved_.back(), 0});
    reserved_.pop_back();
    return pages_.back();
}

SDL_Texture* Atlas::CreateTexture() const {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pageSide_, pageSide_);
    if (!texture) Fail("Cannot create a texture: {}", SDL_GetError());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}
