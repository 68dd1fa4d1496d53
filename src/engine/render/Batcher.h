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

/// Gathers a frame's quads into as few draw calls as the textures, the blending and the clipping allow, and hands
/// them to SDL together at the end, so that the pictures which the frame adds to the atlas are all uploaded before
/// anything draws from it.
class Batcher {
public:
    explicit Batcher(SDL_Renderer* renderer);

    /// Room for the four corners of one quad, in order round it, to be filled in at once.
    Vertex* AddQuad(SDL_Texture* texture, BlendMode blend) {
        if (calls_.empty() || clipChanged_ || texture != calls_.back().texture || blend != calls_.back().blend ||
            calls_.back().vertexCount == kVerticesPerCall)
            BeginCall(texture, blend);
        calls_.back().vertexCount += 4;
        vertices_.resize(vertices_.size() + 4);
        return &vertices_.back() - 3;
    }

    /// Later quads show only inside `pixels`.
    void SetClip(const Rect& pixels) {
        clipChanged_ |= pixels != clip_;
        clip_ = pixels;
    }
    /// Draws what was gathered.
    void Submit();
    /// Forgets what was gathered.
    void Discard();

    /// How many times quads were handed over, ever.
    int DrawCalls() const { return drawCalls_; }
    /// Each time, while SDL's clipping and blending are still that call's.
    Subject<Batch> OnDrawCall;

private:
    static constexpr int kVerticesPerCall = 4096 * 4;

    struct Call {
        SDL_Texture* texture;
        BlendMode blend;
        Rect clip;
        size_t firstVertex;
        int vertexCount;
    };

    void BeginCall(SDL_Texture* texture, BlendMode blend);
    void Draw(const Call& call);

    SDL_Renderer* renderer_;
    Rect clip_;
    bool clipChanged_ = false;
    std::vector<Call> calls_;
    std::vector<Vertex> vertices_;
    std::vector<int> indices_;
    int drawCalls_ = 0;
};
