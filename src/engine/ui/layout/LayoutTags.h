#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/ui/layout/LayoutElement.h"

class Node;

/// The tags that need more than a component's own `Configure`. Any other registered class is a tag as it is.
namespace LayoutTags {

/// Adds what the element's tag stands for to `node`. Returns false when the tag is none of these.
bool Apply(Node& node, const LayoutElement& element);
/// Adds what any tag may ask for: a background sprite, opacity, clipping, a canvas, a barrier to taps.
void ApplyCommonAttributes(Node& node, const LayoutElement& element);

/// The sprite that an attribute names. An unknown one is logged with its line and gives none.
Sprite ReadSprite(const LayoutElement& element, std::string_view name);

}  // namespace LayoutTags
