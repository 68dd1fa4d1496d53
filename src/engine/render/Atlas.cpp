#include "engine/render/Atlas.h"

#include <SDL_render.h>
#include <SDL_video.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

#include "engine/core/FrameCosts.h"
#include "engine/core/Log.h"

namespace {

constexpr int kShelfStep = 8;
/// Pages made ahead of need. One lets the next frame add its pictures at once, and memory holds only that page more.
constexpr size_t kPagesAhead = 1;
/// The pixel density of a window 540 wide, for which the usual side is made.
constexpr float kUsualDensity = 0.75f;
/// Sums of frame times miss round figures by a hair; a second this close counts as passed.
constexpr double kClockTolerance = 1e-6;
/// Pages grow in steps of this many pixels.
constexpr int kPageSideStep = 256;
/// A page of this side already takes 256 MB.
constexpr int kLargestPageSide = 8192;

/// What a page of that side takes in memory.
constexpr size_t BytesOfPage(int side) {
    return static_cast<size_t>(side) * side * sizeof(Pixel);
}

/// A quiet frame makes pages ahead until they take the memory of one page of this side, or four of the usual side, so
/// that a software driver, whose pages keep the usual side, makes the many that a dense window wants within a short
/// title.
constexpr int kSideOfPagesAheadInAFrame = 4096;
/// The pages kept made take no more memory than four pages of 4096 pixels, which a player's machine holds beside the
/// game: in a denser window the pictures in use fill more, and pages beyond those kept are made when they are needed.
constexpr size_t kBytesOfPagesHeld = 4 * BytesOfPage(kSideOfPagesAheadInAFrame);
/// Filtering reads this far beyond a pixel.
constexpr int kFilterReach = 1;
/// A bitmap takes this many pixels more each way in the atlas, for its repeated edge.
constexpr int kPadding = 2 * kFilterReach;
/// Lets pictures that are no longer shown fill this many pages more than those in use needed, before those are moved.
constexpr size_t kSparePages = 1;
/// The share of a page that the pictures of a frame may fill and still be moved together onto one.
constexpr double kGatheredShare = 0.5;
/// Frames running (about a second) whose pictures lie on more pages than they need before they are gathered: a screen
/// that is passed through is left alone.
constexpr int kSpreadFramesBeforeMove = 60;

/// How many times the side of a picture in a window of that density is its side in a window 540 wide, or more.
float Growth(float density) {
    return std::max(density / kUsualDensity, 1.f);
}

/// Hands what the frame has sent to the driver, so that a driver that rasterises on threads of its own starts on it
/// while this thread goes on to other work.
void LetDriverStart(SDL_Renderer* renderer) {
    SDL_RenderFlush(renderer);
    SDL_RendererInfo device;
    if (SDL_GetRendererInfo(renderer, &device) != 0 || std::string_view(device.name).rfind("opengl", 0) != 0) return;
    using Flush = void (*)();
    if (const auto flush = reinterpret_cast<Flush>(SDL_GL_GetProcAddress("glFlush"))) flush();
}

/// Shelves come in steps of a few pixels of height, so that bitmaps of about the same height share one.
int ShelfHeight(int height) {
    return (height + kShelfStep - 1) / kShelfStep * kShelfStep;
}

/// Repeats the outermost pixels once all round, so that filtering never reads a neighbour.
Bitmap Padded(const Bitmap& bitmap) {
    Bitmap padded(bitmap.width + kPadding, bitmap.height + kPadding);
    for (int y = 0; y < padded.height; ++y) {
        const Pixel* row = &bitmap.At(0, std::clamp(y - 1, 0, bitmap.height - 1));
        padded.At(0, y) = row[0];
        std::memcpy(&padded.At(1, y), row, bitmap.width * sizeof(Pixel));
        padded.At(padded.width - 1, y) = row[bitmap.width - 1];
    }
    return padded;
}

/// Pixels [left, right) x [top, bottom) of a bitmap, rows running downwards.
struct PixelBox {
    int left;
    int top;
    int right;
    int bottom;

