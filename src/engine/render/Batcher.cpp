#include "engine/render/Batcher.h"

#include <SDL_render.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/render/QuadCut.h"
#include "engine/render/RendererBackend.h"
#include "engine/render/plan/DrawCalls.h"

namespace {

constexpr int kCorners = QuadCut::kCorners;
/// What a frame drawn from kept textures may differ by from the same frame drawn in full. The held interface keeps
/// colour already weighted by its cover, in eight bits a channel, which rounds a little otherwise than blending each
/// layer into the window does: by 2 of 255 as a rule, and by 3 on a rare pixel where many translucent layers stack, as
/// the outlines and fills of neighbouring letters do. More than that, or 3 on more than a few pixels, is no rounding
/// but something kept that no longer holds.
constexpr int kMostApart = 3;
constexpr int kUsualMostApart = 2;
constexpr int kMostPixelsPastUsual = 8;
/// What the window is filled with before a checked frame is drawn, so that a pixel which the frame leaves as it was
/// shows as a difference.
constexpr Pixel kUndrawn{255, 0, 255, 255};

/// Marks `target` refused; returns whether it was not yet.
bool MarkRefused(Refused& refused, Target target) {
    bool* flag = nullptr;
    if (target == Target::Bottom) flag = &refused.bottom;
    if (target == Target::Ground) flag = &refused.ground;
    if (target == Target::Interface) flag = &refused.interface;
    return flag && !std::exchange(*flag, true);
}

void FailWhenApart(const KeptDifference& difference) {
    if (difference.largest > kMostApart || difference.pixelsApart > kMostPixelsPastUsual)
        Fail(
            "The frame drawn from kept textures differs from the same frame drawn in full by up to {} of 255, and by "
            "more than {} on {} pixels, from x={} y={} to x={} y={}",
            difference.largest, kUsualMostApart, difference.pixelsApart, difference.where.min.x, difference.where.min.y,
            difference.where.max.x, difference.where.max.y);
}

/// The backend of the renderer that SDL names.
std::unique_ptr<RendererBackend> BackendOf(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    return RendererBackend::For(SDL_GetRendererInfo(renderer, &info) == 0 && info.name ? info.name : "");
}

}  // namespace

Batcher::Batcher(SDL_Renderer* renderer) : Batcher(renderer, BackendOf(renderer)) {}

Batcher::Batcher(SDL_Renderer* renderer, std::unique_ptr<RendererBackend> backend)
    : renderer_(renderer), backend_(std::move(backend)), planner_(backend_->Rules()) {}

Batcher::~Batcher() {
    DropTextures();
}

void Batcher::DropTextures() {
    for (SDL_Texture*& texture : textures_) {
        if (texture) SDL_DestroyTexture(texture);
        texture = nullptr;
    }
    planner_.Forget();
}

void Batcher::ForgetTargets() {
    planner_.Forget();
}

void Batcher::BeginInterface() {
    interfaceBegins_ = std::min(interfaceBegins_, quads_.size());
}

bool Batcher::InterfaceHidesWindow() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const Rect window{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
    return FramePlanner::InterfaceHidesWindow(quads_, vertices_, interfaceBegins_, window);
}

Vertex* Batcher::AddQuad(SDL_Texture* texture, BlendMode blend, Cover cover) {
    quads_.push_back({{texture, blend, clip_}, {}, cover});
    vertices_.resize(vertices_.size() + kCorners);
    return &vertices_.back() - (kCorners - 1);
}

void Batcher::BeginGround(Vec2 scroll) {
    groundComesFirst_ = quads_.empty();
    inGround_ = true;
    scroll_ = scroll;
}

void Batcher::EndGround() {
    if (std::exchange(inGround_, false)) groundEnds_ = groundComesFirst_ ? quads_.size() : 0;
}

void Batcher::SetClip(const Rect& pixels) {
    clip_ = {{static_cast<float>(NearestPixel(pixels.min.x)), static_cast<float>(NearestPixel(pixels.min.y))},
             {static_cast<float>(NearestPixel(pixels.max.x)), static_cast<float>(NearestPixel(pixels.max.y))}};
}

bool Batcher::Submit(Pixel background, bool texturesChanged, bool keepIfSame) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    window_ = {{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};

    EndGround();
    // Before anything is worked out from where the quads are, so that each path to the window draws them alike.
    for (Vertex& corner : vertices_) corner.position = backend_->Place(corner.position);
    SeenFrame seen = planner_.See({quads_, vertices_, groundEnds_, scroll_, interfaceBegins_, background, window_});
    const bool same = planner_.SameAsLast(seen, texturesChanged);
    if (!(same && keepIfSame)) {
        if (seen.windowChanged) DropTextures();
        // The kept pixels may have come from pictures that have changed since.
        if (texturesChanged) ForgetTargets();
        lastCheck_.reset();
        if (checksKept_ && keepsBottom_)
            lastCheck_ = DrawChecked(std::move(seen));
        else
            DrawPlanned(std::move(seen));
        ++framesDrawn_;
        if (lastCheck_) ++keptFramesChecked_;
    }
    Discard();
    if (lastCheck_) FailWhenApart(*lastCheck_);
    return !(same && keepIfSame);
}

void Batcher::Discard() {
    quads_.clear();
    vertices_.clear();
    groundEnds_ = 0;
    inGround_ = false;
    groundComesFirst_ = false;
    interfaceBegins_ = std::numeric_limits<size_t>::max();
}

