#pragma once

#include <string_view>

#include "engine/ui/layout/LayoutElement.h"

/// Layout files as they are written, before their fragments and styles are applied.
namespace LayoutFiles {

/// The root element of `xml`. Fails, naming `fileName` and the line, when the text is malformed.
LayoutElement Parse(std::string_view xml, std::string_view fileName);

/// The root of the file `name`.xml, in whichever folder under layouts/ it lies; null when there is none.
/// Each file is parsed once.
const LayoutElement* Find(std::string_view name);

}  // namespace LayoutFiles