    bool IsEmpty() const { return right <= left || bottom <= top; }
};

/// Counts the pixels that are not wholly opaque in any box of a bitmap, each at once.
class SeeThroughCount {
public:
    explicit SeeThroughCount(const Bitmap& bitmap)
        : stride_(bitmap.width + 1), sums_(static_cast<size_t>(stride_) * (bitmap.height + 1)) {
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x)
                At(x + 1, y + 1) = (bitmap.At(x, y).a < 255) + At(x, y + 1) + At(x + 1, y) - At(x, y);
        }
    }

    int In(const PixelBox& box) const {
        return At(box.right, box.bottom) - At(box.left, box.bottom) - At(box.right, box.top) + At(box.left, box.top);
    }

private:
    int& At(int x, int y) { return sums_[static_cast<size_t>(y) * stride_ + x]; }
    int At(int x, int y) const { return sums_[static_cast<size_t>(y) * stride_ + x]; }

    int stride_;
    std::vector<int> sums_;
};

/// A large box of opaque pixels about the middle of the bitmap, such as a panel's rounded frame leaves: the opaque row
/// and column through the middle, narrowed until no corner shows through. Empty when the middle is not opaque.
PixelBox OpaqueMiddle(const Bitmap& bitmap) {
    constexpr int kSteps = 64;
    const int middleX = bitmap.width / 2;
    const int middleY = bitmap.height / 2;
    const auto opaque = [&](int x, int y) { return bitmap.At(x, y).a == 255; };
    if (!opaque(middleX, middleY)) return {};
    PixelBox box{middleX, middleY, middleX + 1, middleY + 1};
    while (box.left > 0 && opaque(box.left - 1, middleY)) --box.left;
    while (box.right < bitmap.width && opaque(box.right, middleY)) ++box.right;
    while (box.top > 0 && opaque(middleX, box.top - 1)) --box.top;
    while (box.bottom < bitmap.height && opaque(middleX, box.bottom)) ++box.bottom;
    const SeeThroughCount seeThrough(bitmap);
    const int stepX = std::max(1, bitmap.width / kSteps);
    const int stepY = std::max(1, bitmap.height / kSteps);
    while (!box.IsEmpty() && seeThrough.In(box) > 0)
        box = {box.left + stepX, box.top + stepY, box.right - stepX, box.bottom - stepY};
    return box;
}

/// The part of a bitmap that `box` is, from (0, 0) at its lower left to (1, 1), grown by `margin` pixels all round.
Rect FractionOf(const Bitmap& bitmap, const PixelBox& box, int margin) {
    const float width = static_cast<float>(bitmap.width);
    const float height = static_cast<float>(bitmap.height);
    // Rows run downwards; the fractions, upwards.
    const Rect part{{(box.left - margin) / width, 1 - (box.bottom + margin) / height},
                    {(box.right + margin) / width, 1 - (box.top - margin) / height}};
    return part.Intersection({{0, 0}, {1, 1}});
}

/// What a bitmap shows and what it hides.
struct Coverage {
    Rect shown;
    Rect opaque;
    bool white;
};

Coverage CoverageOf(const Bitmap& bitmap) {
    PixelBox shown{bitmap.width, bitmap.height, 0, 0};
    bool opaque = true;
    bool white = true;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Pixel pixel = bitmap.At(x, y);
            opaque &= pixel.a == 255;
            white &= pixel == Pixel{255, 255, 255, 255};
            if (pixel.a == 0) continue;
            shown = {std::min(shown.left, x), std::min(shown.top, y), std::max(shown.right, x + 1),
                     std::max(shown.bottom, y + 1)};
        }
    }
    if (shown.IsEmpty()) return {};
    // Filtering blends in the neighbouring pixels: the shown part takes them in, and an opaque middle leaves them out.
    // The edge of the bitmap repeats, so a wholly opaque one is opaque to its edge.
    const PixelBox middle = opaque ? PixelBox{} : OpaqueMiddle(bitmap);
    const Rect opaquePart = opaque             ? Rect{{0, 0}, {1, 1}}
                            : middle.IsEmpty() ? Rect{}
                                               : FractionOf(bitmap, middle, -kFilterReach);
    return {FractionOf(bitmap, shown, kFilterReach), opaquePart, white};
}

}  // namespace

