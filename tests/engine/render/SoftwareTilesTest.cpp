#include <SDL_render.h>

#include <array>
#include <cmath>
#include <sstream>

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

/// A page whose texels tell their place, on the device.
class CodedPage {
public:
    explicit CodedPage(SDL_Renderer* device)
        : texture_(SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide)) {
        Bitmap page(kPageSide, kPageSide);
        for (int y = 0; y < kPageSide; ++y) {
            for (int x = 0; x < kPageSide; ++x) page.At(x, y) = CodeOf(x, y);
        }
        if (texture_) SDL_UpdateTexture(texture_, nullptr, page.pixels.data(), kPageSide * sizeof(Pixel));
    }
    ~CodedPage() { SDL_DestroyTexture(texture_); }
    CodedPage(const CodedPage&) = delete;
    CodedPage& operator=(const CodedPage&) = delete;

    SDL_Texture* Texture() const { return texture_; }

private:
    SDL_Texture* texture_;
};

class SoftwareDrawingTest : public EngineTest {
protected:
    SoftwareDrawingTest() { UseRenderer("software"); }

    const LeakExemption drivers_;
};

// A quad over the whole window, drawn from far into its page, showed other parts of the page where SDL's sums
// overflowed, and read memory outside the page where they went below it. So did one that is not a parallelogram, such
// as a piece of a radial fill, which was sent whole.
TEST_F(SoftwareDrawingTest, AQuadOverTheWindowShowsTheTexelsUnderIt) {
    SDL_Renderer* device = GetWindow().Device();
    const CodedPage page(device);
    SDL_Texture* texture = page.Texture();
    ASSERT_NE(texture, nullptr);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device, &width, &height);
    const Vec2 size{static_cast<float>(width), static_cast<float>(height)};
    struct Case {
        const char* name;
        /// How far one corner is pulled out beyond the window, its texel moving with it.
        Vec2 pulled;
        /// The texels of the page left beyond the quad's, each way.
        float spare;
    };
    const Case cases[] = {
        {"upright", {}, 8},
        {"not a parallelogram", {0, -300}, 8},
        // The texture coordinates of a quad given its far texel back stay within the page, or SDL refuses the call.
        {"upright, into the page's last texel", {}, 0.5f},
    };
    for (const Case& each : cases) {
        // Texel for pixel, from where the texels leave just room for the window.
        const Vec2 from = Vec2{kPageSide, kPageSide} - size - Vec2{each.spare, each.spare};
        Batcher batcher(device);
        std::array<Vertex, 4> quad = Quad({0, 0}, size, from / kPageSide, (from + size) / kPageSide);
        // Still texel for pixel in both of its triangles, and within the page.
        quad[2].position = quad[2].position + each.pulled;
        quad[2].uv = quad[2].uv + each.pulled / kPageSide;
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
        EXPECT_EQ(wrong, 0) << each.name << ": pixels of " << width * height << " that show another texel";
    }
}

// A large picture turned on the window is drawn in tiles, and the device worked out each tile's texels short of its far
// edges by one: the picture broke by a texel along every edge between tiles. So did an upright one, which it draws as
// triangles too, as the painter orders its corners. Neighbouring pixels must step through the texture as the picture's
// own turn and scale say, wherever they lie.
TEST_F(SoftwareDrawingTest, ATurnedLargePictureStepsEvenlyAcrossItsTiles) {
    SDL_Renderer* device = GetWindow().Device();
    const CodedPage page(device);
    ASSERT_NE(page.Texture(), nullptr);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device, &width, &height);
    const Vec2 middle{width / 2.f, height / 2.f};
    const Vec2 firstTexel{300, 500};
    const Pixel background{0, 0, 255, 255};
    const auto drawn = [](Pixel pixel) { return (pixel.b & 0x88) == 0; };
    struct Case {
        float turn;
        /// Large enough to be cut in tiles each way, small enough that its corners stay in the window.
        float side;
        /// The texels it is drawn from, each way.
        float texels;
    };
    const Case cases[] = {{0.35f, 400, 400}, {0.8f, 400, 400}, {2.5f, 400, 400}, {0, 500, 300}, {0, 500, 450}};
    for (const auto& [turn, side, texels] : cases) {
        std::array<Vertex, 4> quad = Quad(middle - Vec2{side, side} / 2, middle + Vec2{side, side} / 2,
                                          firstTexel / kPageSide, (firstTexel + Vec2{texels, texels}) / kPageSide);
        for (Vertex& corner : quad) {
            const Vec2 from = corner.position - middle;
            corner.position = middle + Vec2{from.x * std::cos(turn) - from.y * std::sin(turn),
                                            from.x * std::sin(turn) + from.y * std::cos(turn)};
        }
        // How far a step of one pixel along each axis of the window moves through the texture, in texels.
        const Vec2 alongFirst = (quad[1].uv - quad[0].uv) * kPageSide;
        const Vec2 alongSecond = (quad[3].uv - quad[0].uv) * kPageSide;
        const Vec2 first = quad[1].position - quad[0].position;
        const Vec2 second = quad[3].position - quad[0].position;
        const float determinant = first.x * second.y - first.y * second.x;
        const Vec2 perPixelAcross = (alongFirst * second.y - alongSecond * first.y) / determinant;
        const Vec2 perPixelDown = (alongSecond * first.x - alongFirst * second.x) / determinant;

        Batcher batcher(device);
        batcher.SetClip({{0, 0}, {static_cast<float>(width), static_cast<float>(height)}});
        std::copy(quad.begin(), quad.end(), batcher.AddQuad(page.Texture(), BlendMode::Normal));
        batcher.Submit(background, false, false);
        const Bitmap frame = batcher.ReadPixels();

        // A step through a texture that is mapped evenly lands on the whole texels just below and above its length.
        const auto even = [](float step, float seen) {
            constexpr float kSlack = 0.02f;
            return seen >= std::floor(step - kSlack) && seen <= std::ceil(step + kSlack);
        };
        int steps = 0;
        int broken = 0;
        for (int y = 0; y + 1 < height; ++y) {
            for (int x = 0; x + 1 < width; ++x) {
                const Pixel here = frame.At(x, y);
                if (!drawn(here)) continue;
                for (const auto& [next, per] :
                     {std::pair{frame.At(x + 1, y), perPixelAcross}, {frame.At(x, y + 1), perPixelDown}}) {
                    if (!drawn(next)) continue;
                    const Vec2 step = TexelOf(next) - TexelOf(here);
                    ++steps;
                    broken += !even(per.x, step.x) || !even(per.y, step.y);
                }
            }
        }
        std::ostringstream drawing;
        drawing << texels << " texels over " << side << " pixels turned by " << turn;
        EXPECT_GT(steps, side * side) << drawing.str();
        EXPECT_EQ(broken, 0) << drawing.str() << ": steps between neighbouring pixels, of " << steps
                             << ", that jump through the texture";
    }
}

