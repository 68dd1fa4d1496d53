#pragma once

#include <optional>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/render/Paint.h"

class Atlas;
class Painter;
class PendingPictures;
class TextLayout;
struct AtlasRegion;

/// The quads of a label, kept from frame to frame, with its glyphs rasterised at the size they have on the screen.
class TextMesh {
public:
    /// Call it whenever the layout has changed.
    void Discard() { atlas_ = nullptr; }

    void Draw(Painter& painter, const TextLayout& layout, const Paint& paint, int visibleCharacters);

private:
    struct Quad {
        const AtlasRegion* region;
        /// Relative to the baseline.
        Rect box;
        float baseline;
        int character;
        std::optional<Color> color;
    };

    int ChoosePixelSize(float onScreen);
    void Build(Atlas& atlas, PendingPictures* pending, const TextLayout& layout);
    void DrawQuads(Painter& painter, const std::vector<Quad>& quads, Vec2 offset, const Paint& paint,
                   int visibleCharacters) const;

    std::vector<Quad> fills_;
    std::vector<Quad> outlines_;
    const Atlas* atlas_ = nullptr;
    int atlasGeneration_ = 0;
    /// In quarters of a pixel.
    int pixelSize_ = 0;
    float lastOnScreen_ = 0;
};