AtlasBitmap::AtlasBitmap(const Bitmap& bitmap, Vec2 lowerLeft)
    : padded(Padded(bitmap)),
      box{lowerLeft, lowerLeft + Vec2{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}} {
    const Coverage coverage = CoverageOf(bitmap);
    shown = coverage.shown;
    opaque = coverage.opaque;
    white = coverage.white;
}

const AtlasRegion* Atlas::Find(AtlasKey key, bool largeMovesAside, bool shown) {
    if (const auto found = regions_.find(key); found != regions_.end()) {
        if (shown) CountShown(found->second);
        return &HandOut(key, found->second);
    }
    if (!shown) return nullptr;
    const auto left = oldRegions_.find(key);
    if (left == oldRegions_.end()) return nullptr;
    if (std::exchange(drawnFromOldGeneration_, generation_) != generation_) drawnFromOld_.clear();
    const Vec2 size = left->second.box.Size();
    // Once drawn from its old page, it stays there for the generation, though a page made since has room for it.
    if (!drawnFromOld_.contains(key) && rasterisedPixels_ < kRasterisedPixelsPerFrame &&
        !(largeMovesAside && MovesAside(key)) &&
        HasRoomWithoutMaking(static_cast<int>(size.x), static_cast<int>(size.y)))
        return nullptr;
    oldPagesDrawn_ = true;
    drawnFromOld_.insert(key);
    return &HandOut(key, left->second);
}

const AtlasRegion& Atlas::Add(AtlasKey key, const Bitmap& bitmap, Vec2 lowerLeft) {
    return Add(key, AtlasBitmap(bitmap, lowerLeft));
}

const AtlasRegion& Atlas::Add(AtlasKey key, const AtlasBitmap& bitmap) {
    const Bitmap& padded = bitmap.padded;
    Shelf& shelf = ShelfFor(padded.width, padded.height);
    const SDL_Rect place{shelf.used, shelf.top, padded.width, padded.height};
    shelf.used += padded.width;
    const FrameCosts::Section cost("atlas uploads");
    SDL_UpdateTexture(shelf.texture, &place, padded.pixels.data(), padded.width * sizeof(Pixel));

    const Vec2 corner{place.x + 1.f, place.y + 1.f};
    const Vec2 size = bitmap.box.Size();
    const auto side = static_cast<float>(pageSide_);
    CheckStillHeld(&key);
    AtlasRegion& region = regions_[key] = {shelf.texture,
                                           (corner + Vec2{0, size.y}) / side,
                                           (corner + Vec2{size.x, 0}) / side,
                                           bitmap.box,
                                           bitmap.shown,
                                           bitmap.opaque,
                                           bitmap.white};
    CountShown(region);
    return HandOut(key, region);
}

void Atlas::CountShown(const AtlasRegion& region) {
    if (shownRegions_.empty() || shownRegions_.back() != &region) shownRegions_.push_back(&region);
    if (std::find(shownPages_.rbegin(), shownPages_.rend(), region.texture) == shownPages_.rend())
        shownPages_.push_back(region.texture);
}

bool Atlas::LastFrameSpread() {
    if (shownPages_.size() < 2) return false;
    std::sort(shownRegions_.begin(), shownRegions_.end());
    shownRegions_.erase(std::unique(shownRegions_.begin(), shownRegions_.end()), shownRegions_.end());
    double area = 0;
    for (const AtlasRegion* region : shownRegions_) {
        const Vec2 size = region->box.Size();
        area += (size.x + kPadding) * (size.y + kPadding);
    }
    return area <= kGatheredShare * pageSide_ * pageSide_;
}

void Atlas::Clear() {
    LetOldPagesGo();
    for (const Page& page : pages_) {
        LetGo(page.texture);
        SDL_DestroyTexture(page.texture);
    }
    for (SDL_Texture* texture : reserved_) SDL_DestroyTexture(texture);
    pages_.clear();
    reserved_.clear();
    shelves_.clear();
    regions_.clear();
    shownRegions_.clear();
    shownPages_.clear();
    spreadFrames_ = 0;
    pagesInUse_ = 0;
    ++generation_;
    CheckStillHeld();
}

