#pragma once

#include <algorithm>

#include "engine/reactive/Subject.h"

/// A list that announces its changes, each after it has been made. Nothing is replayed on subscription.
/// Walk `Snapshot()` when the loop's body may change the list.
template <class T>
class ReactiveCollection {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    bool IsEmpty() const { return items_.empty(); }
    /// An index out of range fails the callback.
    const T& operator[](int index) const { return items_.at(index); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }
    const std::vector<T>& Items() const { return items_; }
    std::vector<T> Snapshot() const { return items_; }

    /// The position of the first match, or -1.
    template <class Predicate>
    int FindIndex(Predicate matches) const {
        const auto found = std::find_if(begin(), end(), matches);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }
    /// The first match, or an empty T.
    template <class Predicate>
    T Find(Predicate matches) const {
        const int index = FindIndex(matches);
        return index < 0 ? T{} : items_[index];
    }
    int IndexOf(const T& item) const {
        return FindIndex([&](const T& other) { return other == item; });
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Add(T item) { Insert(Count(), std::move(item)); }
    void Insert(int index, T item) {
        items_.insert(begin() + std::clamp(index, 0, Count()), item);
        added_.Emit(item);
        countChanged_.Emit(Count());
    }
    void RemoveAt(int index) {
        const T item = items_.at(index);
        items_.erase(begin() + index);
        removed_.Emit(item);
        countChanged_.Emit(Count());
    }
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }
    void Clear() {
        const std::vector<T> former = std::exchange(items_, {});
        reset_.Emit();
        if (!former.empty()) countChanged_.Emit(Count());
    }

    const Subject<T>& Added() const { return added_; }
    const Subject<T>& Removed() const { return removed_; }
    const Subject<>& Reset() const { return reset_; }
    const Subject<int>& CountChanged() const { return countChanged_; }

private:
    std::vector<T> items_;
    Subject<T> added_;
    Subject<T> removed_;
    Subject<> reset_;
    Subject<int> countChanged_;
};
