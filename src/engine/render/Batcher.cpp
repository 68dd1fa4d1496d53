#include "engine/render/Batcher.h"

#include <SDL_render.h>

namespace {

constexpr int kQuadsPerBatch = 4096;

int Nearest(float value) {
    return static_cast<int>(std::lround(value));
}

}  // namespace

void Batcher::SetClip(const Rect& pixels) {
    if (pixels == clip_) return;
    Flush();
    clip_ = pixels;
}

void Batcher::Flush() {
    if (count_ == 0) return;
    const int left = Nearest(clip_.min.x);
    const int top = Nearest(clip_.min.y);
    const SDL_Rect clip{left, top, Nearest(clip_.max.x) - left, Nearest(clip_.max.y) - top};
    const int count = static_cast<int>(std::exchange(count_, 0));
    if (SDL_RectEmpty(&clip)) return;

    SDL_RenderSetClipRect(renderer_, &clip);
    SDL_SetTextureBlendMode(texture_, blend_ == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    const Vertex& first = vertices_.front();
    SDL_RenderGeometryRaw(renderer_, texture_, &first.position.x, sizeof(Vertex),
                          reinterpret_cast<const SDL_Color*>(&first.color), sizeof(Vertex), &first.uv.x, sizeof(Vertex),
                          count, indices_.data(), count / 4 * 6, sizeof(int));
    ++drawCalls_;
    OnDrawCall.Emit({texture_, std::span(vertices_).first(count)});
}

void Batcher::Begin(SDL_Texture* texture, BlendMode blend) {
    Flush();
    texture_ = texture;
    blend_ = blend;
    if (!vertices_.empty()) return;
    vertices_.resize(kQuadsPerBatch * 4);
    for (int quad = 0; quad < kQuadsPerBatch; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(quad * 4 + corner);
    }
}
