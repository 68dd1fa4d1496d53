#include "engine/render/Batcher.h"

#include <SDL_render.h>

#include "engine/core/FrameCosts.h"
#include "engine/core/Log.h"
#include "engine/render/HeldInterface.h"
#include "engine/render/QuadCut.h"
#include "engine/render/RendererBackend.h"
#include "engine/render/ScrollingGround.h"
#include "engine/render/plan/DrawCalls.h"
#include "engine/render/plan/KeptBottom.h"
#include "engine/render/plan/ShownQuads.h"
#include "engine/render/plan/Squares.h"

namespace {

constexpr int kCorners = 4;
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

int Nearest(float value) {
    return static_cast<int>(std::lround(value));
}

void FailWhenApart(const KeptDifference& difference) {
    if (difference.largest > kMostApart || difference.pixelsApart > kMostPixelsPastUsual)
        Fail(
            "The frame drawn from kept textures differs from the same frame drawn in full by up to {} of 255, and by "
            "more than {} on {} pixels, from x={} y={} to x={} y={}",
            difference.largest, kUsualMostApart, difference.pixelsApart, difference.where.min.x, difference.where.min.y,
            difference.where.max.x, difference.where.max.y);
}

}  // namespace

Batcher::Batcher(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    backend_ = RendererBackend::For(SDL_GetRendererInfo(renderer_, &info) == 0 && info.name ? info.name : "");
    bottom_ = KeptBottom(backend_->Rules());
}

Batcher::~Batcher() {
    DropTextures();
}

void Batcher::DropTextures() {
    if (kept_.texture) SDL_DestroyTexture(kept_.texture);
    kept_ = {};
    bottom_.Forget();
    if (ground_) ground_->Drop();
    if (interface_) interface_->Drop();
}

void Batcher::ForgetTargets() {
    bottom_.Forget();
    if (ground_) ground_->Forget();
    if (interface_) interface_->Forget();
}

void Batcher::BeginInterface() {
    interfaceBegins_ = std::min(interfaceBegins_, quads_.size());
}

bool Batcher::InterfaceHidesWindow() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const Rect window{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
    for (size_t quad = interfaceBegins_; quad < quads_.size(); ++quad) {
        if (quads_[quad].cover == Cover::Partly) continue;
        if (ShownQuads::BoundsOf(&vertices_[quad * kCorners]).Intersection(quads_[quad].kind.clip).Encloses(window))
            return true;
    }
    return false;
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
    clip_ = {{static_cast<float>(Nearest(pixels.min.x)), static_cast<float>(Nearest(pixels.min.y))},
             {static_cast<float>(Nearest(pixels.max.x)), static_cast<float>(Nearest(pixels.max.y))}};
}

