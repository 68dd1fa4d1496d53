#include "engine/render/Batcher.h"

#include <SDL_render.h>

namespace {

int Nearest(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

Batcher::Batcher(SDL_Renderer* renderer) : renderer_(renderer) {
    indices_.reserve(kVerticesPerCall / 4 * 6);
    for (int quad = 0; quad < kVerticesPerCall / 4; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(quad * 4 + corner);
    }
}

void Batcher::Submit() {
    for (const Call& call : calls_) Draw(call);
    Discard();
}

void Batcher::Discard() {
    calls_.clear();
    vertices_.clear();
}

void Batcher::BeginCall(SDL_Texture* texture, BlendMode blend) {
    calls_.push_back({texture, blend, clip_, vertices_.size(), 0});
    clipChanged_ = false;
}

void Batcher::Draw(const Call& call) {
    const int left = Nearest(call.clip.min.x);
    const int top = Nearest(call.clip.min.y);
    const SDL_Rect clip{left, top, Nearest(call.clip.max.x) - left, Nearest(call.clip.max.y) - top};
    if (SDL_RectEmpty(&clip)) return;

    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetTextureBlendMode(call.texture, call.blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    const Vertex& first = vertices_[call.firstVertex];
    SDL_RenderGeometryRaw(renderer_, call.texture, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                          call.vertexCount, indices_.data(), call.vertexCount / 4 * 6, sizeof(int));
    ++drawCalls_;
    OnDrawCall.Emit({call.texture, std::span(vertices_).subspan(call.firstVertex, call.vertexCount)});
}
