#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

/// Distances inwards from the four sides of a box.
struct Edges {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    friend bool operator==(const Edges&, const Edges&) = default;
};

/// One element of a layout file, from which tags and components read their attributes.
///
/// A malformed value is logged with its file and line, and gives the fallback. An attribute that nothing has read once
/// the node is built is logged as unknown, so read yours unconditionally.
class LayoutElement {
public:
    struct Attribute {
        std::string name;
        std::string value;
        /// "file:line" of whoever wrote the value, which may be the user of a fragment.
        std::string where;
        mutable bool wasRead = false;
    };

    std::string tag;
    std::string where;
    std::vector<Attribute> attributes;
    std::vector<LayoutElement> children;

    bool Has(std::string_view name) const;
    std::string String(std::string_view name, std::string_view fallback = {}) const;
    /// The value's words, separated by spaces.
    std::vector<std::string> Words(std::string_view name) const;
    bool Bool(std::string_view name, bool fallback = false) const;
    int Int(std::string_view name, int fallback = 0) const;
    float Float(std::string_view name, float fallback = 0) const;
    std::vector<float> Floats(std::string_view name) const;
    /// "x y", or one number for both.
    Vec2 Vector(std::string_view name, Vec2 fallback = {}) const;
    /// "all", "vertical horizontal", "top horizontal bottom" or "top right bottom left".
    Edges Sides(std::string_view name) const;
    /// A point of a box, from (0, 0) at its bottom left to (1, 1): a keyword such as "top-left" or "center", or "x y".
    Vec2 Point(std::string_view name, Vec2 fallback) const;
    /// A colour of the theme or "#RRGGBB[AA]", optionally followed by an opacity: "ink 0.6".
    Color Tint(std::string_view name, Color fallback = {}) const;

    /// The value paired with the attribute's word; the first option when the attribute is absent.
    template <class T>
    T Choice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> options) const {
        const Attribute* attribute = Find(name);
        for (const auto& [word, value] : options) {
            if (!attribute || attribute->value == word) return value;
        }
        Reject(name, "is not one of the choices");
        return options.begin()->second;
    }

    /// Logs that the attribute's value `problem`, as in "is not a sprite".
    void Reject(std::string_view name, std::string_view problem) const;
    void ReportUnreadAttributes() const;

    /// Counts as reading the attribute.
    const Attribute* Find(std::string_view name) const;
    /// Adds the attribute, or replaces the one of its name.
    void Set(Attribute attribute);
    std::optional<Attribute> Take(std::string_view name);
};