bool Batcher::Submit(Pixel background, bool texturesChanged, bool keepIfSame) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    const Rect window{{0, 0}, {static_cast<float>(width), static_cast<float>(height)}};
    const bool windowChanged = std::exchange(window_, window) != window;

    EndGround();
    // Before anything is worked out from where the quads are, so that each path to the window draws them alike.
    for (Vertex& corner : vertices_) corner.position = backend_->Place(corner.position);
    for (size_t quad = 0; quad < quads_.size(); ++quad)
        quads_[quad].reach = ShownQuads::ToWholePixels(ShownQuads::BoundsOf(&vertices_[quad * kCorners]))
                                 .Intersection(quads_[quad].kind.clip);
    std::vector<GroundQuad> ground = WholeGround();
    std::vector<int> shown = FindShown();
    const int first = shown.empty() ? 0 : shown.front();
    size_t groundFirst = 0;
    // A ground under a plain first quad shows only from the quad after it.
    const std::optional<Pixel> plain = ShownQuads::TakeBackground(shown, quads_, vertices_, window_);
    if (plain) background = *plain;
    if (plain && std::cmp_less(first, ground.size())) {
        groundFirst = static_cast<size_t>(first) + 1;
        ground.erase(ground.begin(), ground.begin() + static_cast<ptrdiff_t>(groundFirst));
    }
    std::vector<Drawn> drawn;
    drawn.reserve(shown.size());
    for (const int quad : shown) {
        const Vertex* corners = &vertices_[static_cast<size_t>(quad) * kCorners];
        drawn.push_back({quads_[quad].kind, {corners[0], corners[1], corners[2], corners[3]}});
    }
    const bool same = !texturesChanged && !windowChanged && bottom_.SameAsLast(drawn, background);
    if (!(same && keepIfSame)) {
        if (windowChanged) DropTextures();
        // The kept pixels may have come from pictures that have changed since.
        if (texturesChanged) ForgetTargets();
        lastCheck_.reset();
        if (checksKept_ && keepsBottom_)
            lastCheck_ = DrawChecked(shown, drawn, background, std::move(ground), groundFirst);
        else
            DrawShown(shown, drawn, background, std::move(ground), groundFirst);
        ++framesDrawn_;
        if (lastCheck_) ++keptFramesChecked_;
        bottom_.Drawn(std::move(drawn), background);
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

std::vector<int> Batcher::FindShown() {
    ShownQuads::Found found = ShownQuads::Find(quads_, vertices_, groundEnds_, window_);
    belowTheRest_ = found.belowTheRest;
    overTheGround_ = std::move(found.overTheGround);
    return std::move(found.shown);
}

std::vector<GroundQuad> Batcher::WholeGround() const {
    if (groundEnds_ == 0) return {};
    const Rect& clip = quads_.front().kind.clip;
    std::vector<GroundQuad> ground;
    ground.reserve(groundEnds_);
    for (size_t index = 0; index < groundEnds_; ++index) {
        const Quad& quad = quads_[index];
        if (quad.kind.clip != clip) return {};
        const Vertex* corners = &vertices_[index * kCorners];
        GroundQuad& placed = ground.emplace_back(GroundQuad{
            quad.kind.texture, quad.kind.blend, {corners[0], corners[1], corners[2], corners[3]}, quad.reach});
        for (Vertex& corner : placed.corners) corner.position = corner.position - scroll_;
        placed.reach = {placed.reach.min - scroll_, placed.reach.max - scroll_};
    }
    return ground;
}

size_t Batcher::DrawGround(std::vector<GroundQuad> ground, size_t first, std::span<const int> shown, Pixel background) {
    // SDL's software renderer draws an upright quad as a copy of the box of its picture rounded to whole texels, so
    // a quad of the ground cut by the edge of a strip comes out a texel apart from the same quad cut by the window's.
    if (!keepsBottom_ || ground.empty() || !backend_->Rules().keepsGround) return 0;
    // What follows a quad that its texture would not take in as the window does is drawn each frame.
    ground.erase(std::find_if(ground.begin(), ground.end(),
                              [&](const GroundQuad& quad) {
                                  return !backend_->Rules().DrawnAlikeInTextures(quad.corners.data());
                              }),
                 ground.end());
    if (ground.empty()) return 0;
    // The shown quads of the ground's first `count`, and what they reach together.
    const auto firstShown = [&](size_t count) {
        return shown.first(
            static_cast<size_t>(std::find_if(shown.begin(), shown.end(),
                                             [&](int index) { return std::cmp_greater_equal(index, first + count); }) -
                                shown.begin()));
    };
    const auto worth = [&](size_t count) { return WorthKeeping(ReachesOf(firstShown(count)), window_); };
    const Rect view = quads_.front().kind.clip;
    const auto paint = [&](std::span<const GroundQuad> quads, const Rect& within, Vec2 shift) {
        PaintGround(quads, within.Intersection(view), shift, background);
    };
    if (!ground_) ground_ = std::make_unique<ScrollingGround>(renderer_);
    const size_t held = ground_->Follow({std::move(ground), scroll_, background, view}, window_.max, worth, paint);
    if (held == 0) return 0;
    const std::span<const int> copied = firstShown(held);
    const Rect reach = ReachOf(copied);
    // A ground under all that the rest leaves of the window needs nothing cleared: each pixel is laid from it, or an
    // opaque quad after it paints the pixel.
    if (!reach.Encloses(belowTheRest_)) Clear(background);
    std::vector<GroundPiece> pieces;
    for (const Rect& box : GroundShown(reach.Intersection(belowTheRest_))) {
        for (const GroundPiece& piece : ground_->Pieces(box)) pieces.push_back(piece);
    }
    Lay(ground_->Texture(), pieces);
    return copied.size();
}

std::vector<Rect> Batcher::GroundShown(const Rect& reach) const {
    Squares shown(window_.max);
    shown.MarkWhere(reach, [&](const Rect& square) {
        const Rect seen = square.Intersection(reach);
        return std::none_of(overTheGround_.begin(), overTheGround_.end(),
                            [&](const Rect& painted) { return painted.Encloses(seen); });
    });
    std::vector<Rect> boxes = shown.Boxes();
    for (Rect& box : boxes) box = box.Intersection(reach);
    return boxes;
}

void Batcher::PaintGround(std::span<const GroundQuad> ground, const Rect& within, Vec2 shift, Pixel background) {
    // SDL takes an empty clip for none.
    if (within.IsEmpty()) return;
    const Rect target{within.min + shift, within.max + shift};
    const SDL_Rect box{Nearest(target.min.x), Nearest(target.min.y), Nearest(target.Width()), Nearest(target.Height())};
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderFillRect(renderer_, &box);
    const Rect reached{within.min - scroll_, within.max - scroll_};
    std::vector<const GroundQuad*> painted;
    for (const GroundQuad& quad : ground) {
        if (!quad.reach.Intersection(reached).IsEmpty()) painted.push_back(&quad);
    }
    // A call for each run of one texture and blending, so that the quads keep their order.
    std::vector<Vertex> run;
    for (size_t index = 0; index < painted.size(); ++index) {
        const GroundQuad& quad = *painted[index];
        // Exact: corners on the grid, moved by whole pixels, stay on it.
        for (const Vertex& corner : quad.corners)
            run.push_back({corner.position + scroll_ + shift, corner.color, corner.uv});
        const GroundQuad* next = index + 1 < painted.size() ? painted[index + 1] : nullptr;
        if (!next || next->texture != quad.texture || next->blend != quad.blend ||
            run.size() == DrawCalls::kQuadsPerCall * kCorners) {
            Send(quad.texture, quad.blend, target, run);
            run.clear();
        }
    }
}

std::optional<KeptDifference> Batcher::DrawChecked(std::span<const int> shown, const std::vector<Drawn>& drawn,
                                                   Pixel background, std::vector<GroundQuad> ground,
                                                   size_t groundFirst) {
    // Drawn in full, nothing kept is used or changed. It comes first, so that the window is left as the game
    // leaves it.
    drawingToCompare_ = true;
    const bool keeps = std::exchange(keepsBottom_, false);
    DrawShown(shown, drawn, background, ground, groundFirst);
    keepsBottom_ = keeps;
    drawingToCompare_ = false;
    const Bitmap inFull = ReadPixels();
    Clear(kUndrawn);
    if (!DrawShown(shown, drawn, background, std::move(ground), groundFirst)) return std::nullopt;
    const Bitmap kept = ReadPixels();
    return KeptDifference{LargestDifference(kept, inFull), PixelsApart(kept, inFull, kUsualMostApart),
                          BoxApart(kept, inFull, kUsualMostApart)};
}

bool Batcher::DrawShown(std::span<const int> shown, const std::vector<Drawn>& drawn, Pixel background,
                        std::vector<GroundQuad> ground, size_t groundFirst) {
    size_t bottom = DrawGround(std::move(ground), groundFirst, shown, background);
    if (bottom == 0) bottom = DrawKeptBottom(shown, drawn, background);
    const std::vector<Band> bands = HoldInterface(shown, drawn, bottom);
    const auto inBand = [&](Band band) {
        std::vector<int> quads;
        for (size_t place = bottom; place < shown.size(); ++place) {
            if ((bands.empty() ? Band::Under : bands[place]) == band) quads.push_back(shown[place]);
        }
        return quads;
    };
    std::vector<Vertex> scratch;
    for (const DrawCalls::Call& call : DrawCalls::Group(inBand(Band::Under), quads_)) Draw(call, scratch);
    if (bands.empty()) return bottom > 0;
    interface_->LayOver([&](SDL_Texture* texture, std::span<const Rect> boxes) { Lay(texture, boxes); });
    for (const DrawCalls::Call& call : DrawCalls::Group(inBand(Band::Over), quads_)) Draw(call, scratch);
    return true;
}

size_t Batcher::DrawKeptBottom(std::span<const int> shown, const std::vector<Drawn>& drawn, Pixel background) {
    KeptBottom::Decision kept;
    if (keepsBottom_) kept = bottom_.Decide(drawn, ReachesOf(shown), background, window_);
    if (kept.anew && !Keep(shown.first(kept.quads), drawn, background)) kept = {};
    Clear(kept.quads > 0 ? bottom_.HeldBackground() : background);
    if (kept.quads > 0) Lay(kept_.texture, std::array{kept_.reach});
    return kept.quads;
}

std::vector<Band> Batcher::HoldInterface(std::span<const int> shown, const std::vector<Drawn>& drawn, size_t first) {
    const auto interface = std::find_if(shown.begin() + static_cast<ptrdiff_t>(first), shown.end(),
                                        [&](int index) { return std::cmp_greater_equal(index, interfaceBegins_); });
    if (!keepsBottom_ || interface == shown.end()) return {};
    std::vector<Rect> reaches;
    std::vector<Rect> opaque;
    reaches.reserve(shown.size());
    opaque.reserve(shown.size());
    for (const int index : shown) {
        const Quad& quad = quads_[index];
        reaches.push_back(quad.reach);
        opaque.push_back(quad.cover == Cover::Partly
                             ? Rect{}
                             : ShownQuads::PaintedArea(quad, &vertices_[static_cast<size_t>(index) * kCorners]));
    }
    if (!interface_) interface_ = std::make_unique<HeldInterface>(renderer_, backend_->Rules());
    const auto paint = [&](std::span<const size_t> places, const Rect& within) {
        std::vector<int> quads;
        for (const size_t place : places) quads.push_back(shown[place]);
        std::vector<Vertex> scratch;
        for (const DrawCalls::Call& call : DrawCalls::Group(quads, quads_)) Draw(call, scratch, within);
    };
    return interface_->Follow(drawn, reaches, opaque, static_cast<size_t>(interface - shown.begin()), window_.max,
                              paint);
}

std::vector<Rect> Batcher::ReachesOf(std::span<const int> quads) const {
    std::vector<Rect> reaches;
    reaches.reserve(quads.size());
    for (const int quad : quads) reaches.push_back(quads_[quad].reach);
    return reaches;
}

Rect Batcher::ReachOf(std::span<const int> quads) const {
    Rect reach = quads_[quads.front()].reach;
    for (const int quad : quads) reach = reach.Including(quads_[quad].reach.min).Including(quads_[quad].reach.max);
    return reach;
}

bool Batcher::Keep(std::span<const int> quads, const std::vector<Drawn>& drawn, Pixel background) {
    if (!kept_.texture) {
        const FrameCosts::Section cost("making kept textures");
        kept_.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                          static_cast<int>(window_.Width()), static_cast<int>(window_.Height()));
        if (!kept_.texture) {
            // A device that cannot draw into a texture draws every frame whole.
            keepsBottom_ = false;
            return false;
        }
        SDL_SetTextureBlendMode(kept_.texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(kept_.texture, SDL_ScaleModeNearest);
    }
    if (SDL_SetRenderTarget(renderer_, kept_.texture) != 0) return false;
    Clear(background);
    std::vector<Vertex> scratch;
    for (const DrawCalls::Call& call : DrawCalls::Group(quads, quads_)) Draw(call, scratch);
    SDL_SetRenderTarget(renderer_, nullptr);
    bottom_.Hold(drawn, quads.size(), background);
    kept_.reach = ReachOf(quads);
    return true;
}

void Batcher::Lay(SDL_Texture* texture, std::span<const Rect> boxes) {
    std::vector<GroundPiece> pieces;
    for (const Rect& box : boxes) pieces.push_back({box, {}});
    Lay(texture, pieces);
}

void Batcher::Lay(SDL_Texture* texture, std::span<const GroundPiece> pieces) {
    SDL_RenderSetClipRect(renderer_, nullptr);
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

void Batcher::Clear(Pixel background) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, background.a);
    SDL_RenderClear(renderer_);
}

void Batcher::Draw(const DrawCalls::Call& call, std::vector<Vertex>& scratch, const Rect& within) {
    scratch.clear();
    for (const int quad : call.quads) {
        const auto first = vertices_.begin() + static_cast<ptrdiff_t>(quad) * kCorners;
        scratch.insert(scratch.end(), first, first + kCorners);
    }
    // SDL takes an empty clip for none.
    if (const Rect clip = call.kind.clip.Intersection(within); !clip.IsEmpty())
        Send(call.kind.texture, call.kind.blend, clip, scratch);
}

void Batcher::Send(SDL_Texture* texture, BlendMode blend, const Rect& clip, std::span<const Vertex> quads) {
    const int left = Nearest(clip.min.x);
    const int top = Nearest(clip.min.y);
    const SDL_Rect box{left, top, Nearest(clip.max.x) - left, Nearest(clip.max.y) - top};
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
