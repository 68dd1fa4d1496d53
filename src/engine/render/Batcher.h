#pragma once

#include <span>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/reactive/Subject.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Paint.h"

struct SDL_Renderer;
struct SDL_Texture;

struct Vertex {
    /// In window pixels, y down.
    Vec2 position;
    Pixel color;
    Vec2 uv;
};

/// The quads of one draw call.
struct Batch {
    SDL_Texture* texture;
    std::span<const Vertex> vertices;
};

/// Gathers quads and hands them to SDL only when the texture, the blending or the clipping changes.
class Batcher {
public:
    explicit Batcher(SDL_Renderer* renderer) : renderer_(renderer) {}

    /// Room for the four corners of one quad, in order round it, to be filled in at once.
    Vertex* AddQuad(SDL_Texture* texture, BlendMode blend) {
        if (texture != texture_ || blend != blend_ || count_ == vertices_.size()) Begin(texture, blend);
        count_ += 4;
        return &vertices_[count_ - 4];
    }

    /// Later quads show only inside `pixels`.
    void SetClip(const Rect& pixels);
    void Flush();

    /// How many times quads were handed over, ever.
    int DrawCalls() const { return drawCalls_; }
    /// Each time, while SDL's clipping and blending are still that call's.
    Subject<Batch> OnDrawCall;

private:
    void Begin(SDL_Texture* texture, BlendMode blend);

    SDL_Renderer* renderer_;
    SDL_Texture* texture_ = nullptr;
    BlendMode blend_ = BlendMode::Normal;
    Rect clip_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    size_t count_ = 0;
    int drawCalls_ = 0;
};