// The device copies an upright quad of one colour as a box of its texture when the side that its triangles share runs
// from the top left to the bottom right, whatever its texture coordinates say; the rest it draws as triangles. It
// showed a picture turned a quarter unturned there. A picture turned, or mirrored, is an upright quad with its texture
// coordinates walked round, and however its corners are ordered, each of its pixels must show the texel that the
// picture turned by hand puts there, the last row and column too.
TEST_F(SoftwareDrawingTest, AnUprightQuadShowsItsTextureTurnedOrMirroredAsItsCornersSay) {
    SDL_Renderer* device = GetWindow().Device();
    const CodedPage page(device);
    ASSERT_NE(page.Texture(), nullptr);
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(device, &width, &height);
    const Pixel background{0, 0, 255, 255};
    const auto drawn = [](Pixel pixel) { return (pixel.b & 0x88) == 0; };
    const Vec2 firstTexel{300, 500};
    // Where a point of the quad, from (0, 0) at its top left to (1, 1) at its bottom right, lies in its picture.
    struct Turn {
        const char* name;
        Vec2 (*at)(Vec2);
    };
    const Turn turns[] = {
        {"as it is", [](Vec2 p) { return p; }},
        {"turned a quarter",
         [](Vec2 p) {
             return Vec2{p.y, 1 - p.x};
         }},
        {"turned a half",
         [](Vec2 p) {
             return Vec2{1 - p.x, 1 - p.y};
         }},
        {"turned three quarters",
         [](Vec2 p) {
             return Vec2{1 - p.y, p.x};
         }},
        {"mirrored across",
         [](Vec2 p) {
             return Vec2{1 - p.x, p.y};
         }},
        {"mirrored down",
         [](Vec2 p) {
             return Vec2{p.x, 1 - p.y};
         }},
        {"mirrored along its diagonal",
         [](Vec2 p) {
             return Vec2{p.y, p.x};
         }},
    };
    // The corners of the box in the painter's order, from the lower left round; each walk starts at another of them,
    // and goes either way round.
    const std::array<Vec2, 4> round{{{0, 1}, {1, 1}, {1, 0}, {0, 0}}};
    // Texel for pixel, one tile and several.
    for (const float side : {100.f, 300.f}) {
        const Vec2 topLeft{20, 30};
        for (const Turn& turn : turns) {
            for (int start = 0; start < 4; ++start) {
                for (const int way : {1, 3}) {
                    Batcher batcher(device);
                    batcher.SetClip({{0, 0}, {static_cast<float>(width), static_cast<float>(height)}});
                    Vertex* quad = batcher.AddQuad(page.Texture(), BlendMode::Normal);
                    for (int corner = 0; corner < 4; ++corner) {
                        const Vec2 at = round[(start + corner * way) % 4];
                        quad[corner] = {
                            topLeft + at * side, {255, 255, 255, 255}, (firstTexel + turn.at(at) * side) / kPageSide};
                    }
                    batcher.Submit(background, false, false);
                    const Bitmap frame = batcher.ReadPixels();
                    int wrong = 0;
                    int outside = 0;
                    for (int y = 0; y < height; ++y) {
                        for (int x = 0; x < width; ++x) {
                            const Vec2 within = (Vec2{x + 0.5f, y + 0.5f} - topLeft) / side;
                            const bool inQuad = within.x > 0 && within.x < 1 && within.y > 0 && within.y < 1;
                            if (!inQuad) {
                                outside += drawn(frame.At(x, y));
                                continue;
                            }
                            const Vec2 texel = firstTexel + turn.at(within) * side;
                            const Vec2 seen = TexelOf(frame.At(x, y));
                            wrong += seen.x != std::floor(texel.x) || seen.y != std::floor(texel.y);
                        }
                    }
                    std::ostringstream drawing;
                    drawing << side << " pixels " << turn.name << ", its corners walked " << (way == 1 ? "on" : "back")
                            << " from corner " << start;
                    EXPECT_EQ(wrong, 0) << drawing.str() << ": pixels of " << side * side << " that show another texel";
                    EXPECT_EQ(outside, 0) << drawing.str() << ": pixels drawn outside it";
                }
            }
        }
    }
}