void Atlas::SetDensity(float density) {
    const int side = PageSideFor(density);
    fewestPagesHeld_ = FewestPagesHeld(density, side);
    if (side == pageSide_) {
        KeepPagesForReuse();
        LetSurplusPagesGo();
        return;
    }
    Clear();
    pageSide_ = side;
}

size_t Atlas::FewestPagesHeld(float density, int side) {
    // Pictures take the square of the density in pixels, and the pages held hold as much of them at any density, as
    // far as the memory allows.
    const double wantedSide = kUsualPageSide * Growth(density);
    const double pagesPerUsualPage = wantedSide * wantedSide / (static_cast<double>(side) * side);
    const size_t wanted = std::max(kFewestPagesAtUsualDensity,
                                   static_cast<size_t>(std::ceil(kFewestPagesAtUsualDensity * pagesPerUsualPage)));
    return std::min(wanted, std::max(kBytesOfPagesHeld / BytesOfPage(side), kPagesAhead));
}

void Atlas::LetSurplusPagesGo() {
    // Pages kept for a denser window are memory that this one does not want.
    while (reserved_.size() > std::max(kPagesAhead, fewestPagesHeld_)) {
        SDL_DestroyTexture(reserved_.back());
        reserved_.pop_back();
    }
}

int Atlas::PageSideFor(float density) const {
    // SDL's own software renderer draws from pages of the usual side, and names no largest size, in a window or on a
    // surface; it tells itself apart by its flag.
    SDL_RendererInfo device;
    const bool known = SDL_GetRendererInfo(renderer_, &device) == 0 && !(device.flags & SDL_RENDERER_SOFTWARE) &&
                       device.max_texture_width > 0 && device.max_texture_height > 0;
    const int deviceSide = known ? std::min(device.max_texture_width, device.max_texture_height) : kUsualPageSide;
    const float wanted = kUsualPageSide * Growth(density);
    const int stepped = static_cast<int>(std::ceil(wanted / kPageSideStep)) * kPageSideStep;
    return std::max(kUsualPageSide, std::min({stepped, deviceSide, kLargestPageSide}));
}

void Atlas::KeepPagesForReuse() {
    StartMoving();
    LetOldPagesGo();
    shownRegions_.clear();
    shownPages_.clear();
    pagesInUse_ = 0;
    CheckStillHeld();
}

void Atlas::Trim() {
    rasterisedPixels_ = 0;
    spreadFrames_ = LastFrameSpread() ? spreadFrames_ + 1 : 0;
    shownRegions_.clear();
    shownPages_.clear();
    if (letsPagesGo_) {
        LetEveryPageGo();
        return;
    }
    if (!oldPages_.empty()) {
        if (std::exchange(oldPagesDrawn_, false)) {
            // Text keeps its glyphs' regions, so it must look them up again to move them.
            ++generation_;
            return;
        }
        LetOldPagesGo();
        CheckStillHeld();
        pagesInUse_ = pages_.size();
        return;
    }
    if (pagesInUse_ == 0) pagesInUse_ = pages_.size();
    // Pictures are gathered once for each page opened since the last move, so that those which do not fit one after
    // all are not moved over and over.
    const bool spread = spreadFrames_ >= kSpreadFramesBeforeMove && pages_.size() > pagesInUse_;
    if (pages_.size() > pagesInUse_ + kSparePages || spread) StartMoving();
}

void Atlas::StartMoving() {
    for (const Page& page : pages_) oldPages_.push_back(page.texture);
    pages_.clear();
    shelves_.clear();
    // Moving the map keeps the addresses of its regions, which text may still hold.
    oldRegions_ = std::move(regions_);
    regions_.clear();
    spreadFrames_ = 0;
    ++generation_;
}

