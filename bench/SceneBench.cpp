/*
 * Compares the engine's time for a frame with SDL's own time for the same picture. The scene of
 * sprites and labels is drawn once, and its vertices and texture are copied out of the batcher
 * into a list that one SDL call can draw. Each round then times an engine frame and a bare one,
 * and the totals become averages and a ratio. The copy holds one texture, so the comparison stands
 * only while the scene fits in one draw call.
 */
#include <SDL_render.h>
#include <benchmark/benchmark.h>

#include <chrono>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/text/Label.h"
#include "support/Harness.h"

namespace {

constexpr int kSprites = 600;
constexpr int kLabels = 100;
constexpr std::array kPictures{"icon/anvil", "icon/crown", "icon/broadsword", "icon/heart-plus"};

// Offsets are shares of the design size around the parent's origin: up to 0.4 of the width and
// 0.45 of the height to either side.
Node& AddScattered(Node& parent) {
    Random& random = Random::Game();
    Node& node = parent.AddChild("Item");
    node.SetLocalPosition(kDesignSize * Vec2{random.Range(-0.4f, 0.4f), random.Range(-0.45f, 0.45f)});
    return node;
}

void Populate(Harness& harness) {
    for (int index = 0; index < kSprites; ++index)
        AddScattered(harness.Root()).AddComponent<SpriteRenderer>().SetSprite(kPictures[index % kPictures.size()]);
    for (int index = 0; index < kLabels; ++index) {
        auto& label = AddScattered(harness.Ui()).AddComponent<Label>();
        label.SetStyle({.outline = 2});
        label.SetText(fmt::format("Level {}", index));
    }
}

/// The quads of the engine's last frame, ready to be drawn by one call to SDL.
class BareFrame {
public:
    explicit BareFrame(const Batcher& batcher) : texture_(batcher.LastTexture()) {
        for (const auto& [position, color, uv] : batcher.LastVertices())
            vertices_.push_back({{position.x, position.y}, {color.r, color.g, color.b, color.a}, {uv.x, uv.y}});
        for (int quad = 0; quad < Quads(); ++quad) {
            // Two triangles share the corners 0 and 2, so four vertices serve six indices: quad 1
            // gives 4, 5, 6, 4, 6, 7.
            for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(quad * 4 + corner);
        }
    }

    int Quads() const { return static_cast<int>(vertices_.size() / 4); }

    void Draw(SDL_Renderer* device) const {
        SDL_RenderClear(device);
        SDL_RenderGeometry(device, texture_, vertices_.data(), Quads() * 4, indices_.data(), Quads() * 6);
    }

private:
    // Borrowed from the batcher and not destroyed here, so it must outlive this object.
    SDL_Texture* texture_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

/// Reading a pixel back makes the time include the device's own work.
template <class Draw>
double MillisecondsToFinish(SDL_Renderer* device, const Draw& draw) {
    const auto start = std::chrono::steady_clock::now();
    draw();
    const SDL_Rect corner{0, 0, 1, 1};
    Pixel pixel;
    // SDL queues its draw calls, and a read has to carry them out first. One pixel keeps the
    // copying itself small.
    SDL_RenderReadPixels(device, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A whole frame of the engine against bare SDL drawing the same quads, in turns so that both meet the same load.
void SceneAgainstBareSdl(benchmark::State& state) {
    Harness harness;
    Populate(harness);
    harness.Capture();
    SDL_Renderer* device = harness.GetWindow().Device();
    Renderer& renderer = harness.GetWindow().GetRenderer();
    if (renderer.DrawCallsOfLastFrame() != 1) return state.SkipWithError("The scene took more than one draw call");
    // Taken once, so each bare round draws the quads of this first frame, whatever later steps
    // change in the scene.
    const BareFrame bare(renderer.GetBatcher());

    double engineTime = 0;
    double bareTime = 0;
    for ([[maybe_unused]] auto iteration : state) {
        engineTime += MillisecondsToFinish(device, [&] {
            harness.Step();
            renderer.DrawFrame();
        });
        bareTime += MillisecondsToFinish(device, [&] { bare.Draw(device); });
    }
    state.counters["quads"] = bare.Quads();
    state.counters["engine_ms"] = engineTime / state.iterations();
    state.counters["bare_sdl_ms"] = bareTime / state.iterations();
    // Both totals cover the same rounds, so their count cancels out: 6 ms against 4 ms gives 1.5.
    state.counters["ratio"] = engineTime / bareTime;
}

BENCHMARK(SceneAgainstBareSdl)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace
