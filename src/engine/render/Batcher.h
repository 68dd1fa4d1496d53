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
#include "engine/render/plan/FramePlanner.h"
#include "engine/render/plan/Quads.h"

struct SDL_Renderer;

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
/// The `FramePlanner` decides what each frame clears, draws and lays, and what it keeps in textures: that bottom, the
/// world's ground in a texture that scrolls with the camera, and the interface's quads that stay. The batcher carries
/// its steps out through the renderer's backend. All that is kept rests on one rule: what a quad draws
/// follows from its texture, blending, clip and corners and the background alone, for as long as the pixels of its
/// texture under it stay as they are. So a frame whose textures may have changed where earlier frames drew from them
/// must say so to `Submit`, which then draws all that was kept afresh; the `Atlas` changes its generation whenever it
/// moves a picture or lets a page go, and the `Renderer` passes that on. A window of another size drops the kept
/// textures, which were made for the old one.
class Batcher {
public:
    explicit Batcher(SDL_Renderer* renderer);
    /// Hands what is planned to the device through `backend`.
    Batcher(SDL_Renderer* renderer, std::unique_ptr<RendererBackend> backend);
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
    /// Where the device refused to draw into a texture: at which step of the plan, and whether the texture was made.
    struct Refusal {
        size_t step;
        Target target;
        bool made;
    };

    /// Draws the frame as planned, planning it again without each texture that the device refuses, and lets the
    /// planner take up what it drew. Returns whether any of it came from a kept texture.
    bool DrawPlanned(SeenFrame seen);
    /// Draws the frame as `DrawPlanned` does, and returns how far that lies from the same quads drawn in full;
    /// nothing, when none came from a kept texture.
    std::optional<KeptDifference> DrawChecked(SeenFrame seen);
    /// Carries out the steps of `plan` from `from` on, up to one that the device refuses.
    std::optional<Refusal> Carry(const FramePlan& plan, size_t from);
    /// Draws from now on into `target`, making its texture when there is none. Returns whether the device does so;
    /// `made` says whether the texture was there to draw into. The window is never refused: a failed switch back to
    /// it is logged.
    bool DrawInto(Target target, bool& made);
    SDL_Texture*& TextureOf(Target target) { return textures_[static_cast<size_t>(target) - 1]; }
    void Clear(Pixel background);
    void Fill(const Rect& box, Pixel color);
    /// Lays each piece's box of the window from as far on in the texture of `lay.from`.
    void Lay(const FrameSteps::Lay& lay);
    void Send(SDL_Texture* texture, BlendMode blend, const Rect& clip, std::span<const Vertex> quads);
    /// Counts a call handed over, and tells of it.
    void Count(const Batch& call);

    SDL_Renderer* renderer_;
    /// What the renderer needs done otherwise than others.
    std::unique_ptr<RendererBackend> backend_;
    FramePlanner planner_;
    Rect clip_;
    Rect window_;
    std::vector<PlacedQuad> quads_;
    std::vector<Vertex> vertices_;
    int drawCalls_ = 0;
    bool checksKept_ = false;
    std::optional<KeptDifference> lastCheck_;
    int framesDrawn_ = 0;
    int keptFramesChecked_ = 0;
    /// While a frame is drawn in full to check it against: its calls are not counted nor told of.
    bool drawingToCompare_ = false;
    /// The textures of the unchanged bottom, the scrolling ground and the held interface, once made.
    std::array<SDL_Texture*, 3> textures_{};
    bool keepsBottom_ = true;

    /// The quads of the ground, from the first of the frame, while it is being gathered and once it has been.
    size_t groundEnds_ = 0;
    bool inGround_ = false;
    bool groundComesFirst_ = false;
    Vec2 scroll_;
    size_t interfaceBegins_ = std::numeric_limits<size_t>::max();
};
