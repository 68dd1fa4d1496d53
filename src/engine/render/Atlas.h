#pragma once

#include <cstdint>
#include <unordered_map>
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
};

/// Packs the sprites and glyphs in use into a few large textures, so that most of a frame is one draw call.
class Atlas {
public:
    /// The longest side of a bitmap that can be added.
    static constexpr int kMaxSide = 2046;

    explicit Atlas(SDL_Renderer* renderer) : renderer_(renderer) {}
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;
    ~Atlas() { Clear(); }

    /// Regions stay valid until the next `Clear`.
    const AtlasRegion* Find(AtlasKey key) const;
    const AtlasRegion& Add(AtlasKey key, const Bitmap& bitmap, Vec2 lowerLeft = {});

    void Clear();
    /// Starts afresh when pictures that are no longer shown may have piled up. Call it between frames.
    void Trim();
    /// A driver can take several frames' time to make a page, so the usual few are made ahead of need, one to a call,
    /// while the title page shows. Call it between frames.
    void ReservePage();
    /// Changes with each `Clear`, for those who keep regions from one frame to the next.
    int Generation() const { return generation_; }

private:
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

    Shelf& ShelfFor(int width, int height);
    Page& PageFor(int height);
    SDL_Texture* CreateTexture() const;

    SDL_Renderer* renderer_;
    std::vector<Page> pages_;
    std::vector<SDL_Texture*> reserved_;
    std::vector<Shelf> shelves_;
    std::unordered_map<AtlasKey, AtlasRegion, Hash> regions_;
    int generation_ = 0;
    /// How many pages the first frame after a `Clear` needed; zero until that frame is drawn.
    size_t pagesInUse_ = 0;
};
