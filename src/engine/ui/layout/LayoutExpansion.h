#pragma once

#include "engine/ui/layout/LayoutElement.h"

/// Applies the styles, fragments, slots, repeats and conditions of a layout file, so that each element of the result
/// stands for one node. Fails, naming the file and line, when they make no sense.
LayoutElement ExpandLayout(const LayoutElement& fileRoot);
