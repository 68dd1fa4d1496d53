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

    /// The whole picture stretched over that many pixels; blank, with a logged error, where it can't be drawn.
    Bitmap Rasterise(int width, int height) const;
    /// Only `rows` rows of it from row `top` on, so that a large picture can be rasterised in bands at once. Other
    /// threads may call it; where it can't be drawn it returns a blank bitmap and says why in `error`.
    virtual Bitmap RasteriseRows(int width, int height, int top, int rows, std::string& error) const = 0;
    /// Into how many bands a picture of that size is best split.
    virtual int BandsFor(int width, int height) const = 0;

    std::string name;
    Vec2 size;
    SliceBorders slice;
    /// From the top-left corner, y down.
    Vec2 pivot;
    /// It has no edges to keep sharp, so it is stretched rather than rasterised large: `data-soft="true"` on an SVG.
    bool soft = false;
};
