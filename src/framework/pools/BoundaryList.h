#pragma once

#include <cstddef>
#include <utility>
#include <vector>

/// The bookkeeping of a pool: the entries below a boundary stand for objects that are out, and the rest are free.
///
/// A returned object is written into the freed place, so while objects are out the entries may repeat one and miss
/// another. Once all are back, each is there once.
template <class Item>
class BoundaryList {
public:
    /// The next free object, or one from `make` when there is none.
    template <class Make>
    Item Pop(const Make& make) {
        if (_UseCount == items_.size()) items_.push_back(make());
        return items_[_UseCount++];
    }

    /// With nothing out, the object is adopted as a new free one.
    void Push(Item item) {
        if (_UseCount == 0) {
            items_.push_back(std::move(item));
        } else {
            items_[--_UseCount] = std::move(item);
        }
    }

    const std::vector<Item>& Items() const { return items_; }

private:
    std::vector<Item> items_;
    size_t _UseCount = 0;
};
