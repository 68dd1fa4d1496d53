#pragma once

#include "engine/reactive/Subject.h"

/// A value that tells its subscribers when it changes.
///
/// A subscriber may write the property while it is being notified. The newer value then reaches everyone at once,
/// and those who had not yet heard the older one never do.
template <class T>
class ReactiveProperty {
public:
    ReactiveProperty() = default;
    explicit ReactiveProperty(T value) : value_(std::move(value)) {}

    const T& Get() const { return value_; }

    void Set(T value) {
        if (!(value == value_)) SetAndNotify(std::move(value));
    }
    /// Notifies even when the value is the same.
    void SetAndNotify(T value) {
        value_ = value;
        latestWrite_.Renew();
        const Owner thisWrite = latestWrite_;
        changed_.EmitWhile([&] { return thisWrite.IsAlive(); }, value);
    }
    void SetSilently(T value) { value_ = std::move(value); }

    /// Calls `handler` with the current value now, and again at each change. It may also take no argument.
    template <class Callback>
    Subscription Subscribe(Owner owner, Callback handler) const {
        return SubscribeAndReplay(std::move(owner), Subject<T>::Adapt(std::move(handler)));
    }

    /// The changes alone, without the replay.
    const Subject<T>& Changed() const { return changed_; }

private:
    Subscription SubscribeAndReplay(Owner owner, const typename Subject<T>::Handler& handler) const {
        const Subscription subscription = changed_.Subscribe(std::move(owner), handler);
        Guarded([&, current = value_] { handler(current); });
        return subscription;
    }

    T value_{};
    Subject<T> changed_;
    Lifetime latestWrite_;
};
