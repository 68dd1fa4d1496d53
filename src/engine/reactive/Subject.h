#pragma once

#include <type_traits>

#include "engine/reactive/Subscription.h"

/// A stream of events. Handlers run synchronously, in the order they subscribed; one that fails is logged and the
/// rest still run. A handler may subscribe, dispose, or destroy the subject itself.
template <class... Args>
class Subject {
public:
    using Handler = std::function<void(const Args&...)>;

    Subject() = default;
    Subject(Subject&&) = default;
    Subject& operator=(Subject&&) = default;

    /// `handler` takes the event's values, or nothing at all.
    template <class Callback>
    Subscription Subscribe(Owner owner, Callback handler) const {
        return Add(std::move(owner), Adapt(std::move(handler)));
    }

    void Emit(const Args&... args) const {
        EmitWhile([] { return true; }, args...);
    }

    /// Like `Emit`, but stops as soon as `stillCurrent` turns false.
    template <class Predicate>
    void EmitWhile(Predicate stillCurrent, const Args&... args) const {
        for (const auto& listener : listeners_.Snapshot()) {
            if (!stillCurrent()) return;
            if (listener->IsActive()) Guarded([&] { static_cast<Slot&>(*listener).handler(args...); });
        }
    }

    size_t SubscriberCount() const { return listeners_.Snapshot().size(); }

    template <class Callback>
    static Handler Adapt(Callback handler) {
        if constexpr (std::is_invocable_v<Callback&, const Args&...>) {
            return handler;
        } else {
            return [handler = std::move(handler)](const Args&...) mutable { handler(); };
        }
    }

private:
    struct Slot : Listener {
        Handler handler;
    };

    Subscription Add(Owner owner, Handler handler) const {
        const auto slot = std::make_shared<Slot>();
        slot->handler = std::move(handler);
        return listeners_.Add(std::move(owner), slot);
    }

    mutable ListenerList listeners_;
};
