#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Lifetime.h"

using Action = std::function<void()>;

/// Something that will be called back until it is disposed or its owner dies.
struct Listener {
    virtual ~Listener() = default;
    bool IsActive() const { return !disposed && owner.IsAlive(); }

    Owner owner;
    bool disposed = false;
};

/// Lets a subscription, timer or routine be ended before its owner dies. Dropping it ends nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<Listener> listener) : listener_(std::move(listener)) {}

    /// Safe at any time, from inside the callback too, and more than once.
    void Dispose();
    bool IsActive() const;

private:
    std::weak_ptr<Listener> listener_;
};

/// Listeners in the order they were added.
class ListenerList {
public:
    using Listeners = std::vector<std::shared_ptr<Listener>>;

    Subscription Add(Owner owner, std::shared_ptr<Listener> listener);
    /// The active listeners, as a copy that stays valid whatever they do to the list.
    Listeners Snapshot();

private:
    void DropEnded();

    Listeners listeners_;
};
