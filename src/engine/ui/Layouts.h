#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

/// Builds nodes from the files under assets/layouts/, each named by its file name without ".xml".
/// docs/layouts.md describes the language.
namespace Layouts {

bool Exists(std::string_view name);

/// The layout's nodes, not yet in the scene. Fails when the file is missing or malformed; lesser faults, such as an
/// unknown attribute, are logged with their line and skipped.
std::unique_ptr<Node> Build(std::string_view name);
/// The same for a layout given as text; `fileName` only appears in errors.
std::unique_ptr<Node> BuildFromText(std::string_view xml, std::string_view fileName);

/// Builds the layout as the last child of `parent`.
Node& Load(std::string_view name, Node& parent);

/// The same, returning the root's T.
template <class T>
T& Load(std::string_view name, Node& parent) {
    T* component = Load(name, parent).GetComponent<T>();
    if (!component) Fail("The root of the layout {} lacks the class expected of it", name);
    return *component;
}

/// Loads in the next frame, unless `owner` or `parent` is gone by then. `done` gets the root, or null when it failed.
Subscription LoadAsync(Owner owner, std::string name, Node& parent, std::function<void(Node*)> done);

/// Brings the sizes and positions at and below `node` up to date now instead of at the end of the frame.
void ArrangeNow(Node& node);

}  // namespace Layouts
