/*
 * Records the draw calls of one frame from the window's renderer and replays them through plain
 * SDL calls, either whole or reduced to what shows. The constructor does all the recording; the
 * index list and the visible parts are derived from it afterwards, and both replays share that
 * index list. `MillisecondsToFinish` times a drawing function until the device has carried it out.
 */
#include "BareFrame.h"

#include <algorithm>
#include <cmath>

#include "Measuring.h"
#include "engine/host/Window.h"
#include "engine/render/QuadCut.h"
#include "engine/render/Renderer.h"

namespace {

constexpr int kCorners = 4;

// Sums the cross products of neighbouring corners, which gives twice the area, signed by the
// winding. The corners must follow each other around the quad: (0,0), (2,0), (2,3), (0,3) give 12,
// so 6.
template <class QuadVertex>
double AreaOfCorners(const QuadVertex* quad) {
    double twice = 0;
    for (int corner = 0; corner < kCorners; ++corner) {
        const auto a = quad[corner].position;
        const auto b = quad[(corner + 1) % kCorners].position;
        twice += double{a.x} * b.y - double{b.x} * a.y;
    }
    return std::abs(twice) / 2;
}

/// The quad's area, whatever way it is turned.
double AreaOf(const SDL_Vertex* quad) {
    return AreaOfCorners(quad);
}

SDL_FRect BoundsOf(const SDL_Vertex* quad) {
    float left = quad[0].position.x;
    float right = left;
    float top = quad[0].position.y;
    float bottom = top;
    for (int corner = 1; corner < kCorners; ++corner) {
        left = std::min(left, quad[corner].position.x);
        right = std::max(right, quad[corner].position.x);
        top = std::min(top, quad[corner].position.y);
        bottom = std::max(bottom, quad[corner].position.y);
    }
    return {left, top, right - left, bottom - top};
}

SDL_FRect ToFloat(const SDL_Rect& rect) {
    return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.w),
            static_cast<float>(rect.h)};
}

}  // namespace

double AreaOf(const Vertex* quad) {
    return AreaOfCorners(quad);
}

BareFrame::BareFrame(Window& window) : device_(window.Device()) {
    SDL_GetRendererOutputSize(device_, &window_.w, &window_.h);
    const Lifetime recording;
    window.GetRenderer().GetBatcher().OnDrawCall.Subscribe(recording, [this](const Batch& batch) {
        Call call{.texture = batch.texture, .vertexCount = static_cast<int>(batch.vertices.size())};
        // Blend mode and clip rectangle are state of the texture and the renderer rather than part
        // of the batch, so they are read while the call is being made and set again on replay.
        SDL_GetTextureBlendMode(call.texture, &call.blend);
        SDL_RenderGetClipRect(device_, &call.clip);
        recorded_.calls.push_back(call);
        for (const auto& [position, color, uv] : batch.vertices)
            recorded_.vertices.push_back(
                {{position.x, position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
    });
    // Every quad that shows, as bare SDL would be given them.
    window.GetRenderer().KeepUnchangedBottom(false);
    MillisecondsToFinish(window, [&] { window.GetRenderer().DrawFrame(); });
    window.GetRenderer().KeepUnchangedBottom(true);
    // Two triangles per quad: quad 1 gets 4, 5, 6 and 4, 6, 7.
    for (int quad = 0; quad < Quads(); ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(quad * kCorners + corner);
    }
    visible_ = VisibleParts();
}

// Overlapping quads count each time, and so do parts outside the window or the clip rectangle. A
// result of 2 means quads with twice the window's area.
double BareFrame::WindowsCovered() const {
    double area = 0;
    for (size_t quad = 0; quad < recorded_.vertices.size(); quad += kCorners) area += AreaOf(&recorded_.vertices[quad]);
    return area / (double{1} * window_.w * window_.h);
}

void BareFrame::Draw() const {
    Draw(recorded_);
}

void BareFrame::DrawVisibleOnce() const {
    Draw(visible_);
}

void BareFrame::Draw(const QuadList& quads) const {
    SDL_RenderSetClipRect(device_, nullptr);
    SDL_RenderClear(device_);
    const SDL_Vertex* next = quads.vertices.data();
    for (const auto& [texture, blend, clip, vertexCount] : quads.calls) {
        SDL_RenderSetClipRect(device_, &clip);
        SDL_SetTextureBlendMode(texture, blend);
        // Indices count from `next`, so each call can use the list from its start: 8 vertices are
        // 2 quads and take the first 12 indices. This needs the vertices of the calls to lie back
        // to back in call order.
        SDL_RenderGeometry(device_, texture, next, vertexCount, indices_.data(), vertexCount / kCorners * 6);
        next += vertexCount;
    }
}

BareFrame::QuadList BareFrame::VisibleParts() const {
    QuadList visible;
    const SDL_Vertex* next = recorded_.vertices.data();
    for (const Call& call : recorded_.calls) {
        SDL_Rect shown;
        // When the clip rectangle lies wholly outside the window, `shown` is empty and no quad of
        // the call overlaps it.
        SDL_IntersectRect(&call.clip, &window_, &shown);
        const SDL_FRect bounds = ToFloat(shown);
        Call part = call;
        part.vertexCount = 0;
        for (const SDL_Vertex* quad = next; quad != next + call.vertexCount; quad += kCorners) {
            const SDL_FRect box = BoundsOf(quad);
            SDL_FRect overlap;
            if (!SDL_IntersectFRect(&box, &bounds, &overlap)) continue;
            visible.vertices.insert(visible.vertices.end(), quad, quad + kCorners);
            // The copy just appended is cut, not the recording. A turned quad stays whole, and the
            // call's clip rectangle trims it when it is drawn.
            if (QuadCut::IsUpright(quad))
                QuadCut::CutTo(&visible.vertices.back() - (kCorners - 1), bounds.x, bounds.y, bounds.x + bounds.w,
                               bounds.y + bounds.h, &SDL_Vertex::tex_coord);
            part.vertexCount += kCorners;
        }
        // Advances by the recorded count, as `part` may hold fewer vertices. A call left without
        // quads is dropped altogether.
        next += call.vertexCount;
        if (part.vertexCount > 0) visible.calls.push_back(part);
    }
    return visible;
}

// The time includes the cost of the read-back itself, also when `draw` does little.
double MillisecondsToFinish(Window& window, const std::function<void()>& draw) {
    return WallMilliseconds([&] {
        draw();
        // Reading a pixel back waits for the device.
        const SDL_Rect corner{0, 0, 1, 1};
        Pixel pixel;
        SDL_RenderReadPixels(window.Device(), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    });
}
