#pragma once

#include <type_traits>

#include "engine/scene/Node.h"

/// Finds nodes by name for a component, just before its `OnCreate`.
///
/// The search takes the nearest match at or below the component's node. It looks inside a child that has references
/// of its own (a cell, a page) only when there is no match outside. A name may be a path: "Header/Title".
class RefBase {
public:
    RefBase(const RefBase&) = delete;
    RefBase& operator=(const RefBase&) = delete;

protected:
    enum class Kind { Required, Optional, Numbered };

    RefBase(Component* holder, const char* name, Kind kind);

    /// Fails the callback when there is no such node, or no longer.
    Node& NodeAt(int index) const;
    [[noreturn]] void FailOnWrongType(const Node& node) const;

    template <class T>
    T* At(int index) const {
        Node& node = NodeAt(index);
        if constexpr (std::is_same_v<T, Node>) {
            return &node;
        } else {
            T* component = node.GetComponent<T>();
            if (!component) FailOnWrongType(node);
            return component;
        }
    }

    std::vector<Handle<Node>> nodes_;

private:
    friend class Component;

    void Bind(Node& root);
    static Node* Search(Node& root, std::string_view name);
    static bool HasReferences(const Node& node);

    Component* holder_;
    const char* name_;
    Kind kind_;
};

/// A component, or a `Node`, that the layout must provide: `Ref<Button> BtnConfirm{this, "BtnConfirm"};`
/// T may be only declared in the header.
template <class T>
class Ref : public RefBase {
public:
    Ref(Component* holder, const char* name) : RefBase(holder, name, Kind::Required) {}

    T* Get() const {
        if (!cached_ || !nodes_.front()) cached_ = At<T>(0);
        return cached_;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

protected:
    Ref(Component* holder, const char* name, Kind kind) : RefBase(holder, name, kind) {}

private:
    mutable T* cached_ = nullptr;
};

/// A reference that the layout may leave out. Test it before use.
template <class T>
class OptionalRef : public Ref<T> {
public:
    OptionalRef(Component* holder, const char* name) : Ref<T>(holder, name, RefBase::Kind::Optional) {}

    explicit operator bool() const { return !this->nodes_.empty() && this->nodes_.front(); }
};

/// The nodes "Tab0", "Tab1"... (or "Tab1", "Tab2"...) for the name "Tab"; indexed from 0 either way.
/// With "{}" in the name the number goes there: "Slot{}/Icon".
template <class T>
class RefList : public RefBase {
public:
    RefList(Component* holder, const char* name) : RefBase(holder, name, Kind::Numbered) {}

    int Count() const { return static_cast<int>(nodes_.size()); }
    /// An index out of range fails the callback.
    T* operator[](int index) const { return At<T>(index); }

    struct Iterator {
        const RefList* list;
        int index;

        T* operator*() const { return (*list)[index]; }
        void operator++() { ++index; }
        bool operator==(const Iterator&) const = default;
    };
    Iterator begin() const { return {this, 0}; }
    Iterator end() const { return {this, Count()}; }
};
