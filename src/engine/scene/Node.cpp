/*
 * Keeps the tree of nodes and tells components when they enter the scene, change activity or go.
 * Changes to the tree or to activity first set flags across the subtree, gathering the components
 * affected, and only then run hooks. `Destroy` merely deactivates a node and queues it with the
 * scene.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

Node::Node(std::string name) : name_(std::move(name)) {}

// Children go before components, newest first. Each is taken out of its list before it is deleted,
// so its destructor doesn't find itself there.
Node::~Node() {
    DeleteChildren();
    while (!components_.empty()) {
        const auto newest = std::move(components_.back());
        components_.pop_back();
    }
}

std::string Node::Describe() const {
    std::string path = name_;
    // Stops short of the root, so an Icon in a Menu under the root reads "Menu/Icon"; the root
    // gives its own name only for itself.
    for (const Node* node = parent_; node && node->parent_; node = node->parent_) path = node->name_ + "/" + path;
    return recipe_ ? fmt::format("{} ({})", path, recipe_->source) : path;
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) {
        if (!child->doomed_) children.push_back(child.get());
    }
    return children;
}

bool Node::IsInside(const Node& ancestor) const {
    // A node counts as inside itself, which lets `SetParent` refuse that move too.
    return this == &ancestor || (parent_ && parent_->IsInside(ancestor));
}

// Searches level by level, so the nearest match wins. For "Row/Icon" it looks below each Row in
// turn for an Icon, and goes on to the next Row if there is none.
Node* Node::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    std::vector<Node*> queue = Children();
    for (size_t i = 0; i < queue.size(); ++i) {
        Node* node = queue[i];
        if (node->name_ == path.substr(0, slash)) {
            if (slash == path.npos) return node;
            if (Node* found = node->Find(path.substr(slash + 1))) return found;
        }
        for (const auto& child : node->children_) {
            if (!child->doomed_) queue.push_back(child.get());
        }
    }
    return nullptr;
}

Node& Node::AddChild(std::string name) {
    return AddChild(std::make_unique<Node>(std::move(name)));
}

Node& Node::AddChild(std::unique_ptr<Node> child) {
    if (!child) Fail("Nothing to add to {}", Describe());
    Node& added = *children_.emplace_back(std::move(child));
    added.parent_ = this;
    added.RefreshSize();
    BumpLayoutRevision();

    std::vector<Component*> newcomers;
    std::vector<Component*> affected;
    // A subtree moved within the scene keeps `inScene_`, so its components aren't created a second
    // time.
    if (inScene_ && !added.inScene_) added.EnterScene(newcomers);
    added.SpreadActivity(affected);
    // Each step finishes for all newcomers before the next begins, so every reference is bound
    // before the first `OnCreate`.
    for (Component* component : newcomers) component->BindReferences();
    for (Component* component : newcomers) component->Create();
    for (Component* component : affected) component->RefreshEnabled();
    // One component's `OnCreate` may have activated others that were not created yet.
    for (Component* component : newcomers) {
        if (component->ActiveInHierarchy()) component->RefreshEnabled();
    }
    return added;
}

void Node::SetParent(Node& parent) {
    if (!parent_ || parent.IsInside(*this)) Fail("{} can't be moved into {}", Describe(), parent.Describe());
    // Detaching leaves the activity flags as they were, so a move between two active parents calls
    // neither `OnDisable` nor `OnEnable`.
    parent.AddChild(Detach());
}

int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    const auto isThis = [this](const auto& sibling) { return sibling.get() == this; };
    return static_cast<int>(std::find_if(siblings.begin(), siblings.end(), isThis) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    Node& parent = *parent_;
    auto self = Detach();
    parent_ = &parent;
    // The index counts among the remaining siblings, since the node is already out. Moving the
    // first of three to 2 puts it last; a larger index is clamped to the same place.
    parent.children_.insert(parent.children_.begin() + std::clamp(index, 0, parent.ChildCount()), std::move(self));
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->ChildCount());
}

Node& Node::Clone(Node& parent) const {
    if (!recipe_) Fail("{} was not built from a layout, so it can't be cloned", Describe());
    auto copy = recipe_->build();
    // Done while the copy is still outside the scene, so no hook runs until `AddChild` attaches
    // it.
    if (copy) copy->SetActive(true);
    return parent.AddChild(std::move(copy));
}

void Node::Destroy() {
    if (doomed_ || !parent_) return;
    // Must come before `doomed_` is set, because `SetActive` ignores a doomed node. Afterwards
    // that same check keeps the node from being reactivated.
    SetActive(false);
    doomed_ = true;
    Scene::Current().doomed_.emplace_back(this);
}

void Node::DestroyChildren() {
    for (Node* child : Children()) child->Destroy();
}

void Node::WantPicturesAheadWhileHidden() {
    for (Node* node = this; node && !node->ActiveInHierarchy(); node = node->Parent()) {
        if (!node->ActiveSelf()) node->SetWantsPicturesAhead(true);
    }
}

void Node::SetActive(bool active) {
    if (active == activeSelf_ || doomed_) return;
    activeSelf_ = active;
    BumpLayoutRevision();
    RefreshActivity();
}

Component& Node::AddComponent(std::unique_ptr<Component> component) {
    Component& added = *components_.emplace_back(std::move(component));
    added.node_ = this;
    BumpLayoutRevision();
    // Outside the scene these steps wait until `AddChild` attaches the subtree.
    if (inScene_) {
        added.BindReferences();
        added.Create();
        added.RefreshEnabled();
    }
    return added;
}

std::vector<Component*> Node::ComponentsBelow() const {
    std::vector<Component*> all;
    for (std::vector<const Node*> stack{this}; !stack.empty();) {
        const Node* node = stack.back();
        stack.pop_back();
        for (const auto& component : node->components_) all.push_back(component.get());
        // Pushed in reverse, so the first child is popped first and the list runs parents first,
        // in sibling order.
        for (auto child = node->children_.rbegin(); child != node->children_.rend(); ++child) {
            stack.push_back(child->get());
        }
    }
    return all;
}

// The node must have a parent; callers check. Ownership moves out before the erase, which would
// otherwise delete the node.
std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    auto self = std::move(*place);
    parent_->children_.erase(place);
    std::exchange(parent_, nullptr)->BumpLayoutRevision();
    return self;
}

void Node::EnterScene(std::vector<Component*>& childrenFirst) {
    inScene_ = true;
    for (const auto& child : children_) child->EnterScene(childrenFirst);
    for (const auto& component : components_) childrenFirst.push_back(component.get());
}

void Node::RefreshActivity() {
    // The flags all change before any hook runs, so a hook sees a consistent tree and may change it again.
    std::vector<Component*> affected;
    SpreadActivity(affected);
    for (Component* component : affected) component->RefreshEnabled();
}

void Node::SpreadActivity(std::vector<Component*>& affected) {
    // A node without a parent counts as active only if it is in the scene, which keeps a loose
    // subtree silent.
    const bool active = activeSelf_ && (parent_ ? parent_->activeInHierarchy_ : inScene_);
    // Descendants depend on the rest of the tree only through this flag, so if it stands still the
    // walk can stop here.
    if (active == activeInHierarchy_) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (const auto& child : children_) child->SpreadActivity(affected);
}

void Node::AnnounceDestruction() {
    for (Component* component : ComponentsBelow()) component->AnnounceDestruction();
}

void Node::DeleteChildren() {
    while (!children_.empty()) {
        const auto newest = std::move(children_.back());
        children_.pop_back();
    }
}
