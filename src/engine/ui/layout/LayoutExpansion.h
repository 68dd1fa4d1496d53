#pragma once

#include <memory>

#include "engine/ui/layout/LayoutElement.h"

/// Applies the styles, fragments, slots, repeats and conditions of a layout file, so that each element of the result
/// stands for one node. Fails, naming the file and line, when they make no sense.
LayoutElement ExpandLayout(const LayoutElement& fileRoot);

/// The same, a child of the file's root at a time, so that a large file need not hold a frame up. It fails where
/// `ExpandLayout` would, in the step that comes to the fault.
class LayoutExpansion {
public:
    /// The file outlives the expansion.
    explicit LayoutExpansion(const LayoutElement& fileRoot);
    explicit LayoutExpansion(LayoutElement&&) = delete;
    ~LayoutExpansion();
    LayoutExpansion(const LayoutExpansion&) = delete;
    LayoutExpansion& operator=(const LayoutExpansion&) = delete;

    /// Expands the next child of the root; false once every child has been.
    bool ExpandNextChild();
    /// What `ExpandLayout` returns, once every child has been expanded.
    LayoutElement Finish();

    struct Instantiation;

private:
    std::unique_ptr<Instantiation> instantiation_;
};
