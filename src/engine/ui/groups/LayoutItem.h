#pragma once

#include <array>
#include <limits>
#include <optional>

#include "engine/scene/Component.h"

enum class Axis { X, Y };

constexpr float Along(Vec2 v, Axis axis) {
    return axis == Axis::X ? v.x : v.y;
}

/// `v` with its part along `axis` replaced.
constexpr Vec2 WithAlong(Vec2 v, Axis axis, float value) {
    return axis == Axis::X ? Vec2{value, v.y} : Vec2{v.x, value};
}

/// How a node wants to be sized. Every node that a layout builds has one; a node without one keeps its own size.
class LayoutItem : public Component {
public:
    enum class Mode {
        /// Keeps the size that it was given.
        Fixed,
        /// As large as its content.
        Fit,
        /// As large as its parent, or as what its siblings leave along a row or column.
        Fill,
        /// Fits along a row or column, and fills otherwise.
        Auto,
    };

    struct Rule {
        Mode mode = Mode::Fixed;
        /// The room that it keeps free to the edges of a parent that is no group, both sides together.
        float margin = 0;
        float min = 0;
        float max = std::numeric_limits<float>::max();
        /// Where it sits across a row or column, in place of the group's alignment.
        std::optional<float> align;
    };

    /// Reads the attributes that place the node, and places it.
    void Configure(const LayoutElement& element) override;

    const Rule& RuleFor(Axis axis) const { return rules_[static_cast<size_t>(axis)]; }
    void SetMode(Axis axis, Mode mode);
    /// Its share of the room left over along a row or column.
    float Grow(Axis axis) const;
    /// A floating node is left alone by its parent's group and takes up no room.
    bool Floats() const { return floats_; }

private:
    friend class LayoutPass;

    struct Measurement {
        unsigned revision = 0;
        float size = 0;
    };

    void Place(const LayoutElement& element, Axis axis);

    std::array<Rule, 2> rules_;
    float grow_ = 0;
    bool floats_ = false;
    std::array<Measurement, 2> measurements_;
    unsigned settledRevision_ = 0;
};
