#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Bitmap.h"

struct SDL_Renderer;
struct SDL_Texture;

/// Names a bitmap by what it was made from and how.
struct AtlasKey {
    const void* source = nullptr;
    uint64_t variant = 0;

    friend bool operator==(AtlasKey, AtlasKey) = default;
};

/// Where a bitmap lies in a texture.
struct AtlasRegion {
    SDL_Texture* texture = nullptr;
    /// Texture coordinates of the bitmap's lower-left and upper-right corners.
    Vec2 lowerLeft;
    Vec2 upperRight;
    /// The bitmap's pixels around the origin it was added with, y up.
    Rect box;
    /// The part of the bitmap, from (0, 0) at its lower left to (1, 1), outside which it is wholly transparent, even
    /// where filtering blends neighbouring pixels.
    Rect shown{{0, 0}, {1, 1}};
    /// The part of the bitmap, in the same terms, that is opaque all over, even where filtering blends neighbouring
    /// pixels; empty when there is none to speak of.
    Rect opaque;
    /// Whether every pixel is opaque white, so that what is drawn of it is the paint's colour alone.
    bool white = false;
};

/// A bitmap made ready to be added to the atlas: with its outermost pixels repeated once all round, so that filtering
/// never reads a neighbour, and measured for what it shows and hides. Making one touches no atlas, so that the threads
/// that rasterise can make them while the frame goes on.
struct AtlasBitmap {
    explicit AtlasBitmap(const Bitmap& bitmap, Vec2 lowerLeft = {});

    Bitmap padded;
    /// The bitmap's pixels around its origin, y up.
    Rect box;
    /// As in `AtlasRegion`.
    Rect shown;
    Rect opaque;
    bool white = false;
};

/// Packs the sprites and glyphs in use into a few large textures, so that most of a frame is one draw call.
class Atlas {
public:
    /// A few milliseconds of rasterising. Pictures are moved only in frames that have not yet rasterised that much, so
    /// that a move spreads over frames rather than stalling one, and waits while a screen opens; nor does a frame that
    /// has rasterised that much make a page ahead.
    static constexpr int kRasterisedPixelsPerFrame = 256 * 256;
    /// The pages held beyond the next one made ahead wait for a second of the game's clock of frames that make no page
    /// for themselves and rasterise little, since making one takes a software driver longer than a frame: the first
    /// frames of a screen, the title page's among them, have none to spare. A second and not a count of frames, for a
    /// software driver draws the title page at a third of the rate of GL, or less in a large window.
    static constexpr double kQuietSecondsBeforePageHeld = 1;
    /// The longest side of a bitmap that can be added.
    static constexpr int kMaxSide = 2046;
    /// The side of a page at the pixel density of a window 540 wide; denser windows get larger pages, so that the
    /// pictures of a frame fill as few pages at any size.
    static constexpr int kUsualPageSide = kMaxSide + 2;

    explicit Atlas(SDL_Renderer* renderer) : renderer_(renderer) {}
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas() { Clear(); }

    /// Regions stay valid until the generation changes. None means that the bitmap must be added. While the pictures in
    /// use move to fresh pages, one that is still on an old page counts as missing as long as this frame has time to
    /// move it; once handed out from there, it is found there until the generation changes.
    ///
    /// With `largeMovesAside`, the caller moves a picture too large to be rasterised again within a frame by other
    /// means: it is found on its old page, and `MovesAside` tells so, until a fresh region is added under its key.
    /// Without `shown`, for a picture that the frame does not let be seen, it is found only on a page in use, and
    /// neither keeps a page in use nor is taken along by a move.
    const AtlasRegion* Find(AtlasKey key, bool largeMovesAside = false, bool shown = true);
    /// Whether the key's region lies on a page that the pictures in use are moving from, and is too large to be
    /// rasterised again within a frame.
    bool MovesAside(AtlasKey key) const;
    /// Whether the key has a region on a page in use, without counting it as shown.
    bool Holds(AtlasKey key) const { return regions_.contains(key); }
    /// Whether a bitmap of that size can be added without making a page within the frame. When it cannot, a move
    /// waits for a page to be made ahead.
    bool HasRoomWithoutMaking(int width, int height);
    /// Whether it fits on the pages in use, leaving those made ahead alone; never while a move goes on.
    bool HasRoomInPagesInUse(int width, int height);
    /// Whether adding a bitmap of that size makes a page within the frame, whatever the frame adds before it.
    bool MakesPageFor(int width, int height);
    /// Makes now the page that the frame would make for itself on its next `Add`, so that a caller can have the driver
    /// make it while other threads rasterise what goes on it.
    void MakePageForFrame();
    const AtlasRegion& Add(AtlasKey key, const Bitmap& bitmap, Vec2 lowerLeft = {});
    const AtlasRegion& Add(AtlasKey key, const AtlasBitmap& bitmap);
    /// The frame being drawn rasterises that many pixels for the atlas. Pictures move only in frames that rasterise
    /// little.
    void CountRasterised(int pixels) { rasterisedPixels_ += pixels; }
    /// What the frame being drawn, or the last one, has rasterised.
    int RasterisedPixels() const { return rasterisedPixels_; }

