#pragma once

#include <deque>

#include "engine/scene/Component.h"

class Canvas;

namespace Zun {

class Poolable;

/// The pool of one class.
struct PoolRootComponent {
    int RemainCount() const { return static_cast<int>(QueuePool.size()); }
    int UseCount() const { return MaxCount - RemainCount(); }

    std::string Original;  ///< The layout that copies are built from.
    Node* RootTransform = nullptr;
    Canvas* RootCanvas = nullptr;
    std::deque<Poolable*> QueuePool;
    int MaxCount = 0;
};

/// Where a pooled class finds its layout and which root it goes under. Each declares its own:
/// `static constexpr Zun::PoolPathAttribute kPoolPath{"RushObject", true};`
struct PoolPathAttribute {
    const char* Path;
    bool IsUI;
};

/// An object that `PoolSystem` makes once and then only switches on and off.
class Poolable : public Component {
public:
    /// Ends when the object goes back to its pool, so that what was started for this use misses the next.
    Owner ThisUse() const { return use_; }

protected:
    /// Once, while inactive.
    virtual void OnInitialize() {}
    virtual void OnShow() {}
    /// Both when taken and when returned.
    virtual void OnReset();
    virtual void OnHide() {}

    PoolRootComponent* RootComponent = nullptr;

private:
    friend class PoolSystem;

    Lifetime use_;
    bool taken_ = false;
};

/// A pooled object of the overlay. All copies of a class are drawn in the layer that its layout names as `pool-layer`.
class UIPoolable : public Poolable {
public:
    const std::string& SortingLayer() const { return sortingLayer; }
    void Configure(const LayoutElement& element) override;

protected:
    void OnInitialize() override;

private:
    std::string sortingLayer;
};

}  // namespace Zun
