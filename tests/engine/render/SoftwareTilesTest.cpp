#include <SDL_render.h>

#include "engine/host/LeakExemption.h"
#include "engine/render/SoftwareTiles.h"
#include "support/HarnessTest.h"

namespace {

/// The side of an atlas page on SDL's software renderer.
constexpr int kPageSide = 2048;

/// Tells each texel of a page by its colour: the low bits of x and y in red and green, the high ones in blue.
Pixel CodeOf(int x, int y) {
    return {static_cast<uint8_t>(x & 0xFF), static_cast<uint8_t>(y & 0xFF),
            static_cast<uint8_t>((x >> 8) | (y >> 8) << 4), 255};
}

Vec2 TexelOf(Pixel pixel) {
    return {static_cast<float>(pixel.r | (pixel.b & 0xF) << 8), static_cast<float>(pixel.g | (pixel.b >> 4) << 8)};
}

/// A quad from its lowest corner on screen round, as the painter turns one from the space of the scene, where y is
/// up, into the window's.
std::array<Vertex, 4> Quad(Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax) {
    constexpr Pixel kWhite{255, 255, 255, 255};
    return {{{{min.x, max.y}, kWhite, {uvMin.x, uvMax.y}},
             {max, kWhite, uvMax},
             {{max.x, min.y}, kWhite, {uvMax.x, uvMin.y}},
             {min, kWhite, uvMin}}};
}

class SoftwareDrawingTest : public EngineTest {
protected:
    SoftwareDrawingTest() { UseRenderer("software"); }

    const LeakExemption drivers_;
};

// A quad over the whole window, drawn from far into its page, showed other parts of the page where SDL's sums
// overflowed, and read memory outside the page where they went below it.
TEST_F(SoftwareDrawingTest, AQuadOverTheWindowShowsTheTexelsUnderIt) {
    SDL_Renderer* device = GetWindow().Device();
    Bitmap page(kPageSide, kPageSide);
    for (int y = 0; y < kPageSide; ++y) {
        for (int x = 0; x < kPageSide; ++x) page.At(x, y) = CodeOf(x, y);
    }
    SDL_Texture* texture =
        SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide);
    ASSERT_NE(texture, nullptr);
    SDL_UpdateTexture(texture, nullptr, page.pixels.data(), kPageSide * sizeof(Pixel));
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device, &width, &height);
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    // Texel for pixel, from where the texels leave just room for the window.
    const Vec2 from = Vec2{kPageSide, kPageSide} - size - Vec2{8, 8};
    {
        Batcher batcher(device);
        const std::array<Vertex, 4> quad = Quad({0, 0}, size, from / kPageSide, (from + size) / kPageSide);
        batcher.SetClip({{0, 0}, size});
        std::copy(quad.begin(), quad.end(), batcher.AddQuad(texture, BlendMode::Normal));
        batcher.Submit({0, 0, 0, 255}, false, false);
        const Bitmap frame = batcher.ReadPixels();
        int wrong = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const Vec2 seen = TexelOf(frame.At(x, y));
                wrong += std::abs(seen.x - (from.x + x)) > 1 || std::abs(seen.y - (from.y + y)) > 1;
            }
        }
        EXPECT_EQ(wrong, 0) << "pixels of " << width * height << " that show another texel";
    }
    SDL_DestroyTexture(texture);
}

// Tiles cover the quad, meet exactly at its old edges, and keep its map from the window to the texture.
TEST(SoftwareTilesTest, CutsOnlyLargeParallelogramsAndKeepsTheirPictures) {
    const auto skewed = [](std::array<Vertex, 4> quad, float by) {
        quad[2].position.x += by;
        quad[3].position.x += by;
        return quad;
    };
    struct Case {
        const char* name;
        std::array<Vertex, 4> quad;
        size_t tiles;
    };
    const Case cases[] = {
        {"small", Quad({10, 10}, {266, 200}, {0, 0}, {0.5f, 0.5f}), 1},
        {"the window", Quad({0, 0}, {540, 960}, {0.1f, 0.2f}, {0.3f, 0.9f}), 3 * 4},
        {"slanted", skewed(Quad({0, 0}, {300, 600}, {0, 0}, {1, 1}), 200), 2 * 3},
        {"no parallelogram",
         [&] {
             std::array<Vertex, 4> quad = Quad({0, 0}, {600, 600}, {0, 0}, {1, 1});
             quad[2].position = {900, 700};
             return quad;
         }(),
         1},
    };
    for (const Case& one : cases) {
        std::vector<Vertex> tiles;
        SoftwareTiles::Cut(one.quad, tiles);
        ASSERT_EQ(tiles.size(), one.tiles * 4) << one.name;
        if (one.tiles == 1) {
            EXPECT_TRUE(std::equal(tiles.begin(), tiles.end(), one.quad.begin())) << one.name;
            continue;
        }
        const Vertex& origin = one.quad[0];
        const Vec2 across = one.quad[1].position - origin.position;
        const Vec2 down = one.quad[3].position - origin.position;
        const float determinant = across.x * down.y - across.y * down.x;
        double area = 0;
        for (size_t tile = 0; tile < tiles.size(); tile += 4) {
            const Vertex* corners = &tiles[tile];
            const Vec2 side = corners[1].position - corners[0].position;
            const Vec2 other = corners[3].position - corners[0].position;
            area += std::abs(side.x * other.y - side.y * other.x);
            EXPECT_LE(std::sqrt(side.SqrLength()), SoftwareTiles::kLargestSide) << one.name;
            for (int corner = 0; corner < 4; ++corner) {
                // Where the corner lies along the quad's two sides, and so what its texture coordinate must be.
                const Vec2 at = corners[corner].position - origin.position;
                const float s = (at.x * down.y - at.y * down.x) / determinant;
                const float t = (across.x * at.y - across.y * at.x) / determinant;
                const Vec2 uv = origin.uv + (one.quad[1].uv - origin.uv) * s + (one.quad[3].uv - origin.uv) * t;
                EXPECT_NEAR(corners[corner].uv.x, uv.x, 1e-5f) << one.name;
                EXPECT_NEAR(corners[corner].uv.y, uv.y, 1e-5f) << one.name;
            }
        }
        EXPECT_NEAR(area, std::abs(determinant), 1e-3 * std::abs(determinant)) << one.name;
        for (const Vertex& corner : one.quad)
            EXPECT_NE(std::find(tiles.begin(), tiles.end(), corner), tiles.end()) << one.name << ": a corner moved";
    }
}

}  // namespace
