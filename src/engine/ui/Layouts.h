#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

struct LayoutElement;
class LayoutExpansion;

/// Builds nodes from the files under assets/layouts/, each named by its file name without ".xml".
/// docs/layouts.md describes the language.
namespace Layouts {

bool Exists(std::string_view name);

/// The layout's nodes, not yet in the scene. Fails when the file is missing or malformed; lesser faults, such as an
/// unknown attribute, are logged with their line and skipped.
std::unique_ptr<Node> Build(std::string_view name);
/// The same for a layout given as text; `fileName` only appears in errors.
std::unique_ptr<Node> BuildFromText(std::string_view xml, std::string_view fileName);

/// Builds a layout a piece at a time, so that a large one can be spread over several frames. The first step reads the
/// file; while the file has not been expanded before, each next one expands one of its root's children and one more
/// finishes the expansion; then each builds one of the root's children, and the last the root itself. The result is
/// the node that `Build` gives.
class Builder {
public:
    explicit Builder(std::string name);
    ~Builder();

    /// Builds the next piece. Returns whether pieces remain; fails as `Build` does, and then is done.
    bool Step();
    /// The layout's nodes once the last step is done, else null.
    std::unique_ptr<Node> Take() { return std::move(built_); }

private:
    /// The file's expansion, a piece at a time unless it was expanded before.
    void ExpandNextPiece();

    std::string name_;
    const LayoutElement* file_ = nullptr;
    std::unique_ptr<LayoutExpansion> expansion_;
    std::shared_ptr<const LayoutElement> root_;
    std::vector<std::unique_ptr<Node>> children_;
    std::unique_ptr<Node> built_;
    bool done_ = false;
};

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
