#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

class SpriteSource;

/// The edges of a nine-slice picture that keep their size when it is stretched, in the picture's own units.
struct SliceBorders {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool IsEmpty() const { return left + top + right + bottom <= 0; }
};

/// A picture, named by its path under `art/` without the extension. Cheap to copy; the default is no picture.
///
/// The root of an SVG may declare `data-slice="left top right bottom"` and `data-pivot="x y"`, in the units of its
/// width and height with y down. `<icon name="anvil" x="8" y="8" size="48" fill="#fc0" stroke="#000"
/// stroke-width="3"/>` draws the glyph `icon/anvil` inside it.
class Sprite {
public:
    Sprite() = default;

    /// An empty name gives no picture; so does an unknown or broken one, which is also a logged error.
    static Sprite Find(std::string_view name);
    static bool Exists(std::string_view name);

    explicit operator bool() const { return source_ != nullptr; }
    friend bool operator==(Sprite, Sprite) = default;

    const std::string& Name() const;
    Vec2 Size() const;
    SliceBorders Slice() const;
    /// The picture at its own size with its pivot (the centre, unless declared) at the origin.
    Rect Bounds() const;

    const SpriteSource* Source() const { return source_; }

private:
    explicit Sprite(const SpriteSource* source) : source_(source) {}

    const SpriteSource* source_ = nullptr;
};
