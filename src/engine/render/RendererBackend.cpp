/*
 * Hands quads to SDL's renderers as indexed triangles, and makes the textures that drawing is kept
 * in. `For` picks the backend by the renderer's name. `Send` and `Lay` here both end in
 * `SendGeometry`, which splits a long run of quads into calls that share one table of indices. A
 * kept texture comes from `MakeTarget`, is filled after `DrawInto`, and is laid with the blending
 * last set on it.
 */
#include "engine/render/RendererBackend.h"

#include <SDL_render.h>

#include <algorithm>
#include <vector>

#include "engine/core/FrameCosts.h"
#include "engine/render/GlBackend.h"
#include "engine/render/QuadCut.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/plan/DrawCalls.h"

namespace {

constexpr int kCorners = QuadCut::kCorners;

/// The corners of the two triangles of each quad of a call, in SDL's order.
const std::vector<int>& Indices() {
    // Built once, at the first use; the indices count from the start of a call, so one table
    // serves them all.
    static const std::vector<int> indices = [] {
        std::vector<int> all;
        all.reserve(DrawCalls::kQuadsPerCall * 6);
        for (int quad = 0; quad < DrawCalls::kQuadsPerCall; ++quad) {
            // Quad 1 gives 4, 5, 6 and 4, 6, 7: its triangles share the side from the first corner
            // to the third.
            for (const int corner : {0, 1, 2, 0, 2, 3}) all.push_back(quad * kCorners + corner);
        }
        return all;
    }();
    return indices;
}

/// Blends colour that is already weighted by its cover.
SDL_BlendMode Weighted() {
    // The source factor is one because the colour is already multiplied by its cover: white at
    // half cover, held as 0.5, adds 0.5 over black, where SDL's usual blending would add 0.25.
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

}  // namespace

std::unique_ptr<RendererBackend> RendererBackend::For(std::string_view renderer) {
    // Matched as a prefix, so that "opengles2" gets this backend too.
    if (renderer.starts_with("opengl")) return std::make_unique<GlBackend>();
    if (renderer == "software") return std::make_unique<SoftwareBackend>();
    return std::make_unique<RendererBackend>();
}

void RendererBackend::Send(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const Vertex> quads) const {
    SendGeometry(renderer, texture, quads);
}

void RendererBackend::Lay(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const GroundPiece>,
                          std::span<const Vertex> corners) const {
    SendGeometry(renderer, texture, corners);
}

void RendererBackend::SendGeometry(SDL_Renderer* renderer, SDL_Texture* texture, std::span<const Vertex> quads) {
    for (size_t start = 0; start < quads.size(); start += DrawCalls::kQuadsPerCall * kCorners) {
        const Vertex& first = quads[start];
        // The last call takes what is left: 10 quads make 40 corners and 60 indices.
        const int count = static_cast<int>(std::min<size_t>(DrawCalls::kQuadsPerCall * kCorners, quads.size() - start));
        // SDL reads straight from the `Vertex` array, its size as the stride, so `color` must keep
        // the four-byte layout of `SDL_Color`.
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                              sizeof(Vertex), count, Indices().data(), count / kCorners * 6, sizeof(int));
    }
}

SDL_Texture* RendererBackend::MakeTarget(SDL_Renderer* renderer, Vec2 size, bool weighted) {
    const FrameCosts::Section cost("making kept textures");
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                             static_cast<int>(size.x), static_cast<int>(size.y));
    if (!texture) return nullptr;
    if (!weighted) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        return texture;
    }
    // A device that refuses the blending would lay the colour weighted twice.
    if (SDL_SetTextureBlendMode(texture, Weighted()) != 0 ||
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest) != 0) {
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    return texture;
}

bool RendererBackend::DrawInto(SDL_Renderer* renderer, SDL_Texture* texture) const {
    return SDL_SetRenderTarget(renderer, texture) == 0;
}

void RendererBackend::BlendLaid(SDL_Texture* texture, bool weighted) {
    SDL_SetTextureBlendMode(texture, weighted ? Weighted() : SDL_BLENDMODE_NONE);
}
