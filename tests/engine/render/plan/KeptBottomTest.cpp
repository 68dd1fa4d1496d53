#include <gtest/gtest.h>

#include <string>

#include "engine/render/plan/KeptBottom.h"

// Whether a frame's first quads are drawn into a texture and laid from it is decided from the frames alone, so these
// run with no window and no device.
namespace {

constexpr Rect kWindow{{0, 0}, {360, 640}};

DrawnQuad Over(const Rect& box, float leaning = 0) {
    const Pixel white{255, 255, 255, 255};
    return {{nullptr, BlendMode::Normal, kWindow},
            {{{box.min, white, {0, 0}},
              {{box.max.x, box.min.y}, white, {1, 0}},
              {{box.max.x + leaning, box.max.y}, white, {1, 1}},
              {{box.min.x + leaning, box.max.y}, white, {0, 1}}}}};
}

Rect WholePixelsOf(const DrawnQuad& quad) {
    Rect bounds{quad.corners[0].position, quad.corners[0].position};
    for (const Vertex& corner : quad.corners) bounds = bounds.Including(corner.position);
    return {{std::floor(bounds.min.x), std::floor(bounds.min.y)}, {std::ceil(bounds.max.x), std::ceil(bounds.max.y)}};
}

// The first quads that stay as they were are drawn into the texture once they cover more than the window, and laid
// from it while they stay the first; a frame all as it was, another background, or nothing after them ends that. On
// GL, what is kept ends before the first quad with a side at a slant.
TEST(KeptBottomTest, TheFirstQuadsThatStayAreKeptWhileTheyStay) {
    const DrawnQuad ground = Over(kWindow);
    const DrawnQuad upperHalf = Over({{0, 0}, {360, 320}});
    const DrawnQuad slanted = Over({{0, 0}, {300, 600}}, 40);
    const auto unit = [](float x) { return Over({{x, 300}, {x + 40, 360}}); };
    const Pixel dark{0, 0, 0, 255};
    const Pixel light{200, 200, 200, 255};
    struct Frame {
        std::vector<DrawnQuad> quads;
        Pixel background;
        /// What the frame does with the texture, after "same" when it looks just as the last one.
        const char* does;
        /// Whether the texture loses what it holds before the frame.
        bool forgotten = false;
    };
    struct Case {
        const char* name;
        bool slantsAlike;
        std::vector<Frame> frames;
    };
    const std::vector<DrawnQuad> withSlant{ground, upperHalf, slanted};
    const auto then = [](std::vector<DrawnQuad> quads, const DrawnQuad& last) {
        quads.push_back(last);
        return quads;
    };
    const Case cases[] = {
        {"a unit moves over the ground",
         true,
         {{{ground, upperHalf, unit(0)}, dark, "-"},
          {{ground, upperHalf, unit(5)}, dark, "keep 2"},
          {{ground, upperHalf, unit(10)}, dark, "as kept 2"},
          {{ground, unit(10)}, dark, "-"}}},
        {"all as it was",
         true,
         {{{ground, upperHalf, unit(0)}, dark, "-"}, {{ground, upperHalf, unit(0)}, dark, "same -"}}},
        {"less than the window", true, {{{upperHalf, unit(0)}, dark, "-"}, {{upperHalf, unit(5)}, dark, "-"}}},
        {"another background",
         true,
         {{{ground, upperHalf, unit(0)}, dark, "-"},
          {{ground, upperHalf, unit(5)}, light, "-"},
          {{ground, upperHalf, unit(10)}, light, "keep 2"},
          {{ground, upperHalf, unit(15)}, dark, "-"}}},
        {"nothing after what is held",
         true,
         {{{ground, upperHalf, unit(0)}, dark, "-"},
          {{ground, upperHalf, unit(5)}, dark, "keep 2"},
          {{ground, upperHalf}, dark, "-"}}},
        {"the texture loses what it holds",
         true,
         {{{ground, upperHalf, unit(0)}, dark, "-"},
          {{ground, upperHalf, unit(5)}, dark, "keep 2"},
          {{ground, upperHalf, unit(10)}, dark, "keep 2", true}}},
        {"a slant, taken alike",
         true,
         {{then(withSlant, unit(0)), dark, "-"}, {then(withSlant, unit(5)), dark, "keep 3"}}},
        {"a slant, taken otherwise",
         false,
         {{then(withSlant, unit(0)), dark, "-"}, {then(withSlant, unit(5)), dark, "keep 2"}}},
    };
    for (const Case& one : cases) {
        DeviceRules rules;
        rules.slantsAlikeInTextures = one.slantsAlike;
        KeptBottom bottom(rules);
        for (size_t index = 0; index < one.frames.size(); ++index) {
            const Frame& frame = one.frames[index];
            if (frame.forgotten) bottom.Forget();
            std::vector<Rect> reaches;
            for (const DrawnQuad& quad : frame.quads) reaches.push_back(WholePixelsOf(quad));
            std::string does = bottom.SameAsLast(frame.quads, frame.background) ? "same " : "";
            const KeptBottom::Decision decision = bottom.Decide(frame.quads, reaches, frame.background, kWindow);
            if (decision.quads == 0)
                does += "-";
            else
                does += (decision.anew ? "keep " : "as kept ") + std::to_string(decision.quads);
            EXPECT_EQ(does, frame.does) << one.name << ", frame " << index;
            // As the batcher does: it draws them into the texture, then records the frame.
            if (decision.anew) bottom.Hold(frame.quads, decision.quads, frame.background);
            if (decision.quads > 0) {
                EXPECT_EQ(bottom.HeldBackground(), frame.background) << one.name;
            }
            bottom.Drawn(frame.quads, frame.background);
        }
    }
}

}  // namespace
