#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

#include "engine/core/Log.h"

/// The span for which subscriptions, timers, tweens, loads and request callbacks stay alive.
///
/// Nodes and components are lifetimes, so they pass `this` wherever an `Owner` is asked for. A plain class derives
/// from it to do the same. As a member it groups work that ends together, such as one use of a pooled object.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;
    ~Lifetime() { *alive_ = false; }

    /// Ends everything tied to this lifetime so far and starts a new generation.
    void Renew() {
        *alive_ = false;
        alive_ = std::make_shared<bool>(true);
    }

private:
    friend class Owner;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A weak view of one generation of a lifetime. A default one is already dead.
class Owner {
public:
    Owner() = default;
    Owner(const Lifetime& lifetime) : alive_(lifetime.alive_) {}
    Owner(const Lifetime* lifetime) : alive_(lifetime ? lifetime->alive_ : nullptr) {}

    bool IsAlive() const { return alive_ && *alive_; }
    friend bool operator==(const Owner&, const Owner&) = default;

private:
    std::shared_ptr<const bool> alive_;
};

/// A checked weak pointer: it reads as null once its object is gone, and using it then fails the callback.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : object_(object), owner_(object) {}
    /// Goes stale with `generation` instead, for objects that are pooled and reused.
    Handle(T* object, Owner generation) : object_(object), owner_(std::move(generation)) {}

    T* Get() const { return owner_.IsAlive() ? object_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) Fail("Used a handle whose object is gone");
        return *object_;
    }

    friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

private:
    T* object_ = nullptr;
    Owner owner_;
};

/// Wraps `callback` so that calling it does nothing once `owner` is gone.
template <class Callback>
auto WhileAlive(Owner owner, Callback callback) {
    return [ owner = std::move(owner), callback = std::move(callback) ]<class... Args>
    requires std::invocable<const Callback&, Args...>(Args && ... args) {
        if (owner.IsAlive()) callback(std::forward<Args>(args)...);
    };
}
