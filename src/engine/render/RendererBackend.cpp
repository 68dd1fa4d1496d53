#include "engine/render/RendererBackend.h"

#include <SDL_render.h>

#include <algorithm>
#include <vector>

#include "engine/render/GlBackend.h"
#include "engine/render/SoftwareBackend.h"
#include "engine/render/plan/DrawCalls.h"

namespace {

constexpr int kCorners = 4;

/// The corners of the two triangles of each quad of a call, in SDL's order.
const std::vector<int>& Indices() {
    static const std::vector<int> indices = [] {
        std::vector<int> all;
        all.reserve(DrawCalls::kQuadsPerCall * 6);
        for (int quad = 0; quad < DrawCalls::kQuadsPerCall; ++quad) {
            for (const int corner : {0, 1, 2, 0, 2, 3}) all.push_back(quad * kCorners + corner);
        }
        return all;
    }();
    return indices;
}

}  // namespace

std::unique_ptr<RendererBackend> RendererBackend::For(std::string_view renderer) {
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
        const int count = static_cast<int>(std::min<size_t>(DrawCalls::kQuadsPerCall * kCorners, quads.size() - start));
        SDL_RenderGeometryRaw(renderer, texture, &first.position.x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x,
                              sizeof(Vertex), count, Indices().data(), count / kCorners * 6, sizeof(int));
    }
}
