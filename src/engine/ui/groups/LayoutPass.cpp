/*
 * Sizes and places the node tree, first all widths and then all heights, because wrapped text and
 * free grids need their width to know their height. Sizes are asked for upwards, through
 * PreferredSize and ContentSize, and handed out downwards by Arrange. Node revisions let both
 * directions skip work: a measurement is reused, and a settled subtree passed over, while the
 * revision is unchanged.
 */
#include "engine/ui/groups/LayoutPass.h"

#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"
#include "engine/ui/groups/LayoutGroup.h"

namespace {

bool TakesUpRoom(const Node& node) {
    const auto* item = node.GetComponent<LayoutItem>();
    return node.ActiveSelf() && !(item && item->Floats());
}

LayoutGroup* EnabledGroup(const Node& node) {
    auto* group = node.GetComponent<LayoutGroup>();
    return group && group->IsEnabled() ? group : nullptr;
}

float GraphicSize(const Node& node, Axis axis) {
    if (auto* label = node.GetComponent<Label>()) {
        return axis == Axis::X ? label->PreferredSize().x : label->PreferredHeight(node.Size().x);
    }
    const auto* image = node.GetComponent<Image>();
    if (!image || !image->GetSprite()) return 0;
    // A sliced image with children is a frame around them, so its sprite does not dictate a size.
    const bool isFrame = !image->GetSprite().Slice().IsEmpty() && node.ChildCount() > 0;
    return isFrame ? 0 : Along(image->GetSprite().Size(), axis);
}

}  // namespace

LayoutPass::LayoutPass() {
    Scene::Current().On(Phase::Layout).Subscribe(this, [this] {
        Node& root = Scene::Current().Root();
        if (root.LayoutRevision() == settledRevision_) return;
        Run(root);
        // Read after Run, so changes made by the pass itself do not cause another one.
        settledRevision_ = root.LayoutRevision();
    });
}

void LayoutPass::Run(Node& node) {
    // Starts from the root, as a node's size may depend on its ancestors. An inactive node ends
    // the climb and is laid out as a top of its own, since Arrange skips inactive children.
    Node* top = &node;
    while (top->Parent() && top->ActiveSelf()) top = top->Parent();
    for (const Axis axis : {Axis::X, Axis::Y}) {
        Fit(*top, axis);
        Arrange(*top, axis);
    }
}

float LayoutPass::PreferredSize(Node& node, Axis axis) {
    auto* item = node.GetComponent<LayoutItem>();
    if (!item || item->RuleFor(axis).mode == LayoutItem::Mode::Fixed) return Along(node.Size(), axis);

    LayoutItem::Measurement& measurement = item->measurements_[static_cast<size_t>(axis)];
    if (measurement.revision != node.LayoutRevision()) {
        const LayoutItem::Rule& rule = item->RuleFor(axis);
        // The minimum is applied last and wins if it exceeds the maximum.
        measurement = {node.LayoutRevision(), std::max(rule.min, std::min(ContentSize(node, axis), rule.max))};
    }
    return measurement.size;
}

std::vector<Node*> LayoutPass::Participants(const Node& parent) {
    std::vector<Node*> children = parent.Children();
    std::erase_if(children, [](const Node* child) { return !TakesUpRoom(*child); });
    return children;
}

float LayoutPass::ContentSize(Node& node, Axis axis) {
    if (LayoutGroup* group = EnabledGroup(node)) return group->Measure(axis);
    float size = GraphicSize(node, axis);
    for (Node* child : Participants(node)) {
        const auto* item = child->GetComponent<LayoutItem>();
        // A child of 100 that keeps 10 and 20 free at its edges asks for 130.
        size = std::max(size, PreferredSize(*child, axis) + (item ? item->RuleFor(axis).margin : 0));
    }
    return size;
}

void LayoutPass::Fit(Node& node, Axis axis) {
    const auto* item = node.GetComponent<LayoutItem>();
    if (!item || item->RuleFor(axis).mode != LayoutItem::Mode::Fit) return;
    node.SetSizeDelta(WithAlong(node.SizeDelta(), axis, PreferredSize(node, axis)));
}

void LayoutPass::Arrange(Node& node, Axis axis) {
    auto* item = node.GetComponent<LayoutItem>();
    if (item && item->settledRevision_ == node.LayoutRevision()) return;

    LayoutGroup* group = EnabledGroup(node);
    if (group) group->Arrange(axis);
    for (int i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (!child.ActiveSelf()) continue;
        // A group has already sized its participants; floating children still have to be fitted
        // here.
        if (!group || !TakesUpRoom(child)) Fit(child, axis);
        Arrange(child, axis);
    }
    // Marked only after the height pass; marking it after widths would make Arrange skip the
    // heights.
    if (item && axis == Axis::Y) item->settledRevision_ = node.LayoutRevision();
}