    void Clear();
    /// Sizes the pages for that many window pixels to a design unit, as far as the device allows, and lets every
    /// picture go, since each is rasterised for a density. Pages of a side that stays are kept for the pictures to
    /// come, as many as the new density holds, and the rest are destroyed at once, so that a resize to a density no
    /// higher makes no page while the battle plays. A higher density wants more pages: its pictures fill those kept
    /// first, and the frames after the resize make those they still lack, as the first frames do. Pages of another
    /// side are destroyed, and the frames after it make all the pages they need. So a resize that raises the density,
    /// or changes the side, makes pages in the frames that follow it, battle frames among them.
    void SetDensity(float density);
    int PageSide() const { return pageSide_; }
    /// Once pictures that are no longer shown have made the atlas open pages beyond those in use and a spare, or the
    /// pictures of frame after frame lie on more pages than they would fill together, moves those that are still shown
    /// to fresh pages, a few in each frame, and then lets the old pages go. So a frame draws from few pages, in few
    /// calls. Call it between frames.
    void Trim();
    /// A driver can take longer than a frame has to make a page, so pages are made ahead of need, none in a frame
    /// that made one for itself. The next beyond those in use is made once the largest picture would
    /// not fit beside them, by the first frame from then on that has not rasterised much. A few more wait until frames
    /// have run for a second of `now`, the game's clock, without making a page or rasterising much, as on a page that
    /// waits for the player, and then come in each such frame after it, as many as take the memory of one page of 4096
    /// pixels (four of the usual side), so that even a short title page makes them before the battle plays. So a frame
    /// that adds pictures finds a page ready unless busy frames came before it, when it makes one itself; the pages
    /// held come to the few (as many as the pictures of the battle and its screens need at the density, however large
    /// the device lets a page be, and no more than the memory that four pages of 4096 pixels take) or to those in use
    /// and one, and the busy first frames of a screen make no page that they do not need. A move takes its fresh pages
    /// from there too, and waits for the next rather than making one in a frame. Call it once a frame has been sent,
    /// before it is presented: the page is made while the driver draws the frame.
    void ReservePage(double now);
    /// The pages held: in use, made ahead, and those that pictures are moving from.
    size_t PagesHeld() const { return pages_.size() + reserved_.size() + oldPages_.size(); }
    /// How many times a frame had to make a page for the pictures it added, because none was made ahead.
    int PagesMadeInFrames() const { return pagesMadeInFrames_; }
    /// Changes with each `Clear`, and in each frame of a move, for those who keep regions from one frame to the next.
    ///
    /// What keeps drawn pixels from one frame to the next (text's glyphs, the `Batcher`'s kept textures) rests on
    /// this: while the generation stays the same, each key that was handed out keeps its region, and the pixels under
    /// every region handed out stay as they are. So whatever moves a picture to another place, or lets a page go to be
    /// destroyed or written over, changes the generation before anyone draws again. Debug builds check it, and fail
    /// where it breaks; so does every build once `CheckRule` asks.
    int Generation() const { return generation_; }
    /// With `true`, notes each key and page handed out, and fails where the rule of `Generation` breaks. Debug
    /// builds always check; tests ask for it in every build, so that the build players get is checked too.
    void CheckRule(bool check) { checksRule_ = check || kDebugBuild; }
    /// For tests, with `true`: from the next trim on, each one lets every page go, as a move does once it ends, and
    /// takes them back in the order they were used, so that each frame lays its pictures out afresh, in the order in
    /// which it asks for them, on the very pages that held others a frame before. A long session comes to that now
    /// and then, when a move's fresh pages are those that an earlier move let go; here every frame does.
    void LetPagesGoEachFrame(bool let) { letsPagesGo_ = let; }

private:
    /// Pages kept made in a window 540 wide, so that no page is made while the battle plays: the battle and the
    /// screens over it fill two, and a move onto fresh ones holds two old pages until it ends. A page more would only
    /// be memory: at the side of a window 1080 wide it takes 64 MB.
    static constexpr size_t kFewestPagesAtUsualDensity = 4;

    /// A row of bitmaps of about the same height.
    struct Shelf {
        SDL_Texture* texture;
        int top;
        int height;
        int used;
    };
    struct Page {
        SDL_Texture* texture;
        int used;
    };
    struct Hash {
        size_t operator()(AtlasKey key) const { return reinterpret_cast<uintptr_t>(key.source) * 31 + key.variant; }
    };

