#include "engine/render/DrawList.h"

#include <algorithm>
#include <typeinfo>

#include "engine/render/Graphic.h"

namespace {

enum class Role : uint8_t { None, Graphic, Modifier };

/// Casts every component of every node in every frame, so it remembers the answer for each class.
class RoleCache {
public:
    Role Of(const Component& component) {
        const std::type_info* type = &typeid(component);
        Entry& entry = entries_[reinterpret_cast<uintptr_t>(type) / sizeof(void*) % entries_.size()];
        if (entry.type != type) entry = {type, Cast(component)};
        return entry.role;
    }

private:
    struct Entry {
        const std::type_info* type = nullptr;
        Role role = Role::None;
    };

    static Role Cast(const Component& component) {
        if (dynamic_cast<const Graphic*>(&component)) return Role::Graphic;
        return dynamic_cast<const DrawModifier*>(&component) ? Role::Modifier : Role::None;
    }

    std::array<Entry, 127> entries_;
};

class TreeWalk {
    /// The nodes of a tree and their components lie scattered in memory, and the walk spends most of its time waiting
    /// for them; it asks for the activity of the next few children while it goes down one.
    static constexpr int kChildrenAhead = 4;

public:
    /// Calls `visit(node, state)` on each active node, parents first; it returns whether to go on to the children.
    /// `passed(node, state)` is called on each inactive child of a node visited, which the walk passes over, and
    /// with `everyNode` there are none: the walk goes through inactive nodes as through active ones.
    template <class Visit, class Passed = void (*)(Node&, const DrawState&)>
    void Run(
        Node& node, DrawState state, const Visit& visit, const Passed& passed = [](Node&, const DrawState&) {},
        bool everyNode = false) {
        // Each component is asked for its class and whether it is enabled: its memory is asked for all at once, and
        // comes while the node is placed.
        for (const auto& component : node.Components()) __builtin_prefetch(component.get());
        state.toWorld = state.toWorld * node.LocalTransform();
        ++serial_;
        for (const auto& component : node.Components()) {
            if (Has(*component, Role::Modifier)) static_cast<const DrawModifier&>(*component).Modify(state, serial_);
        }
        if (!visit(node, state)) return;
        const int count = node.ChildCount();
        for (int index = 0; index < std::min(count, kChildrenAhead); ++index) __builtin_prefetch(&node.Child(index));
        for (int index = 0; index < count; ++index) {
            if (index + kChildrenAhead < count) __builtin_prefetch(&node.Child(index + kChildrenAhead));
            if (Node& child = node.Child(index); everyNode || child.ActiveInHierarchy()) {
                Run(child, state, visit, passed, everyNode);
            } else {
                passed(child, state);
            }
        }
    }

    bool Has(const Component& component, Role role) { return component.IsEnabled() && roles_.Of(component) == role; }

private:
    RoleCache roles_;
    int serial_ = 0;
};

SortKey KeyOf(const Graphic& graphic, SortKey inherited) {
    const std::optional<int> order = graphic.OwnSortingOrder();
    if (const auto layer = graphic.OwnSortingLayer()) {
        const bool staysWithCanvas = inherited.ui && *layer == inherited.layer;
        return {inherited.ui, *layer, order.value_or(staysWithCanvas ? inherited.order : 0), inherited.nearness};
    }
    if (order) (inherited.group != 0 ? inherited.orderInGroup : inherited.order) = *order;
    return inherited;
}

template <class Item>
void SortBackToFront(std::vector<Item>& items) {
    const auto behind = [](const Item& a, const Item& b) { return a.state.key < b.state.key; };
    if (!std::is_sorted(items.begin(), items.end(), behind)) std::stable_sort(items.begin(), items.end(), behind);
}

}  // namespace

void DrawList::CollectGraphics(Node& root, std::vector<DrawItem>& items, std::vector<InactiveNode>* wanted) {
    items.clear();
    if (wanted) wanted->clear();
    TreeWalk walk;
    walk.Run(
        root, {},
        [&](Node& node, const DrawState& state) {
            if (state.alpha <= 0) {
                // Faded out, as a banner that waits to fade in, it is asked for ahead as an inactive node is.
                if (wanted && node.WantsPicturesAhead()) wanted->push_back({&node, state, /*faded=*/true});
                return false;
            }
            for (const auto& component : node.Components()) {
                if (!walk.Has(*component, Role::Graphic)) continue;
                auto& graphic = static_cast<Graphic&>(*component);
                items.push_back({&graphic, state});
                items.back().state.key = KeyOf(graphic, state.key);
            }
            return true;
        },
        [&](Node& node, const DrawState& state) {
            if (wanted && node.WantsPicturesAhead()) wanted->push_back({&node, state});
        });
    SortBackToFront(items);
}

bool DrawList::CollectInactiveGraphics(const InactiveNode& inactive, size_t most, std::vector<DrawItem>& items) {
    items.clear();
    TreeWalk walk;
    const auto collect = [&](Node& node, const DrawState& state) {
        // Past the most, no more of the tree is collected.
        if (items.size() > most) return false;
        for (const auto& component : node.Components()) {
            if (!walk.Has(*component, Role::Graphic)) continue;
            auto& graphic = static_cast<Graphic&>(*component);
            items.push_back({&graphic, state});
            items.back().state.key = KeyOf(graphic, state.key);
        }
        return true;
    };
    const auto passed = [](Node&, const DrawState&) {};
    if (!inactive.faded) {
        walk.Run(*inactive.node, inactive.state, collect, passed, /*everyNode=*/true);
    } else if (collect(*inactive.node, inactive.state)) {
        for (Node* child : inactive.node->Children()) walk.Run(*child, inactive.state, collect, passed, true);
    }
    return items.size() <= most;
}

std::vector<UiSurface> DrawList::UiFrontToBack(Node& root) {
    std::vector<UiSurface> surfaces;
    TreeWalk().Run(root, {}, [&](Node& node, const DrawState& state) {
        if (state.key.ui) surfaces.push_back({&node, state});
        return true;
    });
    SortBackToFront(surfaces);
    std::reverse(surfaces.begin(), surfaces.end());
    return surfaces;
}
