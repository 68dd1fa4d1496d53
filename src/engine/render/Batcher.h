#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/reactive/Subject.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Paint.h"
#include "engine/render/RendererBackend.h"
#include "engine/render/plan/DeviceRules.h"
#include "engine/render/plan/DrawCalls.h"
#include "engine/render/plan/KeptBottom.h"
#include "engine/render/plan/Quads.h"

struct SDL_Renderer;
class ScrollingGround;
class HeldInterface;
enum class Band : uint8_t;
struct GroundQuad;
struct GroundPiece;

/// The quads of one draw call.
struct Batch {
    SDL_Texture* texture;
    std::span<const Vertex> vertices;
    /// The pixels that it may draw in, whole.
    Rect clip;
};

/// How far a frame drawn from kept textures lies from the same frame drawn in full.
struct KeptDifference {
    /// Of one colour channel, out of 255.
    int largest = 0;
    /// How many pixels differ by more than the usual rounding of the blends.
    int pixelsApart = 0;
    /// The window pixels, together, that differ by more than that.
    Rect where;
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
///
/// All that is kept (that bottom, the `ScrollingGround` and the `HeldInterface`) rests on one rule: what a quad draws
/// follows from its texture, blending, clip and corners and the background alone, for as long as the pixels of its
/// texture under it stay as they are. So a frame whose textures may have changed where earlier frames drew from them
/// must say so to `Submit`, which then draws all that was kept afresh; the `Atlas` changes its generation whenever it
/// moves a picture or lets a page go, and the `Renderer` passes that on. A window of another size drops the kept
/// textures, which were made for the old one.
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
    /// The quads added from now to `EndGround` are the world's ground, which moves only with the camera: `scroll`, in
    /// whole pixels, is where the camera puts the world's origin. A ground is kept only when it comes first.
    void BeginGround(Vec2 scroll);
    void EndGround();
    /// The quads added from now on are the interface's, which stays put while the world moves beneath it.
    void BeginInterface();
    /// Whether a quad of the interface gathered so far hides the whole window, as a curtain does: opaque, and over all
    /// of it.
    bool InterfaceHidesWindow() const;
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
    /// With `true`, each frame is also drawn in full, and one that draws anything from a kept texture fails when the
    /// two differ by more than the rounding of the blends. It costs a second drawing and two readings of the window,
    /// so only tests check.
    void CheckKeptDrawing(bool check) { checksKept_ = check; }
    /// How far the last frame drawn lay from the same frame drawn in full, when it was checked and drew from a kept
    /// texture.
    const std::optional<KeptDifference>& LastCheck() const { return lastCheck_; }
    /// How many frames were drawn, ever, and how many of them drew from a kept texture and were checked.
    int FramesDrawn() const { return framesDrawn_; }
    int KeptFramesChecked() const { return keptFramesChecked_; }
    /// For when the graphics device has lost its textures.
    void DropTextures();
    /// For when it has lost what was drawn into them: the next frame draws its first quads afresh.
    void ForgetTargets();

    /// The frame just drawn.
    Bitmap ReadPixels() const;
    /// How many times quads were handed over, ever.
    int DrawCalls() const { return drawCalls_; }
    /// Each time, while SDL's clipping and blending are still that call's.
    Subject<Batch> OnDrawCall;

private:
    static constexpr Rect kEverywhere{{-1e9f, -1e9f}, {1e9f, 1e9f}};

    using Quad = PlacedQuad;
    using Drawn = DrawnQuad;