void Atlas::LetOldPagesGo() {
    if (oldPages_.empty()) return;
    // Making a page takes the driver longer than a frame has, so those still wanted are kept for reuse.
    for (SDL_Texture* texture : oldPages_) {
        LetGo(texture);
        if (PagesWantedAhead() > 0)
            reserved_.push_back(texture);
        else
            SDL_DestroyTexture(texture);
    }
    oldPages_.clear();
    oldRegions_.clear();
    oldPagesDrawn_ = false;
    moveWaitsForPage_ = false;
    ++generation_;
}

void Atlas::LetEveryPageGo() {
    // The reserve hands out its last page first, so the page used first goes in last.
    std::ranges::reverse(pages_);
    StartMoving();
    LetOldPagesGo();
    CheckStillHeld();
    pagesInUse_ = 0;
}

size_t Atlas::PagesWantedAhead() const {
    const auto shortOf = [](size_t wanted, size_t have) { return wanted - std::min(wanted, have); };
    return std::max(shortOf(kPagesAhead, reserved_.size()),
                    shortOf(fewestPagesHeld_, pages_.size() + reserved_.size()));
}

size_t Atlas::PagesToMakeAhead(double now) {
    const bool madeOne = std::exchange(pagesMadeBefore_, pagesMadeInFrames_) != pagesMadeInFrames_;
    const bool rasterisedMuch = rasterisedPixels_ >= kRasterisedPixelsPerFrame;
    if (rasterisedMuch || madeOne || !quietSince_) quietSince_ = now;
    // A move makes no page beyond the one it waits for: its old pages come back when it ends.
    if (!oldPages_.empty()) return moveWaitsForPage_ && reserved_.empty() ? 1 : 0;
    // A frame that has made a page for itself makes no other.
    if (pages_.empty() || madeOne) return 0;
    // The next page is wanted soon when the largest picture would not fit beside those in use, and is made by the
    // first frame that has not spent its time rasterising; until then, and for the pages beyond it, a second of frames
    // with time to spare comes first, and then each frame that stays so makes some, so that the title page has made
    // them all while it waits for the player, before the battle plays. On pages of 2048 pixels the largest picture
    // fits only on an empty page, so there the next is wanted soon.
    const bool wantedSoon = !PagesHaveRoomFor(ShelfHeight(kMaxSide + kPadding));
    if (reserved_.size() < kPagesAhead && wantedSoon) return rasterisedMuch ? 0 : 1;
    if (now - *quietSince_ < kQuietSecondsBeforePageHeld - kClockTolerance) return 0;
    return std::min(PagesWantedAhead(),
                    std::max<size_t>(BytesOfPage(kSideOfPagesAheadInAFrame) / BytesOfPage(pageSide_), 1));
}

void Atlas::ReservePage(double now) {
    const size_t pages = PagesToMakeAhead(now);
    if (pages == 0) return;
    moveWaitsForPage_ = false;
    // Making a large page takes the driver about as long as drawing a frame: the two go on side by side.
    LetDriverStart(renderer_);
    for (size_t page = 0; page < pages; ++page) MakePageAhead();
}

void Atlas::MakePageAhead() {
    Log::Info("Making an atlas page of {} pixels ahead of need", pageSide_);
    reserved_.push_back(CreateTexture());
    // Drivers put off the work until the first upload.
    const SDL_Rect corner{0, 0, 1, 1};
    const Pixel clear;
    SDL_UpdateTexture(reserved_.back(), &corner, &clear, sizeof clear);
}

Atlas::Shelf* Atlas::SnugShelf(int width, int height) {
    const int rounded = ShelfHeight(height);
    for (Shelf& shelf : shelves_) {
        const bool snug = shelf.height >= height && shelf.height <= rounded + rounded / 3;
        if (snug && shelf.used + width <= pageSide_) return &shelf;
    }
    return nullptr;
}

Atlas::Shelf* Atlas::RoomyShelf(int width, int height) {
    Shelf* roomy = nullptr;
    for (Shelf& shelf : shelves_) {
        if (shelf.height >= height && shelf.used + width <= pageSide_ && (!roomy || shelf.height < roomy->height))
            roomy = &shelf;
    }
    return roomy;
}

