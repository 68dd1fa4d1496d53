#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/reactive/Subject.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Paint.h"

struct SDL_Renderer;
struct SDL_Texture;

struct Vertex {
    /// In window pixels, y down.
    Vec2 position;
    Pixel color;
    Vec2 uv;

    friend bool operator==(const Vertex&, const Vertex&) = default;
};

/// The quads of one draw call.
struct Batch {
    SDL_Texture* texture;
    std::span<const Vertex> vertices;
};

/// What a quad does to what lies under it.
enum class Cover : uint8_t {
    /// Lets some of it show.
    Partly,
    /// Hides it: an upright rectangle that is opaque all over.
    Wholly,
    /// Hides it under one solid colour.
    Plainly,
};

/// Gathers a frame's quads and hands them to SDL together at the end, so that the pictures which the frame adds to the
/// atlas are all uploaded before anything draws from it. On the way it leaves out what cannot be seen, and puts the
/// rest into as few draw calls as the textures, the blending and the clipping allow: a quad joins an earlier call of
/// its kind when it overlaps nothing drawn in between. Every pixel comes out as it would have, had each quad been drawn
/// in turn.
///
/// The first quads of a frame, such as a battle's ground under its moving units, often stay as they were in the frame
/// before. When they cover more than the window, they are drawn once into a texture, and copied from it for as long as
/// they stay the same: a copy of one window costs a software rasteriser far less than layers that blend.
class Batcher {
public:
    explicit Batcher(SDL_Renderer* renderer);
    ~Batcher();
    Batcher(const Batcher&) = delete;
    Batcher& operator=(const Batcher&) = delete;

    /// Room for the four corners of one quad, in order round it, to be filled in at once.
    Vertex* AddQuad(SDL_Texture* texture, BlendMode blend, Cover cover = Cover::Partly);

    /// Later quads show only inside `pixels`, which is taken to whole pixels as the device clips.
    void SetClip(const Rect& pixels);
    /// The clip in effect, in whole pixels.
    const Rect& Clip() const { return clip_; }
    /// Clears the window to `background` and draws what was gathered, unless `keepIfSame` and it would look just as
    /// the last frame drawn did: then it draws nothing and returns false. `texturesChanged` says that pixels which
    /// earlier frames drew from may have changed.
    bool Submit(Pixel background, bool texturesChanged, bool keepIfSame);
    /// Forgets what was gathered.
    void Discard();
    /// Whether the unchanged first quads of a frame may be drawn from a texture; with `false`, each frame sends every
    /// quad that shows, as when it is to be recorded.
    void KeepUnchangedBottom(bool keep) { keepsBottom_ = keep; }
    /// For when the graphics device has lost its textures.
    void DropTextures();
    /// For when it has lost what was drawn into them: the next frame draws its first quads afresh.
    void ForgetTargets() { kept_.quads.clear(); }

    /// How many times quads were handed over, ever.
    int DrawCalls() const { return drawCalls_; }
    /// Each time, while SDL's clipping and blending are still that call's.
    Subject<Batch> OnDrawCall;

private:
    static constexpr int kQuadsPerCall = 4096;

    struct Kind {
        SDL_Texture* texture;
        BlendMode blend;
        Rect clip;

        friend bool operator==(const Kind&, const Kind&) = default;
    };
    struct Quad {
        Kind kind;
        /// The whole pixels it may touch: its bounds within its clip.
        Rect reach;
        Cover cover;
    };
    struct Call {
        Kind kind;
        std::vector<int> quads;
        /// What its quads reach, together.
        Rect reach;
    };
    /// A quad as it was drawn, to tell whether the next frame draws the same.
    struct Drawn {
        Kind kind;
        std::array<Vertex, 4> corners;

        friend bool operator==(const Drawn&, const Drawn&) = default;
    };

    /// The quads that show, in order: not wholly outside their clip nor under opaque quads drawn later. What those
    /// hide of a side of an upright quad is cut off.
    std::vector<int> FindShown();
    bool PaintsWindowPlainly(size_t quad) const;
    /// Takes a first quad that paints the whole window in one colour as the colour to clear it to.
    void TakeBackground(std::vector<int>& shown, Pixel& background) const;
    std::vector<Call> Group(std::span<const int> quads) const;
    void DrawShown(std::span<const int> shown, const std::vector<Drawn>& drawn, Pixel background);
    /// How many of the first quads the kept texture holds, when they are those of `drawn` and more follow; else 0.
    size_t KeptQuads(const std::vector<Drawn>& drawn, Pixel background) const;
    /// How many of the first quads are as they were in the last frame, when they are worth keeping; else 0.
    size_t UnchangedQuads(std::span<const int> shown, const std::vector<Drawn>& drawn, Pixel background) const;
    /// Draws the first quads into the kept texture. Returns false when the device has no texture to draw into.
    bool Keep(std::span<const int> quads, const std::vector<Drawn>& drawn, Pixel background);
    void DrawKept();
    /// The call that `quad` may join: the latest of its kind, with nothing after it that the quad overlaps.
    Call* CallToJoin(std::vector<Call>& calls, const Quad& quad) const;
    void Clear(Pixel background);
    /// `lowerBy` moves the quads down, in pixels.
    void Draw(const Call& call, std::vector<Vertex>& scratch, float lowerBy = 0);

    SDL_Renderer* renderer_;
    Rect clip_;
    Rect window_;
    std::vector<Quad> quads_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;

    std::vector<Drawn> lastFrame_;
    Pixel lastBackground_;

    /// The first quads of a recent frame, drawn over their background into a texture the size of the window.
    struct Kept {
        SDL_Texture* texture = nullptr;
        std::vector<Drawn> quads;
        Pixel background;
        /// The whole pixels that the quads reach, together.
        Rect reach;
    };
    Kept kept_;
    bool keepsBottom_ = true;
    /// How far quads are moved down as they are drawn into a texture, to be rasterised there as in the window.
    float textureLowering_ = 0;
};