    using Regions = std::unordered_map<AtlasKey, AtlasRegion, Hash>;

    /// A shelf that a bitmap of that padded size fits on as it is; none when it needs a new shelf.
    Shelf* SnugShelf(int width, int height);
    /// The lowest shelf taller than a bitmap of that padded size that has room for it beside what it holds.
    Shelf* RoomyShelf(int width, int height);
    /// Whether a page in use has room for a new shelf of that height.
    bool PagesHaveRoomFor(int height) const;
    Shelf& ShelfFor(int width, int height);
    Page& PageFor(int height);
    SDL_Texture* CreateTexture() const;
    /// How many pages more are wanted made ahead.
    size_t PagesWantedAhead() const;
    /// How many pages the frame just sent makes ahead; it counts the quiet frames, so call it once a frame.
    size_t PagesToMakeAhead(double now);
    void MakePageAhead();
    /// The side of a page for that density, as far as the device allows.
    int PageSideFor(float density) const;
    /// Lets every picture go, and keeps the pages that were in use, or made ahead, to be used afresh.
    void KeepPagesForReuse();
    /// How many pages are kept made at that density on pages of that side.
    static size_t FewestPagesHeld(float density, int side);
    /// Destroys the pages made ahead beyond those that the density wants.
    void LetSurplusPagesGo();
    /// Whether a bitmap of that padded size fits on the pages in use or on one made ahead, without making one.
    bool HasRoomFor(int width, int height);
    void StartMoving();
    /// Notes that the frame being drawn shows this region.
    void CountShown(const AtlasRegion& region);
    /// Whether the pictures that the last frame showed lie on two pages or more, though together they would fill no
    /// more than half of one.
    bool LastFrameSpread();
    void LetOldPagesGo();
    /// Lets every page go at once, as `LetPagesGoEachFrame` says.
    void LetEveryPageGo();
    /// Notes for the check that `region`, under `key`, is handed out now.
    const AtlasRegion& HandOut(AtlasKey key, const AtlasRegion& region);
    /// Notes for the check that `page` is destroyed or to be written over.
    void LetGo(SDL_Texture* page);
    /// Fails, while it checks, when a key handed out in this generation gets another region, or a page let go since
    /// the last check held a region handed out in it.
    void CheckStillHeld(const AtlasKey* added = nullptr);

    SDL_Renderer* renderer_;
    int pageSide_ = kUsualPageSide;
    std::vector<Page> pages_;
    std::vector<SDL_Texture*> reserved_;
    std::vector<Shelf> shelves_;
    Regions regions_;
    /// The pages that the pictures in use are moving from, and where on them each picture is.
    std::vector<SDL_Texture*> oldPages_;
    Regions oldRegions_;
    /// Whether the frame being drawn has drawn from an old page.
    bool oldPagesDrawn_ = false;
    /// The keys handed out from an old page in the generation `drawnFromOldGeneration_`.
    std::unordered_set<AtlasKey, Hash> drawnFromOld_;
    int drawnFromOldGeneration_ = -1;
    /// Whether the move waits for a page to be made ahead.
    bool moveWaitsForPage_ = false;
    int pagesMadeInFrames_ = 0;
    /// `pagesMadeInFrames_` as the last frame ended, and when the frames running that have made no page and rasterised
    /// little began: none until the first frame has been sent.
    int pagesMadeBefore_ = 0;
    std::optional<double> quietSince_;
    /// How many pages are kept made at the density, whatever their side.
    size_t fewestPagesHeld_ = kFewestPagesAtUsualDensity;
    int rasterisedPixels_ = 0;
    int generation_ = 0;
    /// How many pages the pictures in use filled after the last `Clear` or move; zero until a frame has been drawn.
    size_t pagesInUse_ = 0;
    /// The regions that the frame being drawn shows, once for each time it is drawn, and the pages they lie on, each
    /// once: a frame draws the same few pictures many times over and from a page or two, and most frames need no more
    /// of the regions than the pages.
    std::vector<const AtlasRegion*> shownRegions_;
    std::vector<SDL_Texture*> shownPages_;
    /// How many frames running have shown pictures spread over more pages than they need.
    int spreadFrames_ = 0;
#ifdef NDEBUG
    static constexpr bool kDebugBuild = false;
#else
    static constexpr bool kDebugBuild = true;
#endif
    bool checksRule_ = kDebugBuild;
    bool letsPagesGo_ = false;
    /// While it checks: the generation in which each key, and a region on each page, was last handed out.
    std::unordered_map<AtlasKey, int, Hash> keysHandedOut_;
    std::unordered_map<SDL_Texture*, int> pagesHandedOut_;
    std::vector<SDL_Texture*> letGo_;
};
