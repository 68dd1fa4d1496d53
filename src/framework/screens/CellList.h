#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Zun {

/// The cells of a list, copied from a hidden template into the template's parent as they are needed. They are reused
/// by position and never destroyed.
///
///     CellList<CellQuest> cells{this, "CellTemplate"};
///     cells.Draw(quests, [](CellQuest& cell, const Quest& quest) { cell.DrawInfo(quest); });
template <class T>
class CellList {
public:
    /// `setUp` runs once for each new cell, with its position.
    CellList(Component* holder, const char* templateName, std::function<void(T&, int)> setUp = nullptr)
        : template_(holder, templateName), setUp_(std::move(setUp)) {}

    /// Shows `count` cells and hides the rest.
    void Resize(int count) {
        while (std::ssize(cells_) < count) {
            cells_.push_back(&Instantiate(*template_, *template_->GetNode().Parent()));
            if (setUp_) setUp_(*cells_.back(), static_cast<int>(cells_.size()) - 1);
        }
        count_ = std::max(count, 0);
        for (int i = 0; i < std::ssize(cells_); ++i) cells_[i]->SetActive(i < count_);
    }
    /// Shows one more cell and returns it.
    T& Add() {
        Resize(count_ + 1);
        return *cells_[count_ - 1];
    }
    /// Shows a cell for each item and calls `draw(cell, item)` on it.
    template <class Items, class Drawer>
    void Draw(const Items& items, Drawer draw) {
        Resize(static_cast<int>(std::distance(items.begin(), items.end())));
        int index = 0;
        for (const auto& item : items) draw((*this)[index++], item);
    }

    // The cells that are shown. An index out of range fails the callback.
    int Count() const { return count_; }
    T& operator[](int index) const { return *cells_.at(index < count_ ? index : cells_.size()); }
    auto begin() const { return cells_.begin(); }
    auto end() const { return cells_.begin() + count_; }

private:
    Ref<T> template_;
    std::function<void(T&, int)> setUp_;
    std::vector<T*> cells_;
    int count_ = 0;
};

}  // namespace Zun
