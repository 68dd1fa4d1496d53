#include "BareFrame.h"

#include "Measuring.h"
#include "engine/host/Window.h"
#include "engine/render/Renderer.h"

BareFrame::BareFrame(Window& window) : device_(window.Device()) {
    const Lifetime recording;
    window.GetRenderer().GetBatcher().OnDrawCall.Subscribe(recording, [this](const Batch& batch) {
        Call call{.texture = batch.texture, .vertexCount = static_cast<int>(batch.vertices.size())};
        SDL_GetTextureBlendMode(call.texture, &call.blend);
        SDL_RenderGetClipRect(device_, &call.clip);
        calls_.push_back(call);
        for (const auto& [position, color, uv] : batch.vertices)
            vertices_.push_back({{position.x, position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
    });
    MillisecondsToFinish(window, [&] { window.GetRenderer().DrawFrame(); });
    for (int quad = 0; quad < Quads(); ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(quad * 4 + corner);
    }
}

void BareFrame::Draw() const {
    SDL_RenderSetClipRect(device_, nullptr);
    SDL_RenderClear(device_);
    const SDL_Vertex* next = vertices_.data();
    for (const auto& [texture, blend, clip, vertexCount] : calls_) {
        SDL_RenderSetClipRect(device_, &clip);
        SDL_SetTextureBlendMode(texture, blend);
        SDL_RenderGeometry(device_, texture, next, vertexCount, indices_.data(), vertexCount / 4 * 6);
        next += vertexCount;
    }
}

double MillisecondsToFinish(Window& window, const std::function<void()>& draw) {
    return WallMilliseconds([&] {
        draw();
        // Reading a pixel back waits for the device.
        const SDL_Rect corner{0, 0, 1, 1};
        Pixel pixel;
        SDL_RenderReadPixels(window.Device(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    });
}