bool Atlas::PagesHaveRoomFor(int height) const {
    return std::ranges::any_of(pages_, [&](const Page& page) { return page.used + height <= pageSide_; });
}

bool Atlas::MovesAside(AtlasKey key) const {
    if (regions_.contains(key)) return false;
    const auto left = oldRegions_.find(key);
    return left != oldRegions_.end() &&
           left->second.box.Width() * left->second.box.Height() > kRasterisedPixelsPerFrame;
}

bool Atlas::HasRoomWithoutMaking(int width, int height) {
    // The first page is made for the first frame that draws a picture.
    if ((pages_.empty() && oldPages_.empty()) || HasRoomFor(width + kPadding, height + kPadding)) return true;
    if (!oldPages_.empty()) moveWaitsForPage_ = true;
    return false;
}

bool Atlas::HasRoomInPagesInUse(int width, int height) {
    // A move's fresh pages are for the pictures that it moves.
    if (!oldPages_.empty()) return false;
    width += kPadding;
    height += kPadding;
    return SnugShelf(width, height) || PagesHaveRoomFor(ShelfHeight(height)) || RoomyShelf(width, height);
}

bool Atlas::HasRoomFor(int width, int height) {
    return SnugShelf(width, height) || PagesHaveRoomFor(ShelfHeight(height)) || RoomyShelf(width, height) ||
           !reserved_.empty();
}

Atlas::Shelf& Atlas::ShelfFor(int width, int height) {
    if (Shelf* snug = SnugShelf(width, height)) return *snug;
    const int rounded = ShelfHeight(height);
    // Rather than open a page, a bitmap goes beside taller ones, so that the pictures of a frame lie on few pages.
    if (!PagesHaveRoomFor(rounded)) {
        if (Shelf* roomy = RoomyShelf(width, height)) return *roomy;
    }
    Page& page = PageFor(rounded);
    shelves_.push_back({page.texture, page.used, rounded, 0});
    page.used += rounded;
    return shelves_.back();
}

bool Atlas::MakesPageFor(int width, int height) {
    // Adding takes room and makes none, but for a page that it makes, which is what this tells of.
    return !HasRoomFor(width + kPadding, height + kPadding);
}

void Atlas::MakePageForFrame() {
    ++pagesMadeInFrames_;
    Log::Info("Making an atlas page of {} pixels for the frame", pageSide_);
    reserved_.push_back(CreateTexture());
}

Atlas::Page& Atlas::PageFor(int height) {
    for (Page& page : pages_) {
        if (page.used + height <= pageSide_) return page;
    }
    if (reserved_.empty()) MakePageForFrame();
    pages_.push_back({reserved_.back(), 0});
    reserved_.pop_back();
    return pages_.back();
}

const AtlasRegion& Atlas::HandOut(AtlasKey key, const AtlasRegion& region) {
    if (checksRule_) {
        keysHandedOut_[key] = generation_;
        pagesHandedOut_[region.texture] = generation_;
    }
    return region;
}

void Atlas::LetGo(SDL_Texture* page) {
    if (checksRule_) letGo_.push_back(page);
}

void Atlas::CheckStillHeld(const AtlasKey* added) {
    if (!checksRule_) return;
    if (const auto found = added ? keysHandedOut_.find(*added) : keysHandedOut_.end();
        found != keysHandedOut_.end() && found->second == generation_)
        Fail("A picture handed out in generation {} of the atlas has moved within it", generation_);
    for (SDL_Texture* page : std::exchange(letGo_, {})) {
        const auto found = pagesHandedOut_.find(page);
        if (found == pagesHandedOut_.end()) continue;
        if (found->second == generation_)
            Fail("A page of the atlas drawn from in generation {} has gone within it", generation_);
        // A page made later may come at the same address.
        pagesHandedOut_.erase(found);
    }
}

SDL_Texture* Atlas::CreateTexture() const {
    const FrameCosts::Section cost("making atlas pages");
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pageSide_, pageSide_);
    if (!texture) Fail("Cannot create a texture: {}", SDL_GetError());
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}