    /// The quads that show, in order, as `ShownQuads` finds them, cut where they are hidden along a side. Also keeps
    /// what the quads after the ground leave of the window.
    std::vector<int> FindShown();
    /// The ground's quads, whole, when the first quads of the frame are a ground under one clip; else none.
    std::vector<GroundQuad> WholeGround() const;
    /// Brings the scrolling ground to the frame's `ground`, which starts at quad `first`, and copies what it holds
    /// into the window. Returns how many of the `shown` quads that stands for: none, having drawn nothing, when the
    /// frame is to draw its ground itself.
    size_t DrawGround(std::vector<GroundQuad> ground, size_t first, std::span<const int> shown, Pixel background);
    /// The boxes of `reach` that the quads after the ground leave to be seen.
    std::vector<Rect> GroundShown(const Rect& reach) const;
    /// Draws `ground` over `background` within `within`, into the texture being drawn into, each pixel moved by
    /// `shift`.
    void PaintGround(std::span<const GroundQuad> ground, const Rect& within, Vec2 shift, Pixel background);
    /// Draws the first quads from the kept texture when they are as it holds them, and clears to the background.
    /// Returns how many of the `shown` quads that stands for.
    size_t DrawKeptBottom(std::span<const int> shown, const std::vector<Drawn>& drawn, Pixel background);
    /// The bands of the `shown` quads from place `first` on, about the held interface; none when it holds nothing.
    std::vector<Band> HoldInterface(std::span<const int> shown, const std::vector<Drawn>& drawn, size_t first);
    /// Lays `boxes` of `texture`, the size of the window, over the same pixels of the window, blending as the
    /// texture does.
    void Lay(SDL_Texture* texture, std::span<const Rect> boxes);
    /// Lays each piece's box of the window from as far on in `texture`.
    void Lay(SDL_Texture* texture, std::span<const GroundPiece> pieces);
    /// Returns whether any of it came from a kept texture.
    bool DrawShown(std::span<const int> shown, const std::vector<Drawn>& drawn, Pixel background,
                   std::vector<GroundQuad> ground, size_t groundFirst);
    /// Draws the frame's `shown` quads as `DrawShown` does, and returns how far that lies from the same quads drawn
    /// in full; nothing, when none came from a kept texture.
    std::optional<KeptDifference> DrawChecked(std::span<const int> shown, const std::vector<Drawn>& drawn,
                                              Pixel background, std::vector<GroundQuad> ground, size_t groundFirst);
    /// The whole pixels that each of `quads` reaches.
    std::vector<Rect> ReachesOf(std::span<const int> quads) const;
    /// The whole pixels that `quads`, at least one, reach together.
    Rect ReachOf(std::span<const int> quads) const;
    /// Draws the first quads into the kept texture. Returns false when the device has no texture to draw into.
    bool Keep(std::span<const int> quads, const std::vector<Drawn>& drawn, Pixel background);
    void Clear(Pixel background);
    /// The quads show only `within` their clip.
    void Draw(const DrawCalls::Call& call, std::vector<Vertex>& scratch, const Rect& within = kEverywhere);
    void Send(SDL_Texture* texture, BlendMode blend, const Rect& clip, std::span<const Vertex> quads);
    /// Counts a call handed over, and tells of it.
    void Count(const Batch& call);

    SDL_Renderer* renderer_;
    Rect clip_;
    Rect window_;
    std::vector<Quad> quads_;
    std::vector<Vertex> vertices_;
    int drawCalls_ = 0;
    bool checksKept_ = false;
    std::optional<KeptDifference> lastCheck_;
    int framesDrawn_ = 0;
    int keptFramesChecked_ = 0;
    /// While a frame is drawn in full to check it against: its calls are not counted nor told of.
    bool drawingToCompare_ = false;

    /// The last frame drawn, and what the kept texture holds.
    KeptBottom bottom_;
    /// The first quads of a recent frame, drawn over their background into a texture the size of the window, as
    /// `bottom_` says.
    struct Kept {
        SDL_Texture* texture = nullptr;
        /// The whole pixels that the quads reach, together.
        Rect reach;
    };
    Kept kept_;
    bool keepsBottom_ = true;

    /// The quads of the ground, from the first of the frame, while it is being gathered and once it has been.
    size_t groundEnds_ = 0;
    bool inGround_ = false;
    bool groundComesFirst_ = false;
    Vec2 scroll_;
    /// What the quads after the ground leave of the window, in whole pixels.
    Rect belowTheRest_;
    /// What the opaque quads after the ground paint, each a rectangle of whole pixels.
    std::vector<Rect> overTheGround_;
    std::unique_ptr<ScrollingGround> ground_;
    size_t interfaceBegins_ = std::numeric_limits<size_t>::max();
    std::unique_ptr<HeldInterface> interface_;
    /// What the renderer needs done otherwise than others.
    std::unique_ptr<RendererBackend> backend_;
};
