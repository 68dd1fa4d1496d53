/*
 * Carries out on an SDL texture what `plan_` decides for each frame's ground. `Follow` takes a
 * step from the plan, `Carry` paints it, and `Done` tells the plan whether that worked.
 */
#include "engine/render/ScrollingGround.h"

#include <SDL_render.h>

#include "engine/core/FrameCosts.h"

ScrollingGround::~ScrollingGround() {
    Drop();
}

void ScrollingGround::Drop() {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
    plan_.Forget();
}

size_t ScrollingGround::Follow(GroundFrame now, Vec2 size, const Worth& worth, const Painting& paint) {
    const GroundPlan::Step step = plan_.Follow(now, size, worth);
    // Comes before `now` is moved from, as the span points into its quads; a step that holds none
    // counts as not done.
    const bool done = step.held > 0 && Carry(step, std::span(now.quads).first(step.held), paint);
    return plan_.Done(std::move(now), step, done);
}

bool ScrollingGround::Carry(const GroundPlan::Step& step, std::span<const GroundQuad> quads, const Painting& paint) {
    if (step.anew && !MakeTexture(step.size)) return false;
    if (!step.drawsIntoTexture) return true;
    if (SDL_SetRenderTarget(renderer_, texture_) != 0) return false;
    for (const GroundPiece& piece : step.painted) paint(quads, piece.window, piece.shift);
    // Without this, later drawing would land in the kept texture instead of the window.
    SDL_SetRenderTarget(renderer_, nullptr);
    return true;
}

bool ScrollingGround::MakeTexture(Vec2 size) {
    if (unable_) return false;
    if (texture_) return true;
    const FrameCosts::Section cost("making kept textures");
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                 static_cast<int>(size.x), static_cast<int>(size.y));
    if (!texture_) {
        // Not even `Drop` clears this, so a device that fails once is not asked again.
        unable_ = true;
        return false;
    }
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    return true;
}