std::optional<KeptDifference> Batcher::DrawChecked(SeenFrame seen) {
    // Drawn in full, nothing kept is used or changed. It comes first, so that the window is left as the game
    // leaves it.
    drawingToCompare_ = true;
    Carry(planner_.Plan(seen, /*keeping=*/false), 0);
    drawingToCompare_ = false;
    const Bitmap inFull = ReadPixels();
    Clear(kUndrawn);
    if (!DrawPlanned(std::move(seen))) return std::nullopt;
    const Bitmap kept = ReadPixels();
    const FramesApart apart = CompareFrames(kept, inFull, kUsualMostApart);
    return KeptDifference{apart.largestDifference, apart.pixels, apart.box};
}

bool Batcher::DrawPlanned(SeenFrame seen) {
    Refused refused;
    FramePlan plan = planner_.Plan(seen, keepsBottom_);
    size_t from = 0;
    while (const std::optional<Refusal> refusal = Carry(plan, from)) {
        from = refusal->step;
        if (!refusal->made && refusal->target == Target::Bottom) {
            // A device that cannot draw into a texture draws every frame whole.
            keepsBottom_ = false;
        } else if (!refusal->made) {
            planner_.Unable(refusal->target);
        }
        // A plan made again with nothing more refused would be refused at the same step again.
        if (!MarkRefused(refused, refusal->target)) {
            Log::Error("The device refused again to draw into a kept texture; the frame is drawn only up to there");
            bool made = true;
            DrawInto(Target::Window, made);
            planner_.Done(std::move(seen), std::move(plan));
            // What the kept textures hold is not known.
            planner_.Forget();
            return false;
        }
        // What a refusal changes comes after it: up to its step, the plan made again is the one carried out.
        plan = planner_.Plan(seen, keepsBottom_, refused);
    }
    const bool fromKept = plan.fromKept;
    planner_.Done(std::move(seen), std::move(plan));
    return fromKept;
}

std::optional<Batcher::Refusal> Batcher::Carry(const FramePlan& plan, size_t from) {
    for (size_t step = from; step < plan.steps.size(); ++step) {
        const FrameStep& each = plan.steps[step];
        if (const auto* into = std::get_if<FrameSteps::Into>(&each)) {
            bool made = true;
            if (!DrawInto(into->target, made)) return Refusal{step, into->target, made};
        } else if (const auto* clear = std::get_if<FrameSteps::Clear>(&each)) {
            Clear(clear->color);
        } else if (const auto* fill = std::get_if<FrameSteps::Fill>(&each)) {
            Fill(fill->box, fill->color);
        } else if (const auto* draw = std::get_if<FrameSteps::Draw>(&each)) {
            Send(draw->texture, draw->blend, draw->clip, std::span(plan.corners).subspan(draw->first, draw->count));
        } else {
            Lay(std::get<FrameSteps::Lay>(each));
        }
    }
    return std::nullopt;
}

bool Batcher::DrawInto(Target target, bool& made) {
    if (target == Target::Window) {
        // There is nothing else to draw into: the frame goes on, though it may come out wrong until the device is
        // reset.
        if (!backend_->DrawInto(renderer_, nullptr))
            Log::Error("The device would not draw into the window again: {}", SDL_GetError());
        return true;
    }
    SDL_Texture*& texture = TextureOf(target);
    if (!texture) texture = RendererBackend::MakeTarget(renderer_, window_.max, target == Target::Interface);
    made = texture != nullptr;
    return made && backend_->DrawInto(renderer_, texture);
}

void Batcher::Lay(const FrameSteps::Lay& lay) {
    SDL_Texture* texture = TextureOf(lay.from);
    RendererBackend::BlendLaid(texture, lay.weighted);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const std::span<const GroundPiece> pieces = lay.pieces;
    for (size_t start = 0; start < pieces.size(); start += DrawCalls::kQuadsPerCall) {
        const std::span<const GroundPiece> some =
            pieces.subspan(start, std::min<size_t>(DrawCalls::kQuadsPerCall, pieces.size() - start));
        std::vector<Vertex> corners;
        for (const auto& [box, shift] : some) {
            for (const Vec2 at : {box.min, Vec2{box.max.x, box.min.y}, box.max, Vec2{box.min.x, box.max.y}})
                corners.push_back({at,
                                   Pixel{255, 255, 255, 255},
                                   {(at.x + shift.x) / window_.max.x, (at.y + shift.y) / window_.max.y}});
        }
        backend_->Lay(renderer_, texture, some, corners);
        Count({texture, corners, window_});
    }
}

void Batcher::Fill(const Rect& box, Pixel color) {
    const SDL_Rect pixels{static_cast<int>(box.min.x), static_cast<int>(box.min.y), static_cast<int>(box.Width()),
                          static_cast<int>(box.Height())};
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_, &pixels);
}

void Batcher::Clear(Pixel background) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_);
}

void Batcher::Send(SDL_Texture* texture, BlendMode blend, const Rect& clip, std::span<const Vertex> quads) {
    const int left = NearestPixel(clip.min.x);
    const int top = NearestPixel(clip.min.y);
    const SDL_Rect box{left, top, NearestPixel(clip.max.x) - left, NearestPixel(clip.max.y) - top};
    SDL_RenderSetClipRect(renderer_, &box);
    SDL_SetTextureBlendMode(texture, blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    backend_->Send(renderer_, texture, quads);
    Count({texture, quads, clip});
}

void Batcher::Count(const Batch& call) {
    if (drawingToCompare_) return;
    ++drawCalls_;
    OnDrawCall.Emit(call);
}

Bitmap Batcher::ReadPixels() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    Bitmap frame(width, height);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, frame.pixels.data(), width * sizeof(Pixel)) !=
        0)
        Fail("Cannot read the frame: {}", SDL_GetError());
    return frame;
}
