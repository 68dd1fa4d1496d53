/*
 * Ties a component's named references to nodes. Each reference enlists itself with its holder on
 * construction; Bind later searches below a root and stores handles, and NodeAt turns a handle
 * back into a node or fails.
 */
#include "engine/scene/Ref.h"

#include <algorithm>

#include "engine/scene/Component.h"

namespace {

std::string Numbered(std::string name, int number) {
    const size_t place = name.find("{}");
    return place == name.npos ? name + std::to_string(number) : name.replace(place, 2, std::to_string(number));
}

}  // namespace

RefBase::RefBase(Component* holder, const char* name, Kind kind) : holder_(holder), name_(name), kind_(kind) {
    // The holder keeps this raw address, and HasReferences judges a component by this same list.
    holder->references_.push_back(this);
}

Node& RefBase::NodeAt(int index) const {
    // An index out of range and a handle whose node is gone both end as null, and so in one
    // failure.
    Node* node = index >= 0 && index < std::ssize(nodes_) ? nodes_[index].Get() : nullptr;
    if (!node) Fail("{} has no \"{}\" at index {}", holder_->GetNode().Describe(), name_, index);
    return *node;
}

void RefBase::FailOnWrongType(const Node& node) const {
    Fail("{} lacks the kind of component that {} expects of it", node.Describe(), holder_->GetNode().Name());
}

void RefBase::Bind(Node& root) {
    if (kind_ == Kind::Numbered) {
        // Numbering may start at 0 or 1, and the first gap ends it: Tab0, Tab1, Tab3 binds two
        // nodes.
        int number = Search(root, Numbered(name_, 0)) ? 0 : 1;
        while (Node* node = Search(root, Numbered(name_, number++))) nodes_.emplace_back(node);
    } else if (Node* node = Search(root, name_)) {
        nodes_.emplace_back(node);
    }
    if (nodes_.empty() && kind_ != Kind::Optional) Log::Error("{} needs a node named \"{}\"", root.Describe(), name_);
}

Node* RefBase::Search(Node& root, std::string_view name) {
    std::vector<Node*> queue{&root};
    // Breadth first, so the nearest match wins. The queue grows during the loop, hence the index.
    for (size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->Name() == name) return node;
        // Such a child can match by its own name, but its children are not queued. The root is
        // exempt, as it may hold the very reference being bound.
        if (node != &root && HasReferences(*node)) continue;
        for (int child = 0; child < node->ChildCount(); ++child) queue.push_back(&node->Child(child));
    }
    // Paths, and nodes inside the children passed over, are left to this second search.
    return root.Find(name);
}

bool RefBase::HasReferences(const Node& node) {
    const auto hasAny = [](const auto& component) { return !component->references_.empty(); };
    return std::any_of(node.Components().begin(), node.Components().end(), hasAny);
}
