#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

/// The file behind a sprite, ready to be turned into pixels at any size.
class SpriteSource {
public:
    /// Reads an SVG or a PNG; fails when it is malformed.
    static std::unique_ptr<SpriteSource> Load(std::string name, const std::filesystem::path& file);

    virtual ~SpriteSource() = default;

    /// The whole picture stretched over that many pixels.
    virtual Bitmap Rasterise(int width, int height) const = 0;

    std::string name;
    Vec2 size;
    SliceBorders slice;
    /// From the top-left corner, y down.
    Vec2 pivot;
    /// It has no edges to keep sharp, so it is stretched rather than rasterised large: `data-soft="true"` on an SVG.
    bool soft = false;
};
