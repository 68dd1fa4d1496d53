/*
 * Paints the still quads of the interface once into a texture, which later frames copy instead of
 * drawing those quads again. Follow gets the frame's plan, repaints the boxes that changed through
 * the caller's `paint`, sets the render target back to the window and only then gives the frame to
 * `plan_` to hold; LayOver copies the boxes that the plan holds. Where the texture cannot be made
 * or drawn into, Follow returns no bands and the plan forgets what it held.
 */
#include "engine/render/HeldInterface.h"

#include <SDL_render.h>

#include "engine/core/FrameCosts.h"

namespace {

/// Blends colour that is already weighted by its cover.
SDL_BlendMode Weighted() {
    // Gives source + destination * (1 - source alpha). White at half cover is stored as 0.5 and
    // goes over black as 0.5; plain alpha blending would weigh it again, to 0.25.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

}  // namespace

HeldInterface::~HeldInterface() {
    Drop();
}

void HeldInterface::Drop() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    plan_.Forget();
}

std::vector<Band> HeldInterface::Follow(std::span<const DrawnQuad> drawn, std::span<const Rect> reaches,
                                        std::span<const Rect> opaque, size_t first, Vec2 size, const Painting& paint) {
    if (unable_) return {};
    InterfacePlan::Frame frame = plan_.Follow(drawn, reaches, opaque, first, size);
    if (frame.bands.empty() || frame.asHeld) return std::move(frame.bands);
    // Only a failed change of target is tried again in a later frame: when MakeTexture fails, it
    // sets `unable_`.
    if (!MakeTexture(size) || SDL_SetRenderTarget(renderer_, texture_) != 0) {
        plan_.Forget();
        return {};
    }
    Repaint(frame, size, paint);
    SDL_SetRenderTarget(renderer_, nullptr);
    std::vector<Band> bands = frame.bands;
    plan_.Hold(std::move(frame));
    return bands;
}

void HeldInterface::LayOver(const std::function<void(SDL_Texture* texture, std::span<const Rect> boxes)>& lay) const {
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    lay(texture_, plan_.HeldBoxes().opaque);
    SDL_SetTextureBlendMode(texture_, Weighted());
    lay(texture_, plan_.HeldBoxes().blended);
}

void HeldInterface::Repaint(const InterfacePlan::Frame& frame, Vec2 size, const Painting& paint) const {
    const std::vector<Rect> boxes = frame.repainted.value_or(std::vector<Rect>{{{0, 0}, size}});
    for (const Rect& box : boxes) {
        // Painting the box before leaves its clip in place.
        SDL_RenderSetClipRect(renderer_, nullptr);
        // Without blending, the clear colour replaces what the box held; blended, its zero alpha
        // would change nothing.
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
        const SDL_Rect clear{static_cast<int>(box.min.x), static_cast<int>(box.min.y), static_cast<int>(box.Width()),
                             static_cast<int>(box.Height())};
        SDL_RenderFillRect(renderer_, &clear);
        std::vector<size_t> inBox;
        for (size_t quad = 0; quad < frame.held.size(); ++quad) {
            // A quad that reaches into two boxes is painted in each, cut to that box.
            if (Overlap(frame.held[quad].reach, box)) inBox.push_back(frame.places[quad]);
        }
        if (!inBox.empty()) paint(inBox, box);
    }
}

bool HeldInterface::MakeTexture(Vec2 size) {
    if (texture_) return true;
    const FrameCosts::Section cost("making kept textures");
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 static_cast<int>(size.x), static_cast<int>(size.y));
    if (!texture_ || SDL_SetTextureBlendMode(texture_, Weighted()) != 0 ||
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest) != 0) {
        unable_ = true;
        Drop();
        return false;
    }
    return true;
}
