#include <gtest/gtest.h>

#include <string>

#include "engine/render/RendererBackend.h"
#include "engine/render/plan/InterfacePlan.h"

// What is kept and held is decided from the frame's quads alone, so these run with no window and no device.
namespace {

constexpr Vec2 kWindow{360, 640};
/// Past the half second that a quad must stay to be held.
constexpr int kFrames = 40;

/// A quad over `box`, corners in order round it, tinted `alpha`.
DrawnQuad Over(const Rect& box, uint8_t alpha, BlendMode blend = BlendMode::Normal) {
    const Pixel tint{255, 255, 255, alpha};
    return {{nullptr, blend, {{0, 0}, kWindow}},
            {{{box.min, tint, {0, 0}},
              {{box.max.x, box.min.y}, tint, {1, 0}},
              {box.max, tint, {1, 1}},
              {{box.min.x, box.max.y}, tint, {0, 1}}}}};
}

/// The same with its lower side pushed sideways, so that two of its sides lean.
DrawnQuad Leaning(const Rect& box, float by) {
    DrawnQuad quad = Over(box, 200);
    quad.corners[2].position.x += by;
    quad.corners[3].position.x += by;
    return quad;
}

/// Whether a side of the quad runs at a slant: worked out from its corners.
bool HasASlant(const DrawnQuad& quad) {
    for (size_t corner = 0; corner < quad.corners.size(); ++corner) {
        const Vec2 side = quad.corners[(corner + 1) % quad.corners.size()].position - quad.corners[corner].position;
        if (side.x != 0 && side.y != 0) return true;
    }
    return false;
}

Rect ReachOf(const DrawnQuad& quad) {
    Rect bounds{quad.corners[0].position, quad.corners[0].position};
    for (const Vertex& corner : quad.corners) bounds = bounds.Including(corner.position);
    return {{std::floor(bounds.min.x), std::floor(bounds.min.y)}, {std::ceil(bounds.max.x), std::ceil(bounds.max.y)}};
}

char Letter(Band band) {
    return band == Band::Held ? 'H' : band == Band::Over ? 'O' : 'U';
}

// GL puts every corner on its rasteriser's grid of 256ths of a pixel, and one that lands on the middle of a pixel a
// step to the left and a step down, where the window's own rule for ties takes the pixel in as before.
TEST(PlannerTest, GlPutsCornersOnItsGridAndOffTheMiddlesOfPixels) {
    struct Case {
        Vec2 raw;
        Vec2 placed;
    };
    const Case cases[] = {
        {{10.5f, 20.5f}, {2687.f / 256, 5249.f / 256}},
        {{10.25f, 3}, {10.25f, 3}},
        // Rounded onto the grid first: half a step past a middle rounds away from it, half a step short onto it.
        {{10.5f + 1.f / 512, 20.5f - 1.f / 512}, {2689.f / 256, 5249.f / 256}},
        {{100.3f, 7.7f}, {25677.f / 256, 1971.f / 256}},
        {{-0.5f, -0.5f}, {-129.f / 256, -127.f / 256}},
        // Half a step on either side of zero rounds away from it alike.
        {{-1.25f - 1.f / 512, -0.5f - 1.f / 512}, {-321.f / 256, -129.f / 256}},
        // Beyond what a float holds of the grid, left as it was.
        {{20000.5f, 1}, {20000.5f, 1}},
    };
    const std::unique_ptr<RendererBackend> gl = RendererBackend::For("opengles2");
    const std::unique_ptr<RendererBackend> software = RendererBackend::For("software");
    for (const Case& each : cases) {
        const Vec2 placed = gl->Place(each.raw);
        EXPECT_EQ(placed.x, each.placed.x) << each.raw.x << ", " << each.raw.y;
        EXPECT_EQ(placed.y, each.placed.y) << each.raw.x << ", " << each.raw.y;
        EXPECT_EQ(software->Place(each.raw), each.raw) << "software";
    }
}

// A first quad with a side at a slant, which a texture drawn into the other way up may take in otherwise than the
// window, ends what GL keeps of the first quads; elsewhere all of them may be kept.
TEST(PlannerTest, OnGlTheFirstQuadsKeptEndBeforeOneWithASideAtASlant) {
    const std::vector<DrawnQuad> quads{Over({{0, 0}, {360, 640}}, 255), Over({{8, 8}, {100, 100}}, 100),
                                       Leaning({{16, 16}, {200, 200}}, 30), Over({{0, 0}, {50, 50}}, 100)};
    const auto firstSlant = static_cast<size_t>(std::find_if(quads.begin(), quads.end(), HasASlant) - quads.begin());
    for (const char* renderer : {"opengles2", "opengl", "software", "direct3d"}) {
        const std::unique_ptr<RendererBackend> backend = RendererBackend::For(renderer);
        const bool gl = std::string_view(renderer).starts_with("opengl");
        EXPECT_EQ(backend->Rules().AlikeInTextures(quads), gl ? firstSlant : quads.size()) << renderer;
    }
}

// Which quads of the interface are held, over frames in which some change: the order of all that overlap is kept,
// nothing that adds light is held, and on GL nothing with a side at a slant.
TEST(PlannerTest, TheInterfaceHoldsWhatStaysWhereTheOrderAllows) {
    struct Shown {
        DrawnQuad quad;
        /// Drawn otherwise in each frame.
        bool changes = false;
    };
    struct Case {
        const char* name;
        const char* renderer;
        std::vector<Shown> quads;
        /// The bands of the last frame, a letter a quad; empty when it holds nothing.
        std::string bands;
    };
    // Panels that stay, on squares of the grid, worth a texture together.
    const std::vector<Shown> panels{
        {Over({{0, 0}, {200, 200}}, 100)}, {Over({{0, 0}, {200, 200}}, 100)}, {Over({{0, 0}, {200, 200}}, 100)}};
    const auto with = [&](std::vector<Shown> more, bool before = false) {
        std::vector<Shown> all = before ? more : panels;
        all.insert(all.end(), (before ? panels : more).begin(), (before ? panels : more).end());
        return all;
    };
    const DrawnQuad leaning = Leaning({{40, 40}, {120, 120}}, 25);
    const Case cases[] = {
        {"panels", "opengles2", panels, "HHH"},
        {"a changing box on them", "opengles2", with({{Over({{40, 40}, {80, 80}}, 255), true}}), "HHHO"},
        {"a changing box under them", "opengles2", with({{Over({{40, 40}, {80, 80}}, 255), true}}, true), "UHHH"},
        {"a changing box beside them", "opengles2", with({{Over({{240, 300}, {280, 340}}, 255), true}}), "HHHU"},
        {"light added on them", "opengles2", with({{Over({{40, 40}, {80, 80}}, 255, BlendMode::Additive)}}), "HHHO"},
        {"a leaning quad on them, on GL", "opengles2", with({{leaning}}), "HHHO"},
        {"a leaning quad on them, on GL in a window", "opengl", with({{leaning}}), "HHHO"},
        {"a leaning quad on them, elsewhere", "direct3d", with({{leaning}}), "HHHH"},
        {"a leaning quad under them, on GL", "opengles2", with({{leaning}}, true), "UHHH"},
        {"panels on the software renderer", "software", panels, ""},
    };
    for (const Case& each : cases) {
        InterfacePlan plan(RendererBackend::For(each.renderer)->Rules());
        std::string bands;
        std::vector<bool> everHeld(each.quads.size());
        for (int frame = 0; frame < kFrames; ++frame) {
            std::vector<DrawnQuad> drawn;
            std::vector<Rect> reaches;
            for (const Shown& shown : each.quads) {
                DrawnQuad quad = shown.quad;
                if (shown.changes) quad.corners[0].color.g = static_cast<uint8_t>(frame);
                drawn.push_back(quad);
                reaches.push_back(ReachOf(quad));
            }
            const std::vector<Rect> opaque(drawn.size());
            InterfacePlan::Frame planned = plan.Follow(drawn, reaches, opaque, 0, kWindow);
            bands.clear();
            for (size_t place = 0; place < planned.bands.size(); ++place) {
                bands += Letter(planned.bands[place]);
                if (planned.bands[place] == Band::Held) everHeld[place] = true;
            }
            // As the batcher does: it paints the texture when the frame holds new quads, then says so.
            const bool painted = !planned.bands.empty() && !planned.asHeld;
            plan.Followed(drawn, 0, std::move(planned), painted);
        }
        EXPECT_EQ(bands, each.bands) << each.name;
        const bool gl = std::string_view(each.renderer).starts_with("opengl");
        for (size_t place = 0; place < each.quads.size(); ++place) {
            const Shown& shown = each.quads[place];
            if (shown.changes || shown.quad.kind.blend == BlendMode::Additive || (gl && HasASlant(shown.quad))) {
                EXPECT_FALSE(everHeld[place]) << each.name << ": quad " << place << " was held in some frame";
            }
        }
    }
}

}  // namespace