/// Twice the area of the triangle, signed by its turn.
float Twice(Vec2 a, Vec2 b, Vec2 c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Tiles cover the quad, meet exactly at its old edges, and keep the map of each of its two triangles from the window
// to the texture: one map over the whole of a parallelogram.
TEST(SoftwareTilesTest, CutsOnlyLargeQuadsAndKeepsTheirPictures) {
    const auto skewed = [](std::array<Vertex, 4> quad, float by) {
        quad[2].position.x += by;
        quad[3].position.x += by;
        return quad;
    };
    const auto pulled = [](std::array<Vertex, 4> quad, Vec2 to) {
        quad[2].position = to;
        return quad;
    };
    struct Case {
        const char* name;
        std::array<Vertex, 4> quad;
        /// Quads sent, some of them single triangles.
        size_t tiles;
    };
    const Case cases[] = {
        {"small", Quad({10, 10}, {266, 200}, {0, 0}, {0.5f, 0.5f}), 1},
        {"the window", Quad({0, 0}, {540, 960}, {0.1f, 0.2f}, {0.3f, 0.9f}), 3 * 4},
        {"slanted", skewed(Quad({0, 0}, {300, 600}, {0, 0}, {1, 1}), 200), 2 * 3},
        {"small, no parallelogram", pulled(Quad({0, 0}, {100, 100}, {0, 0}, {1, 1}), {150, 120}), 1},
        // Its longest side, from the first corner to the pulled one, takes five tiles: each triangle 25.
        {"no parallelogram", pulled(Quad({0, 0}, {600, 600}, {0, 0}, {1, 1}), {900, 700}), 2 * 5 * 5},
    };
    for (const Case& one : cases) {
        std::vector<Vertex> tiles;
        SoftwareTiles::Cut(one.quad, tiles);
        ASSERT_EQ(tiles.size(), one.tiles * 4) << one.name;
        if (one.tiles == 1) {
            EXPECT_TRUE(std::equal(tiles.begin(), tiles.end(), one.quad.begin())) << one.name;
            continue;
        }
        const std::array<std::array<const Vertex*, 3>, 2> triangles{
            {{&one.quad[0], &one.quad[1], &one.quad[2]}, {&one.quad[0], &one.quad[2], &one.quad[3]}}};
        const double whole = std::abs(Twice(one.quad[0].position, one.quad[1].position, one.quad[2].position)) +
                             std::abs(Twice(one.quad[0].position, one.quad[2].position, one.quad[3].position));
        double area = 0;
        for (size_t tile = 0; tile < tiles.size(); tile += 4) {
            const Vertex* corners = &tiles[tile];
            area += std::abs(Twice(corners[0].position, corners[1].position, corners[2].position)) +
                    std::abs(Twice(corners[0].position, corners[2].position, corners[3].position));
            for (int corner = 0; corner < 4; ++corner) {
                EXPECT_LE(std::sqrt((corners[(corner + 1) % 4].position - corners[corner].position).SqrLength()),
                          SoftwareTiles::kLargestSide + 1e-3f)
                    << one.name;
                // The texture coordinate that the triangle of the quad in which the corner lies gives it.
                const Vec2 at = corners[corner].position;
                bool inside = false;
                for (const auto& [a, b, c] : triangles) {
                    const float all = Twice(a->position, b->position, c->position);
                    const float s = Twice(a->position, at, c->position) / all;
                    const float t = Twice(a->position, b->position, at) / all;
                    if (s < -1e-4f || t < -1e-4f || s + t > 1 + 1e-4f) continue;
                    inside = true;
                    const Vec2 uv = a->uv + (b->uv - a->uv) * s + (c->uv - a->uv) * t;
                    EXPECT_NEAR(corners[corner].uv.x, uv.x, 1e-4f) << one.name;
                    EXPECT_NEAR(corners[corner].uv.y, uv.y, 1e-4f) << one.name;
                    break;
                }
                EXPECT_TRUE(inside) << one.name << ": a corner outside the quad";
            }
        }
        EXPECT_NEAR(area, whole, 1e-3 * whole) << one.name;
        for (const Vertex& corner : one.quad)
            EXPECT_NE(std::find(tiles.begin(), tiles.end(), corner), tiles.end()) << one.name << ": a corner moved";
    }
}

}  // namespace
