#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Lifetime.h"

class Component;

/// A named place in the scene's tree. It owns its children and its components.
///
/// A subtree can be put together on its own and stays silent until it is attached to the scene; then its components
/// get `OnCreate`, children first, and `OnEnable`.
class Node : public Lifetime {
public:
    /// Where a node was described and how to build it afresh.
    struct Recipe {
        std::string source;  ///< File and line, for error messages.
        std::function<std::unique_ptr<Node>()> build;
    };

    explicit Node(std::string name);
    ~Node();

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the root down, and the layout line when there is one.
    std::string Describe() const;

    // Tree

    Node* Parent() const { return parent_; }
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(index); }
    /// A copy, so the caller may change the tree while walking it. Destroyed children are left out.
    std::vector<Node*> Children() const;
    bool IsInside(const Node& ancestor) const;
    /// The nearest descendant on a path of names such as "Row/Icon", where levels may be skipped; null if none.
    Node* Find(std::string_view path) const;

    Node& AddChild(std::string name);
    Node& AddChild(std::unique_ptr<Node> child);
    /// Moves the node to the end of `parent`'s children, keeping its local placement.
    void SetParent(Node& parent);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    void SetRecipe(std::shared_ptr<const Recipe> recipe) { recipe_ = std::move(recipe); }
    /// Adds a fresh copy, as its layout describes it, to `parent`. The copy is active whatever this node is.
    Node& Clone(Node& parent) const;

    /// Deactivates the subtree now and deletes it at the end of the frame.
    void Destroy();
    void DestroyChildren();

    // Activity

    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    /// Whether the pictures of the node and of those below it are to be rasterised ahead while it is inactive, as for
    /// a banner that an animator brings in now and then.
    bool WantsPicturesAhead() const { return wantsPicturesAhead_; }
    void SetWantsPicturesAhead(bool wants) { wantsPicturesAhead_ = wants; }
    /// Marks this node and those above it that are inactive themselves: whichever of them is the highest inactive one
    /// when a frame is drawn is where the renderer finds it. A node that shows marks nothing.
    void WantPicturesAheadWhileHidden();
    void SetActive(bool active);

    // Components

    Component& AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(
            AddComponent(std::unique_ptr<Component>(std::make_unique<T>(std::forward<Args>(args)...))));
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    T& GetOrAddComponent() {
        T* existing = GetComponent<T>();
        return existing ? *existing : AddComponent<T>();
    }
    /// Looks at this node, then up through its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        T* own = GetComponent<T>();
        return own || !parent_ ? own : parent_->GetComponentInParent<T>();
    }
    /// Every T on this node and below it, active or not, parents first.
    template <class T>
    std::vector<T*> GetComponentsInChildren() const {
        std::vector<T*> matches;
        for (Component* component : ComponentsBelow()) {
            if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }
    template <class T>
    T* GetComponentInChildren() const {
        const std::vector<T*> matches = GetComponentsInChildren<T>();
        return matches.empty() ? nullptr : matches.front();
    }

    // Placement. A node is a rectangle around its pivot, hung from anchors given as fractions of its parent's
    // rectangle. Nodes of the battle have no size, so for them anchored and local positions are the same.

    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
    /// The pivot's offset from the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition_; }
    void SetLocalPosition(Vec2 position) { anchoredPosition_ = position - AnchorPoint(); }
    Vec2 WorldPosition() const { return WorldTransform().origin; }
    void SetWorldPosition(Vec2 position);

    Vec2 Scale() const { return scale_; }
    void SetScale(Vec2 scale) { scale_ = scale; }
    void SetScale(float scale) { scale_ = {scale, scale}; }
    /// Degrees counter-clockwise.
    float Rotation() const { return rotation_; }
    void SetRotation(float degrees) { rotation_ = degrees; }

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }
    /// Covers the parent's rectangle, at whatever size.
    void StretchToParent();

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size);
    /// How much larger than the span of its anchors the node is.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 sizeDelta);

    Rect LocalRect() const { return {-size_ * pivot_, size_ - size_ * pivot_}; }
    Rect WorldRect() const { return WorldTransform().Apply(LocalRect()); }
    Transform LocalTransform() const { return Transform::From(LocalPosition(), rotation_, scale_); }
    Transform WorldTransform() const;

    /// Rises whenever a size, an active flag or the order of children changes at or below this node, so layout can
    /// skip subtrees that stood still.
    unsigned LayoutRevision() const { return layoutRevision_; }
    /// For components whose preferred size has changed.
    void BumpLayoutRevision();

private:
    friend class Component;
    friend class Scene;

    std::vector<Component*> ComponentsBelow() const;
    std::unique_ptr<Node> Detach();
    void EnterScene(std::vector<Component*>& childrenFirst);
    void RefreshActivity();
    void SpreadActivity(std::vector<Component*>& affected);
    void AnnounceDestruction();
    void DeleteChildren();

    Vec2 AnchorPoint() const;
    Vec2 AnchorSpan() const;
    void RefreshSize();

    // What the drawing walks every node for each frame comes first, so that it finds a node's activity, placement,
    // children and components in the first two lines of memory that the node takes, and the activity of one it
    // passes over in the first.
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool inScene_ = false;
    bool doomed_ = false;
    bool wantsPicturesAhead_ = false;
    float rotation_ = 0;
    Vec2 anchoredPosition_;
    Vec2 scale_{1, 1};
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 size_;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Node* parent_ = nullptr;

    std::string name_;
    std::shared_ptr<const Recipe> recipe_;
    Vec2 sizeDelta_;
    unsigned layoutRevision_ = 1;
};
